#pragma once
// A debugging aid that logs when its object is switched on and off.

#include "engine/scene/Component.h"

/// Writes a debug line naming the event and the object each time its object is enabled or disabled.
class EnableDisableLogger : public Component {
public:
    static void Describe(Type<EnableDisableLogger>& type);
    void OnEnable() override;
    void OnDisable() override;
};
