#pragma once
// Shaders by name and the integer ids of their properties.
//
// A shader is one GLSL ES 3.00 text holding both stages: it is compiled once with VERTEX and once with FRAGMENT
// defined, after a common prelude that declares the vertex inputs, the per-frame block (camera, fog, lights, sky)
// and the functions ApplyFog, ApplyBoxFog and Lighting. Material properties are uniforms of the same name
// ("_EdgeWidth"); the colour "_Color" is not a uniform but reaches the shader per instance, so that instanced draws can
// differ in it.

#include "engine/scene/Object.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

/// A GPU program compiled from one source text, found by name.
class Shader : public Object {
public:
    /// A built-in shader ("Standard", "Unlit", "Particles", "Sky", "Fog/Box Fog"), one added by Add, or one read
    /// from the content folder's Shaders/<name>.glsl. None, with a log line, when there is no such shader.
    static Shader* Find(std::string_view name);
    /// Registers (or replaces) a shader from its source text.
    static Shader* Add(std::string name, std::string source);
    /// A stable small integer for a property name, the same for every shader and material.
    static int PropertyToID(std::string_view name);
    static const std::string& PropertyName(int id);

    ~Shader() override;

    /// One active uniform of the linked program (outside the frame block).
    struct Uniform {
        int property = -1;
        int location = -1;
        unsigned type = 0;  // GL type
        int unit = -1;      // texture unit, for samplers
    };

    /// The linked program of a variant (see ShaderVariant), compiled on first use in the current GL context; 0 when
    /// it does not compile.
    unsigned Program(unsigned variant = 0);
    const std::vector<Uniform>& Uniforms(unsigned variant = 0);
    /// True once compiling or linking a variant failed (logged once).
    bool Broken() const;
    /// The value of a tag that the source declares with a line "#pragma tag NAME VALUE" (such as RenderType
    /// Opaque); empty when it declares none.
    std::string Tag(std::string_view name) const;

private:
    /// One variant's program, for the GL context of one generation.
    struct Built {
        unsigned program = 0;
        unsigned generation = 0;
        std::vector<Uniform> uniforms;
        bool broken = false;
    };

    Shader(std::string name, std::string source);
    void Build(unsigned variant);
    void ReadTags();
    void DeletePrograms();

    std::string m_source;
    std::vector<Built> m_built;
    std::vector<std::pair<std::string, std::string>> m_tags;
};

/// Fixed vertex input locations shared by every shader and mesh.
namespace VertexInput {
constexpr unsigned Position = 0;
constexpr unsigned Normal = 1;
constexpr unsigned Color = 2;
constexpr unsigned UV = 3;
/// Four columns of the instance's model matrix.
constexpr unsigned Model = 4;
constexpr unsigned InstanceColor = 8;
}  // namespace VertexInput

/// Variants that the renderer picks per draw; each shader is compiled with the variant's definition when asked for
/// it. The software rasteriser runs both sides of every branch, so work that a frame does not need stays out of the
/// program instead of behind a condition.
namespace ShaderVariant {
constexpr unsigned Plain = 0;
/// BOX_FOG: ApplyBoxFog adds the fog box of the frame block (drawn within the opaque pass).
constexpr unsigned BoxFog = 1;
/// POINT_LIGHTS: PointLighting adds the frame's point lights; without it they give no light.
constexpr unsigned PointLights = 2;
/// EXP_FOG: FogFactor follows the exponential modes; without it, the linear mode or none.
constexpr unsigned ExponentialFog = 4;
/// TEXTURED: the material or its draw binds a texture; without it the shaders read white in its place.
constexpr unsigned Textured = 8;
/// EDGES: the material draws the cube primitive's edge lines (its _EdgeWidth is above 0).
constexpr unsigned Edges = 16;
constexpr unsigned Count = 32;
}  // namespace ShaderVariant

/// The uniform block binding of the per-frame block, and the texture unit of the camera's depth texture.
namespace ShaderSlots {
constexpr unsigned FrameBlock = 0;
constexpr int DepthTextureUnit = 7;
}  // namespace ShaderSlots
