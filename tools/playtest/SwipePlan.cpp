/*
 * Searches backwards from the wanted turns, so one pass finds the next swipe for each turn that
 * can reach them. Turns are passed around as indices, so targets and results hold only for the
 * same `all` list.
 */
#include "SwipePlan.h"

#include "player/autoplay/AutoPlayer.h"

#include <glm/gtc/quaternion.hpp>

namespace SwipePlan {

std::vector<Quat> AllTurns() {
    std::vector<Quat> all;
    // The quarter turn multiplies on the left, so it is about the world's x axis; base b with turn
    // k gets index 4b + k, so base 2 with turn 3 is 11.
    for (const Vec3& base : AutoPlayer::s_targetRotationsForCheck)
        for (int turn = 0; turn < 4; ++turn) all.push_back(Math::Euler(90.0f * turn, 0, 0) * Math::Euler(base));
    return all;
}

int TurnIndex(const std::vector<Quat>& all, const Quat& q) {
    for (size_t i = 0; i < all.size(); ++i)
        if (Math::Angle(all[i], q) < 1) return static_cast<int>(i);
    return -1;
}

const std::array<Swipe, 4>& Swipes() {
    static const std::array<Swipe, 4> swipes = {{
        {Math::Euler(0, -90, 0), {0.15f, 0}},
        {Math::Euler(0, 90, 0), {-0.15f, 0}},
        {Math::Euler(0, 0, -90), {0, 0.1f}},
        {Math::Euler(0, 0, 90), {0, -0.1f}},
    }};
    return swipes;
}

void Plan(const std::vector<Quat>& all, const std::vector<int>& targets, std::vector<int>& first,
          std::vector<int>& distance) {
    first.assign(all.size(), -1);
    distance.assign(all.size(), -1);
    std::vector<int> frontier;
    for (int t : targets) {
        distance[static_cast<size_t>(t)] = 0;
        frontier.push_back(t);
    }
    // The frontier grows in order of distance while it is walked, so a turn's first visit is by a
    // shortest way.
    for (size_t head = 0; head < frontier.size(); ++head) {
        const int to = frontier[head];
        for (size_t s = 0; s < Swipes().size(); ++s) {
            // The turn from which swipe s leads to `to`.
            const int from = TurnIndex(all, glm::inverse(Swipes()[s].turn) * all[static_cast<size_t>(to)]);
            if (from < 0 || distance[static_cast<size_t>(from)] >= 0) continue;
            distance[static_cast<size_t>(from)] = distance[static_cast<size_t>(to)] + 1;
            first[static_cast<size_t>(from)] = static_cast<int>(s);
            frontier.push_back(from);
        }
    }
}

}  // namespace SwipePlan
