/*
 * Stores a shader together with its named values and draw state, and exposes them to the type
 * description under authored names. Calls by name turn it into an id through Shader::PropertyToID
 * and then work on the one PropertySheet, m_values, as the calls by id do. The Authored methods
 * convert between that sheet and lists of named entries, one list per kind of value. Blend mode,
 * depth writing and queue are tied together: SetBlend derives zWrite, and renderQueue falls back
 * on the blend mode.
 */
#include "engine/render/Material.h"

#include "engine/render/Shader.h"
#include "engine/render/Texture.h"
#include "engine/scene/Type.h"

namespace {
// Ids count up from 1 in order of creation. The default constructor delegates, so it takes just
// one.
uint32_t g_nextSortId = 1;
// Looked up once, so that color and SetMainColor need no search by name.
const int kColorId = Shader::PropertyToID("_Color");
}  // namespace

void ColorProperty::Describe(Type<ColorProperty>& type) {
    type.Field("name", &ColorProperty::name).Field("value", &ColorProperty::value);
}
void FloatProperty::Describe(Type<FloatProperty>& type) {
    type.Field("name", &FloatProperty::name).Field("value", &FloatProperty::value);
}
void VectorProperty::Describe(Type<VectorProperty>& type) {
    type.Field("name", &VectorProperty::name).Field("value", &VectorProperty::value);
}
void TextureProperty::Describe(Type<TextureProperty>& type) {
    type.Field("name", &TextureProperty::name).Field("value", &TextureProperty::value);
}

void Material::Describe(Type<Material>& type) {
    // Shader and blend go through setters because each updates a second member: the Shader pointer
    // and zWrite. SetBlend overwrites zWrite, so an authored m_zWrite holds only when it is
    // applied after m_blend; keep it listed later.
    type.Property("m_shader", &Material::ShaderName, &Material::SetShaderName)
        .Property("m_blend", &Material::Blend, &Material::SetBlend)
        .Field("m_cull", &Material::cull)
        .Field("m_depthTest", &Material::depthTest)
        .Field("m_zWrite", &Material::zWrite)
        .Field("m_depthPrepass", &Material::depthPrepass)
        .Field("m_renderQueue", &Material::m_renderQueue)
        .Property("m_colors", &Material::AuthoredColors, &Material::SetAuthoredColors)
        .Property("m_floats", &Material::AuthoredFloats, &Material::SetAuthoredFloats)
        .Property("m_vectors", &Material::AuthoredVectors, &Material::SetAuthoredVectors)
        .Property("m_textures", &Material::AuthoredTextures, &Material::SetAuthoredTextures);
}

Material::Material() : Material("Standard") {}

Material::Material(std::string_view shaderName) : m_sortId(g_nextSortId++) {
    SetShader(shaderName);
    SetName("Material");
}

void Material::SetShader(std::string_view shaderName) {
    m_shaderName = std::string(shaderName);
    m_shader = Shader::Find(shaderName);
}

void Material::SetShader(Shader* shader) {
    // A null shader clears the pointer but leaves the last name in place, and ShaderName goes on
    // returning it.
    m_shader = shader;
    if (shader) m_shaderName = shader->Name();
}

void Material::SetBlend(BlendMode mode) {
    blend = mode;
    // Only this setter couples the two. Code that assigns the public `blend` field directly must
    // set zWrite itself.
    zWrite = mode == BlendMode::Opaque;
}

void Material::SetFloat(std::string_view name, float value) {
    m_values.SetFloat(Shader::PropertyToID(name), value);
}
void Material::SetVector(std::string_view name, const Vec4& value) {
    m_values.SetVector(Shader::PropertyToID(name), value);
}
void Material::SetColor(std::string_view name, const Color& value) {
    m_values.SetColor(Shader::PropertyToID(name), value);
}
void Material::SetTexture(std::string_view name, Texture* texture) {
    m_values.SetTexture(Shader::PropertyToID(name), texture);
}
float Material::GetFloat(std::string_view name) const {
    return GetFloat(Shader::PropertyToID(name));
}
Vec4 Material::GetVector(std::string_view name) const {
    return GetVector(Shader::PropertyToID(name));
}
Color Material::GetColor(std::string_view name) const {
    return GetColor(Shader::PropertyToID(name));
}
Texture* Material::GetTexture(std::string_view name) const {
    return m_values.GetTexture(Shader::PropertyToID(name));
}
bool Material::HasProperty(std::string_view name) const {
    return m_values.Has(Shader::PropertyToID(name));
}
Color Material::color() const {
    return m_values.GetColor(kColorId);
}
void Material::SetMainColor(const Color& value) {
    m_values.SetColor(kColorId, value);
}

int Material::renderQueue() const {
    // A negative value means that no queue was authored. An authored queue wins over the blend
    // mode: an Alpha material yields 3000 by default, but with 2450 authored IsTransparent is
    // false.
    if (m_renderQueue >= 0) return m_renderQueue;
    return blend == BlendMode::Opaque ? RenderQueue::Geometry : RenderQueue::Transparent;
}

// Every value of kind Vector is listed here as a colour, its x, y, z and w passed on as the four
// channels. AuthoredVectors returns nothing, so no value is listed twice.
std::vector<ColorProperty> Material::AuthoredColors() const {
    std::vector<ColorProperty> out;
    for (const auto& v : m_values.Values())
        if (v.kind == PropertyKind::Vector)
            out.push_back({Shader::PropertyName(v.id), Color(v.vector.x, v.vector.y, v.vector.z, v.vector.w)});
    return out;
}
void Material::SetAuthoredColors(const std::vector<ColorProperty>& list) {
    // Entries are merged into the sheet: names missing from the list keep their present values.
    // The other three list setters do the same.
    for (const auto& p : list) SetColor(p.name, p.value);
}
std::vector<FloatProperty> Material::AuthoredFloats() const {
    std::vector<FloatProperty> out;
    // The sheet keeps a float in the x component of its vector.
    for (const auto& v : m_values.Values())
        if (v.kind == PropertyKind::Float) out.push_back({Shader::PropertyName(v.id), v.vector.x});
    return out;
}
void Material::SetAuthoredFloats(const std::vector<FloatProperty>& list) {
    for (const auto& p : list) SetFloat(p.name, p.value);
}
std::vector<VectorProperty> Material::AuthoredVectors() const {
    return {};
}
void Material::SetAuthoredVectors(const std::vector<VectorProperty>& list) {
    // Vectors set here are read back through AuthoredColors.
    for (const auto& p : list) SetVector(p.name, p.value);
}
std::vector<TextureProperty> Material::AuthoredTextures() const {
    std::vector<TextureProperty> out;
    for (const auto& v : m_values.Values())
        if (v.kind == PropertyKind::Texture) out.push_back({Shader::PropertyName(v.id), v.texture});
    return out;
}
void Material::SetAuthoredTextures(const std::vector<TextureProperty>& list) {
    for (const auto& p : list) SetTexture(p.name, p.value.Get());
}
