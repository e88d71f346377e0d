#pragma once
// Configuration assets: tuning data authored in YAML, found by resource path and shared by everyone who loads it.

#include "engine/scene/Object.h"

template <typename T>
class Type;

/// The base of described configuration assets. Its file names the registered type and then its fields:
///
///     type: Effects.EffectsConfig
///     m_effects: [...]
class ConfigAsset : public Object {
public:
    static void Describe(Type<ConfigAsset>& type);

    /// Runs once the fields and references are set, before anyone else sees the asset: build look-ups here.
    virtual void OnLoad() {}

protected:
    ConfigAsset() = default;
};
