/*
 * Adds a random amount of plastic to the player, drawn between the minimum and maximum the player
 * reports for the figure.
 */
#include "level/interactives/Plastic.h"

#include "engine/math/Random.h"
#include "engine/scene/Type.h"
#include "level/LevelServices.h"

namespace Interactives {

void Plastic::Describe(Type<Plastic>& type) {
    type.Base<Interactive>();
}

void Plastic::InteractImmidiate(Level::LevelPlayer& player) {
    Interactive::InteractImmidiate(player);
    int low = player.MinPlasticForFigure();
    // A maximum below the minimum is raised to it: 5 and 3 give Range(5, 6).
    int high = std::max(low, player.MaxPlasticForFigure());
    player.AddPlastic(Random::Range(low, high + 1));
}

}  // namespace Interactives
