/*
 * Hands out the mesh renderer's current material through one reused wrapper, which stays owned by
 * the renderer.
 */
#include "figures/FigureRenderer.h"

#include "engine/scene/Type.h"

void FigureRenderer::Describe(Type<FigureRenderer>& type) {
    type.Base<MeshRenderer>();
}

IFormMaterial* FigureRenderer::SharedMaterial() const {
    Material* material = Renderer::SharedMaterial();
    if (!material) return nullptr;
    // Pointed anew on each call, so that the wrapper follows a changed material.
    m_form.SetMaterial(material);
    return &m_form;
}
