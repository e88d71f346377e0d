#pragma once
// The world's list of running routines, resumed in the phases of the frame they wait for.

#include "engine/scene/Routine.h"
#include "engine/scene/World.h"

#include <memory>
#include <vector>

enum class RoutinePhase { Update, PhysicsStep, EndOfFrame };

struct World::Routines {
    std::vector<std::shared_ptr<detail::RoutineState>> running;
    /// Reused each pass, so that a steady frame allocates nothing.
    std::vector<std::shared_ptr<detail::RoutineState>> snapshot;

    void Add(std::shared_ptr<detail::RoutineState> state) { running.push_back(std::move(state)); }
    void Resume(RoutinePhase phase);
    /// Counts a new physics step, so that a wait for a step begun inside this one waits for the next.
    void BeginPhysicsStep();
    void Clear();
};

namespace detail {
/// Runs the routine to its next wait; finishes it when it ends or was stopped meanwhile.
void ResumeRoutine(const std::shared_ptr<RoutineState>& state);
}  // namespace detail
