#pragma once
// A shared drawing recipe: a shader by name, its named values and the fixed-function state it draws with.

#include "engine/render/PropertySheet.h"
#include "engine/scene/Object.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

class Shader;
class Texture;
template <typename T>
class Type;

enum class BlendMode { Opaque, Alpha, Additive, Premultiplied, Multiply };
enum class CullMode { Back, Front, Off };
enum class DepthTest { LessEqual, Always };

/// Render queues: opaque geometry draws first, front to back; transparent after, back to front.
namespace RenderQueue {
constexpr int Background = 1000;
constexpr int Geometry = 2000;
constexpr int AlphaTest = 2450;
/// Queues from here on are sorted back to front.
constexpr int Transparent = 3000;
constexpr int Overlay = 4000;
}  // namespace RenderQueue

/// Authored property lists: what YAML names under colors, floats, vectors and textures.
struct ColorProperty {
    static void Describe(Type<ColorProperty>& type);
    std::string name;
    Color value{1, 1, 1, 1};
};
struct FloatProperty {
    static void Describe(Type<FloatProperty>& type);
    std::string name;
    float value = 0;
};
struct VectorProperty {
    static void Describe(Type<VectorProperty>& type);
    std::string name;
    Vec4 value{0};
};
struct TextureProperty {
    static void Describe(Type<TextureProperty>& type);
    std::string name = "_MainTex";
    Ref<Texture> value;
};

/// A shader and its values, shared by every renderer that draws with it.
class Material : public Object {
public:
    static void Describe(Type<Material>& type);
    /// A material of the "Standard" shader.
    Material();
    explicit Material(std::string_view shaderName);

    Shader* GetShader() const { return m_shader; }
    const std::string& ShaderName() const { return m_shaderName; }
    /// Switches to the shader of that name; keeps the values.
    void SetShader(std::string_view shaderName);
    void SetShader(Shader* shader);

    void SetFloat(std::string_view name, float value);
    void SetFloat(int id, float value) { m_values.SetFloat(id, value); }
    void SetVector(std::string_view name, const Vec4& value);
    void SetVector(int id, const Vec4& value) { m_values.SetVector(id, value); }
    void SetColor(std::string_view name, const Color& value);
    void SetColor(int id, const Color& value) { m_values.SetColor(id, value); }
    void SetTexture(std::string_view name, Texture* texture);
    void SetTexture(int id, Texture* texture) { m_values.SetTexture(id, texture); }
    float GetFloat(std::string_view name) const;
    float GetFloat(int id) const { return m_values.GetFloat(id); }
    Vec4 GetVector(std::string_view name) const;
    Vec4 GetVector(int id) const { return m_values.GetVector(id); }
    /// The colour, or white when the material has none of that name.
    Color GetColor(std::string_view name) const;
    Color GetColor(int id) const { return m_values.GetColor(id); }
    Texture* GetTexture(std::string_view name) const;
    bool HasProperty(std::string_view name) const;
    /// "_Color": every shader multiplies its vertex colour by it, per instance.
    Color color() const;
    void SetMainColor(const Color& value);
    const PropertySheet& Values() const { return m_values; }

    /// The queue it draws in: the authored one, or Geometry for opaque and Transparent for blended materials.
    int renderQueue() const;
    bool IsTransparent() const { return renderQueue() >= RenderQueue::Transparent; }

    BlendMode blend = BlendMode::Opaque;
    CullMode cull = CullMode::Back;
    DepthTest depthTest = DepthTest::LessEqual;
    /// Default: on for opaque materials, off for blended ones.
    bool zWrite = true;
    /// For a blended material that writes depth and fades a solid shape: the depth of all its draws is laid before
    /// any of their colour, so that only the nearest faces blend, once, whatever order the pieces come in.
    bool depthPrepass = false;

    /// An id that orders materials for batching.
    uint32_t SortId() const { return m_sortId; }

private:
    std::vector<ColorProperty> AuthoredColors() const;
    void SetAuthoredColors(const std::vector<ColorProperty>& list);
    std::vector<FloatProperty> AuthoredFloats() const;
    void SetAuthoredFloats(const std::vector<FloatProperty>& list);
    std::vector<VectorProperty> AuthoredVectors() const;
    void SetAuthoredVectors(const std::vector<VectorProperty>& list);
    std::vector<TextureProperty> AuthoredTextures() const;
    void SetAuthoredTextures(const std::vector<TextureProperty>& list);
    void SetShaderName(const std::string& name) { SetShader(name); }
    BlendMode Blend() const { return blend; }
    void SetBlend(BlendMode mode);

    std::string m_shaderName;
    Shader* m_shader = nullptr;
    PropertySheet m_values;
    int m_renderQueue = -1;
    uint32_t m_sortId = 0;
};
