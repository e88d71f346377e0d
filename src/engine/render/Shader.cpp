/*
 * Finds shaders by name, numbers property names and compiles each shader variant when it is first
 * needed. Find falls back from registered shaders to built-in text and then to the content folder,
 * registering what it loads through Add. Program compares a variant's generation with the current
 * GL context's and calls Build when they differ. Build links the program and records its uniforms
 * under the shared property ids. Compiling and deleting programs need the GL context to be
 * current.
 */
#include "engine/render/Shader.h"

#include "engine/Engine.h"
#include "engine/render/GlProgram.h"
#include "engine/render/GpuContext.h"
#include "engine/render/ShaderSources.h"
#include "engine/system/FileText.h"
#include "engine/system/Log.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <map>
#include <sstream>
#include <unordered_map>

namespace {

// Starts at 1 because a fresh Built has generation 0, which therefore never passes for current.
unsigned g_generation = 1;

struct Registry {
    std::map<std::string, std::unique_ptr<Shader>, std::less<>> shaders;
    std::unordered_map<std::string, int> ids;
    std::vector<std::string> names;
};

// Constructed on first call, so that static initialisers in other source files can already ask for
// property ids.
Registry& Shaders() {
    static Registry registry;
    return registry;
}

bool IsSampler(GLenum type) {
    return type == GL_SAMPLER_2D || type == GL_SAMPLER_CUBE || type == GL_SAMPLER_3D || type == GL_SAMPLER_2D_SHADOW ||
           type == GL_SAMPLER_2D_ARRAY;
}

}  // namespace

namespace GpuContext {
unsigned Generation() {
    return g_generation;
}
// Makes every program built so far stale; each variant is rebuilt when next requested.
void BeginGeneration() {
    ++g_generation;
}
}  // namespace GpuContext

Shader::Shader(std::string name, std::string source) : m_source(std::move(source)), m_built(ShaderVariant::Count) {
    SetName(std::move(name));
    ReadTags();
}

void Shader::DeletePrograms() {
    for (Built& built : m_built) {
        // A program from an earlier generation belonged to another context, where its number may
        // now name something else, so it is dropped without a GL call.
        if (built.program && built.generation == GpuContext::Generation()) glDeleteProgram(built.program);
        built = Built{};
    }
}

void Shader::ReadTags() {
    m_tags.clear();
    std::istringstream lines(m_source);
    std::string line;
    while (std::getline(lines, line)) {
        std::istringstream words(line);
        std::string pragma, tag, tagName, value;
        if (words >> pragma >> tag >> tagName >> value && pragma == "#pragma" && tag == "tag")
            m_tags.emplace_back(tagName, value);
    }
}

std::string Shader::Tag(std::string_view name) const {
    for (const auto& [tagName, value] : m_tags)
        if (tagName == name) return value;
    return {};
}

Shader::~Shader() {
    DeletePrograms();
}

Shader* Shader::Add(std::string name, std::string source) {
    auto& slot = Shaders().shaders[name];
    if (!slot) {
        slot.reset(new Shader(name, std::move(source)));
        return slot.get();
    }
    // Materials hold the shader itself: replace its text in place and build it again on next use.
    slot->DeletePrograms();
    // Programs and tags both derive from the text, so both are renewed with it, while pointers to
    // the shader stay valid.
    slot->m_source = std::move(source);
    slot->ReadTags();
    return slot.get();
}

Shader* Shader::Find(std::string_view name) {
    auto& shaders = Shaders().shaders;
    if (auto it = shaders.find(name); it != shaders.end()) return it->second.get();
    if (const char* builtin = ShaderSources::Builtin(name)) return Add(std::string(name), builtin);
    if (Engine::Exists() && !Engine::Get().options().assets.empty()) {
        if (std::optional<std::string> text =
                ReadFileText(Engine::Get().options().assets / "Shaders" / (std::string(name) + ".glsl")))
            return Add(std::string(name), *text);
    }
    Log::Error("no shader named \"{}\"", name);
    return nullptr;
}

int Shader::PropertyToID(std::string_view name) {
    Registry& r = Shaders();
    // The next id is the count of names so far: the first name gets 0, the second 1, and a
    // repeated name keeps its id. This keeps ids usable as indices into names.
    auto [it, added] = r.ids.try_emplace(std::string(name), static_cast<int>(r.names.size()));
    if (added) r.names.emplace_back(name);
    return it->second;
}

const std::string& Shader::PropertyName(int id) {
    // Throws std::out_of_range for an id that was never handed out.
    return Shaders().names.at(static_cast<size_t>(id));
}

unsigned Shader::Program(unsigned variant) {
    Built& built = m_built.at(variant);
    if (built.generation != GpuContext::Generation()) {
        built = Built{};
        // Set before building, so a failed variant also counts as built: it returns 0 without
        // compiling again on every request.
        built.generation = GpuContext::Generation();
        Build(variant);
    }
    return built.program;
}

bool Shader::Broken() const {
    return std::any_of(m_built.begin(), m_built.end(),
                       [](const Built& built) { return built.broken && built.generation == GpuContext::Generation(); });
}

const std::vector<Shader::Uniform>& Shader::Uniforms(unsigned variant) {
    // Builds the variant if needed and rejects one out of range, which makes the unchecked index
    // below valid.
    Program(variant);
    return m_built[variant].uniforms;
}

void Shader::Build(unsigned variant) {
    Built& built = m_built[variant];
    // One text holds both stages; the stage's define picks its half of it.
    std::string defines;
    // Variants are bit sets: 9 is BoxFog (1) plus Textured (8), so it defines BOX_FOG and
    // TEXTURED.
    if (variant & ShaderVariant::BoxFog) defines += "#define BOX_FOG 1\n";
    if (variant & ShaderVariant::PointLights) defines += "#define POINT_LIGHTS 1\n";
    if (variant & ShaderVariant::ExponentialFog) defines += "#define EXP_FOG 1\n";
    if (variant & ShaderVariant::Textured) defines += "#define TEXTURED 1\n";
    if (variant & ShaderVariant::Edges) defines += "#define EDGES 1\n";
    const char* variantDefine = defines.c_str();
    // The version directive must come first, and the defines must precede the prelude that tests
    // them. The line directive restarts numbering, so compile errors refer to lines of the
    // shader's own text.
    const char* vertex[] = {"#version 300 es\n#define VERTEX 1\n", variantDefine, ShaderSources::Prelude, "#line 1\n",
                            m_source.c_str()};
    const char* fragment[] = {"#version 300 es\n#define FRAGMENT 1\n", variantDefine, ShaderSources::Prelude,
                              "#line 1\n", m_source.c_str()};
    std::string error;
    GLuint program = GlProgram::Build(vertex, fragment, error);
    if (!program) {
        Log::Error("shader {}: {}", Name(), error);
        built.broken = true;
        return;
    }
    GLuint block = glGetUniformBlockIndex(program, "Frame");
    if (block != GL_INVALID_INDEX) glUniformBlockBinding(program, block, ShaderSlots::FrameBlock);

    // glUniform1i below writes to the program in use, so this one has to be bound first.
    glUseProgram(program);
    GLint count = 0;
    glGetProgramiv(program, GL_ACTIVE_UNIFORMS, &count);
    int nextUnit = 0;
    for (GLint i = 0; i < count; ++i) {
        char name[128] = {};
        GLint size = 0;
        GLenum type = 0;
        glGetActiveUniform(program, static_cast<GLuint>(i), sizeof name, nullptr, &size, &type, name);
        GLint location = glGetUniformLocation(program, name);
        if (location < 0) continue;  // inside the frame block
        Uniform uniform;
        uniform.property = PropertyToID(name);
        uniform.location = location;
        uniform.type = type;
        if (IsSampler(type)) {
            // The depth texture has its fixed unit; other samplers take 0, 1 and so on in the
            // order GL lists them.
            uniform.unit = std::string_view(name) == "_CameraDepthTexture" ? ShaderSlots::DepthTextureUnit : nextUnit++;
            glUniform1i(location, uniform.unit);
        }
        built.uniforms.push_back(uniform);
    }
    built.program = program;
}
