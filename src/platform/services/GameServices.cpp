/*
 * Keeps the one active platform and the sign-in event in function-local statics, built on first
 * use; listeners of the event outlast a platform's replacement.
 */
#include "platform/services/GameServices.h"

namespace Platform {

namespace {

std::unique_ptr<GameServices>& Slot() {
    static std::unique_ptr<GameServices> active;
    return active;
}

}  // namespace

GameServices* GameServices::Active() {
    return Slot().get();
}

void GameServices::SetActive(std::unique_ptr<GameServices> services) {
    Slot() = std::move(services);
}

Event<>& GameServices::SignedIn() {
    static Event<> signedIn;
    return signedIn;
}

}  // namespace Platform
