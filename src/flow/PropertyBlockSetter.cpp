/*
 * Writes values into a renderer's property block, once for authored overrides and frame by frame
 * for an alpha fade. PropertyBlockSetter does its whole job in OnCreate: it reads the block, lets
 * each parameter write itself in, and hands the block back. RendererAlphaDecreser keeps a block of
 * its own from OnStart on, and that block is the fade's only memory of the current colour.
 * OnUpdate and SetTargetForce both read the colour there and pass it through Write.
 */
#include "flow/PropertyBlockSetter.h"

#include "core/helpers/SceneHelpers.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/scene/Type.h"
#include "engine/system/Time.h"
#include "figures/Figure.h"

#include <cmath>

namespace {

/// Below this gap the eased alpha is put on its target, so that the fade ends in finitely many frames.
constexpr float kAlphaSnap = 1.0f / 512.0f;

}  // namespace

void PropertyBlockSetter::Describe(Type<PropertyBlockSetter>& type) {
    type.Base<Component>()
        .Field("m_textures", &PropertyBlockSetter::m_textures)
        .Field("m_floats", &PropertyBlockSetter::m_floats)
        .Field("m_colors", &PropertyBlockSetter::m_colors);
}

void PropertyBlockSetter::TextureParam::Describe(Type<TextureParam>& type) {
    type.Field("m_paramName", &TextureParam::m_paramName).Field("m_texture", &TextureParam::m_texture);
}
void PropertyBlockSetter::FloatParam::Describe(Type<FloatParam>& type) {
    type.Field("m_paramName", &FloatParam::m_paramName).Field("m_float", &FloatParam::m_float);
}
void PropertyBlockSetter::ColorParam::Describe(Type<ColorParam>& type) {
    type.Field("m_paramName", &ColorParam::m_paramName).Field("m_color", &ColorParam::m_color);
}

void PropertyBlockSetter::TextureParam::Apply(MaterialPropertyBlock& block) const {
    block.SetTexture(m_paramName, m_texture.Get());
}
void PropertyBlockSetter::FloatParam::Apply(MaterialPropertyBlock& block) const {
    block.SetFloat(m_paramName, m_float);
}
void PropertyBlockSetter::ColorParam::Apply(MaterialPropertyBlock& block) const {
    block.SetColor(m_paramName, m_color);
}

void PropertyBlockSetter::OnCreate() {
    m_renderer = GetComponent<Renderer>();
    if (!m_renderer) return;
    MaterialPropertyBlock block;
    // Reading the block first means the parameters are added to what the renderer already holds,
    // and the block set below does not start from nothing.
    m_renderer->GetPropertyBlock(block);
    Apply(block, m_textures);
    Apply(block, m_floats);
    Apply(block, m_colors);
    m_renderer->SetPropertyBlock(block);
}

void RendererAlphaDecreser::Describe(Type<RendererAlphaDecreser>& type) {
    type.Base<Component>()
        .Field("m_targetAlpha", &RendererAlphaDecreser::m_targetAlpha)
        .Field("m_targetAlphaSpeed", &RendererAlphaDecreser::m_targetAlphaSpeed)
        .Method("SetTargetForce", &RendererAlphaDecreser::SetTargetForce);
}

void RendererAlphaDecreser::OnStart() {
    m_renderer = GetComponent<Renderer>();
    if (!m_renderer) return;
    m_renderer->GetPropertyBlock(m_rendBlock);
    Material* shared = m_renderer->SharedMaterial();
    // The fade starts from the shared material's colour, or from opaque white without a material.
    // The renderer itself is not written until the first Write.
    m_rendBlock.SetColor(ShaderExt::Color(), shared ? shared->GetColor(ShaderExt::Color()) : Color(1, 1, 1, 1));
}

void RendererAlphaDecreser::OnUpdate() {
    if (!m_renderer) return;
    Color c = m_rendBlock.GetColor(ShaderExt::Color());
    // With alpha 1, target 0, speed 2.1 and a 0.02 s frame the factor is 0.042, so the alpha
    // becomes 0.958; the next frame starts from that value.
    float alpha = Math::Lerp(c.a, m_targetAlpha, Time::Delta() * m_targetAlphaSpeed);
    if (std::fabs(alpha - m_targetAlpha) < kAlphaSnap) alpha = m_targetAlpha;
    Write(c.WithAlpha(alpha));
    if (alpha <= m_targetAlpha) SetEnabled(false);
}

// Does nothing before OnStart has found the renderer. If the component is enabled, its next
// OnUpdate finds no gap left and switches it off.
void RendererAlphaDecreser::SetTargetForce() {
    if (!m_renderer) return;
    Write(m_rendBlock.GetColor(ShaderExt::Color()).WithAlpha(m_targetAlpha));
}

void RendererAlphaDecreser::Write(const Color& color) {
    m_rendBlock.SetColor(ShaderExt::Color(), color);
    m_renderer->SetPropertyBlock(m_rendBlock);
}
