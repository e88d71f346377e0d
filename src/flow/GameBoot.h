#pragma once
// The boot scene's one component: it starts the game flow.

#include "engine/scene/Component.h"

/// Sits in the boot scene, the first scene the program loads: its creation makes the game-flow manager, whose
/// start then follows that scene's loaded notification.
class GameBoot : public Component {
public:
    static void Describe(Type<GameBoot>& type);
    void OnCreate() override;
};
