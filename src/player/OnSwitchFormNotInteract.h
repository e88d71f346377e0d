#pragma once
// Keeps a button of the in-run screens from reacting while a figure opening's slow motion or congratulation runs.

#include "engine/scene/Component.h"

class SwitchFormTimeScaleEvent;

/// Put on a button: the button is interactable exactly while no figure-switch slow motion runs.
class OnSwitchFormNotInteract : public Component {
public:
    static void Describe(Type<OnSwitchFormNotInteract>& type);

    void OnCreate() override;
    void OnDestroy() override;

private:
    void OnSwitchForm(const SwitchFormTimeScaleEvent& message);
};
