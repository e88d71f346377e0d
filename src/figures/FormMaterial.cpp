/*
 * Passes colour and texture access on to a referenced material, and copes with having none: reads
 * then give white or no texture, and writes do nothing.
 */
#include "figures/FormMaterial.h"

#include "engine/render/Material.h"
#include "engine/render/Texture.h"

FormMaterial::FormMaterial(Material* material) : m_material(material) {}

void FormMaterial::SetMaterial(Material* material) {
    m_material = material;
}

Material* FormMaterial::Get() const {
    return m_material.Get();
}

Color FormMaterial::MaterialColor() const {
    return m_material ? m_material->GetColor("_Color") : Color(1, 1, 1, 1);
}

void FormMaterial::SetMaterialColor(const Color& color) {
    if (m_material) m_material->SetColor("_Color", color);
}

Object* FormMaterial::MainTexture() const {
    return m_material ? m_material->GetTexture("_MainTex") : nullptr;
}

void FormMaterial::SetMainTexture(Object* texture) {
    // An object that is not a Texture casts to null, so it is passed on as no texture.
    if (m_material) m_material->SetTexture("_MainTex", dynamic_cast<Texture*>(texture));
}
