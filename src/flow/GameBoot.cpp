/*
 * Starts the game flow when the component is created, keeping no state.
 */
#include "flow/GameBoot.h"

#include "engine/scene/Type.h"
#include "flow/MainManager.h"

void GameBoot::Describe(Type<GameBoot>& type) {
    type.Base<Component>();
}

void GameBoot::OnCreate() {
    MainManager::InitOnLoad();
}
