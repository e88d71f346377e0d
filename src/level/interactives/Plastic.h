#pragma once
// Plastic on the track: picked up on contact, it adds to the run's plastic.

#include "level/interactives/Interactive.h"

namespace Interactives {

/// An immediate pick-up worth a random amount within the current figure's range.
class Plastic : public Interactive {
public:
    static void Describe(Type<Plastic>& type);

    void InteractImmidiate(Level::LevelPlayer& player) override;
    bool IsImmidiate() const override { return true; }
};

}  // namespace Interactives
