/*
 * Tracks the live settings components in a shared list whose last entry supplies the environment
 * in force.
 */
#include "engine/render/RenderSettings.h"

#include "engine/scene/Type.h"

#include <algorithm>
#include <vector>

namespace {
std::vector<RenderSettings*> g_settings;
}  // namespace

void Environment::Describe(Type<Environment>& type) {
    type.Field("ambient", &Environment::ambient)
        .Field("fogMode", &Environment::fogMode)
        .Field("fogColor", &Environment::fogColor)
        .Field("fogStart", &Environment::fogStart)
        .Field("fogEnd", &Environment::fogEnd)
        .Field("fogDensity", &Environment::fogDensity)
        .Field("skyTop", &Environment::skyTop)
        .Field("skyHorizon", &Environment::skyHorizon)
        .Field("skyBottom", &Environment::skyBottom);
}

void RenderSettings::Describe(Type<RenderSettings>& type) {
    type.Base<Component>().Field("m_environment", &RenderSettings::environment);
}

RenderSettings::~RenderSettings() {
    // Keeps the list free of dangling pointers; erasing an absent entry does nothing.
    std::erase(g_settings, this);
}

void RenderSettings::OnLiveChanged(bool live) {
    // Erasing first prevents duplicates and moves a component that goes live again to the end: A,
    // B becomes B, A.
    std::erase(g_settings, this);
    if (live) g_settings.push_back(this);
}

Environment& RenderSettings::Current() {
    // Shared by all callers, so changes made through the returned reference persist.
    static Environment fallback;
    return g_settings.empty() ? fallback : g_settings.back()->environment;
}
