#pragma once
// Renderer property helpers: authored per-renderer overrides, and a fade of a renderer's alpha.

#include "engine/math/Math.h"
#include "engine/render/MaterialPropertyBlock.h"
#include "engine/scene/Component.h"

#include <string>
#include <vector>

class Renderer;
class Texture;

/// Writes authored texture, float and colour overrides into its renderer's property block once, when its object
/// is created, leaving the shared material untouched.
class PropertyBlockSetter : public Component {
public:
    static void Describe(Type<PropertyBlockSetter>& type);

    /// One override that knows how to write itself into a block.
    struct IPropertyBlockParam {
        virtual ~IPropertyBlockParam() = default;
        virtual void Apply(MaterialPropertyBlock& block) const = 0;
    };
    struct TextureParam : IPropertyBlockParam {
        static void Describe(Type<TextureParam>& type);
        void Apply(MaterialPropertyBlock& block) const override;
        std::string m_paramName = "_MainTex";
        Ref<Texture> m_texture;
    };
    struct FloatParam : IPropertyBlockParam {
        static void Describe(Type<FloatParam>& type);
        void Apply(MaterialPropertyBlock& block) const override;
        std::string m_paramName;
        float m_float = 1;
    };
    struct ColorParam : IPropertyBlockParam {
        static void Describe(Type<ColorParam>& type);
        void Apply(MaterialPropertyBlock& block) const override;
        std::string m_paramName;
        Color m_color{0, 0, 0, 0};
    };

    /// Applies each parameter in order: a later one of the same name wins.
    template <typename Param>
    static void Apply(MaterialPropertyBlock& block, const std::vector<Param>& params) {
        for (const Param& param : params) param.Apply(block);
    }

    void OnCreate() override;

private:
    std::vector<TextureParam> m_textures;
    std::vector<FloatParam> m_floats;
    std::vector<ColorParam> m_colors;
    Ref<Renderer> m_renderer;
};

/// Eases its renderer's colour alpha towards a target, frame by frame in scaled time, through the renderer's
/// property block, and switches itself off once it is there.
class RendererAlphaDecreser : public Component {
public:
    static void Describe(Type<RendererAlphaDecreser>& type);

    /// Shows the target alpha at once; the component stays on or off as it was.
    void SetTargetForce();
    float TargetAlphaSpeed() const { return m_targetAlphaSpeed; }
    void SetTargetAlphaSpeed(float speed) { m_targetAlphaSpeed = speed; }

    void OnStart() override;
    void OnUpdate() override;

private:
    void Write(const Color& color);

    float m_targetAlpha = 0;
    /// Fraction of the remaining gap per second.
    float m_targetAlphaSpeed = 2.1f;
    Ref<Renderer> m_renderer;
    MaterialPropertyBlock m_rendBlock;
};
