#pragma once
// The human player's swipes: the 24 quarter-turn orientations a figure can stand in, the four drags that turn it,
// and the fewest drags from any orientation into a wanted set.

#include "engine/math/Math.h"

#include <array>
#include <vector>

namespace SwipePlan {

/// A human player's pace, in seconds: to react once a hole can be read (or a board has come up), for a swipe from
/// its start to the next one, and for the drag itself.
constexpr double kReactSeconds = 0.5, kSwipeSeconds = 0.4, kDragSeconds = 0.15;

/// The 24 turns of a cube: the auto-player's six bases, each with four quarter turns about the track.
std::vector<Quat> AllTurns();

/// The index in `all` of the turn `q` stands in, or -1 when it stands between two.
int TurnIndex(const std::vector<Quat>& all, const Quat& q);

/// What one swipe does: the world turn, and the drag on screen (a share of its width or height) that makes it.
/// The side of the figure facing the camera follows the pointer: right turns about -y, up about -z.
struct Swipe {
    Quat turn;
    Vec2 drag;
};
const std::array<Swipe, 4>& Swipes();

/// For every turn, the first swipe of a shortest way into `targets` (-1 in a target or out of reach) and the
/// number of swipes (-1 out of reach).
void Plan(const std::vector<Quat>& all, const std::vector<int>& targets, std::vector<int>& first,
          std::vector<int>& distance);

}  // namespace SwipePlan
