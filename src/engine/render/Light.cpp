/*
 * Keeps the list of live lights, each light storing its own index in it. OnLiveChanged adds or
 * removes a light, and between calls g_lights[i]->m_slot equals i; a slot of -1 means not listed.
 */
#include "engine/render/Light.h"

#include "engine/scene/Type.h"

namespace {
std::vector<Light*> g_lights;
}  // namespace

void Light::Describe(Type<Light>& type) {
    type.Base<Component>()
        .Field("m_type", &Light::type)
        .Field("m_color", &Light::color)
        .Field("m_intensity", &Light::intensity)
        .Field("m_range", &Light::range);
}

Light::~Light() {
    // A light destroyed while live must leave the list, or All would hand out a dangling pointer.
    if (m_slot >= 0) OnLiveChanged(false);
}

const std::vector<Light*>& Light::All() {
    return g_lights;
}

void Light::OnLiveChanged(bool live) {
    if (live && m_slot < 0) {
        m_slot = static_cast<int>(g_lights.size());
        g_lights.push_back(this);
    } else if (!live && m_slot >= 0) {
        g_lights.erase(g_lights.begin() + m_slot);
        // Erasing moves every later light down by one, so their slots are renumbered.
        for (size_t i = m_slot; i < g_lights.size(); ++i) g_lights[i]->m_slot = static_cast<int>(i);
        m_slot = -1;
    }
}
