/*
 * Keeps the list of live renderers and each one's materials and overrides. OnLiveChanged adds and
 * removes entries, and the destructor leaves the list if the renderer is still in it. While
 * listed, m_slot is the renderer's index there; otherwise it is -1.
 */
#include "engine/render/Renderer.h"

#include "engine/render/Material.h"
#include "engine/render/Shader.h"
#include "engine/scene/Type.h"

namespace {
std::vector<Renderer*> g_renderers;
const int kColorId = Shader::PropertyToID("_Color");
}  // namespace

void Renderer::Describe(Type<Renderer>& type) {
    type.Base<Component>()
        .Field("m_materials", &Renderer::m_materials)
        .Field("m_sortingOrder", &Renderer::sortingOrder);
}

Renderer::~Renderer() {
    if (m_slot >= 0) OnLiveChanged(false);
}

const std::vector<Renderer*>& Renderer::All() {
    return g_renderers;
}

void Renderer::OnLiveChanged(bool live) {
    if (live && m_slot < 0) {
        m_slot = static_cast<int>(g_renderers.size());
        g_renderers.push_back(this);
    } else if (!live && m_slot >= 0) {
        // The last entry fills the gap, so removal takes constant time but changes the order: with
        // four entries, removing slot 1 moves slot 3 there. Clearing m_slot comes last because
        // this may itself be the last entry.
        Renderer* last = g_renderers.back();
        g_renderers[m_slot] = last;
        last->m_slot = m_slot;
        g_renderers.pop_back();
        m_slot = -1;
    }
}

Material* Renderer::SharedMaterial() const {
    return m_materials.empty() ? nullptr : m_materials[0].Get();
}

void Renderer::SetSharedMaterial(Material* material) {
    if (m_materials.empty()) m_materials.emplace_back();
    m_materials[0] = material;
}

void Renderer::SetPropertyBlock(const MaterialPropertyBlock& block) {
    m_block = block;
    // The colour is read through InstanceColor, so ExtraProperties stays null for a block that
    // holds nothing else.
    m_extraProperties = false;
    for (const auto& value : m_block.Sheet().Values())
        if (value.id != kColorId) m_extraProperties = true;
}

void Renderer::GetPropertyBlock(MaterialPropertyBlock& block) const {
    block = m_block;
}

Vec4 Renderer::InstanceColor(const Material& material) const {
    if (const auto* value = m_block.Sheet().Find(kColorId)) return value->vector;
    return material.color().ToVec4();
}
