/*
 * Runs coroutines that pause on a stated wait and are resumed in phases of the frame. An await
 * builds a Wait, which await_suspend stores in the RoutineState; in each phase Resume puts it to
 * Ready, and ResumeRoutine runs the coroutine to its next pause. Two counters shared by the whole
 * file track physics steps, so BeginPhysicsStep must come before a step's callbacks and Resume
 * after them. StepSequence stands apart: its holder drives it by hand.
 */
#include "engine/scene/Routine.h"

#include "engine/scene/Component.h"
#include "engine/scene/RoutineScheduler.h"
#include "engine/system/Log.h"
#include "engine/system/Time.h"

#include <algorithm>

namespace detail {

namespace {

/// Physics steps taken so far, so that a wait for a step begun inside one waits for the next.
long g_physicsSteps = 0;
/// A physics step has begun and its routines have not run yet: its contact callbacks may still come.
bool g_stepOpen = false;

void Finish(const std::shared_ptr<RoutineState>& state) {
    if (!state->done) state->Finish();
}

// A timed or frame wait begun in frame 10 is held until the count reads 11, so even a wait of 0
// seconds lasts until the next frame. Until has no such test: its condition is asked in the next
// update pass, and an empty one is never ready.
bool Ready(RoutineState& state, RoutinePhase phase) {
    const Wait& w = state.wait;
    switch (w.kind) {
        case WaitKind::Frame:
            return phase == RoutinePhase::Update && Time::FrameCount() > w.frame;
        case WaitKind::EndOfFrame:
            return phase == RoutinePhase::EndOfFrame;
        case WaitKind::PhysicsStep:
            return phase == RoutinePhase::PhysicsStep && g_physicsSteps > w.frame;
        case WaitKind::Seconds:
            return phase == RoutinePhase::Update && Time::FrameCount() > w.frame && Time::Now() >= w.until;
        case WaitKind::RealSeconds:
            return phase == RoutinePhase::Update && Time::FrameCount() > w.frame && Time::RealSinceStartup() >= w.until;
        case WaitKind::Until:
            return phase == RoutinePhase::Update && w.condition && w.condition();
        case WaitKind::Routine:
            // No phase test: the waiter goes on in whichever phase finds the other done, and an
            // empty handle counts as done.
            return !w.awaited || w.awaited->done;
        case WaitKind::None:
            return phase == RoutinePhase::Update;
    }
    return false;
}

}  // namespace

RoutineState::~RoutineState() {
    Destroy();
}

void RoutineState::Finish() {
    // Marked first, because destroying the frame runs the destructors of its locals, and one that
    // calls Stop on this routine must find it done.
    done = true;
    Destroy();
    if (owner) owner->ForgetRoutine(this);
    owner = nullptr;
}

void RoutineState::Destroy() {
    if (handle) {
        auto h = handle;
        // Cleared before the destroy call, so that a nested Destroy finds no handle and the frame
        // is not freed twice.
        handle = {};
        h.destroy();
    }
}

void ResumeRoutine(const std::shared_ptr<RoutineState>& state) {
    if (state->done || !state->handle) return;
    state->wait = {};
    // While this is set, Stop leaves a request instead of destroying the frame that is executing;
    // the request is honoured below, once control is back.
    state->running = true;
    state->handle.resume();
    state->running = false;
    if (state->handle.done() || state->stopRequested) Finish(state);
}

void WaitAwaiter::await_suspend(std::coroutine_handle<RoutinePromise> h) noexcept {
    h.promise().state->wait = std::move(wait);
}

// The exception ends here, in the log. The coroutine then reaches its final suspend as if it had
// returned, so routines waiting on it go on.
void RoutinePromise::unhandled_exception() {
    std::string where = state && state->owner ? state->owner->Owner().Path() + " routine" : "routine";
    try {
        throw;
    } catch (const std::exception& e) {
        Log::Exception(e, where);
    } catch (...) {
        Log::UnknownException(where);
    }
}

namespace {
WaitAwaiter Make(WaitKind kind, double until = 0) {
    Wait w;
    w.kind = kind;
    w.until = until;
    w.frame = kind == WaitKind::PhysicsStep ? g_physicsSteps : Time::FrameCount();
    return WaitAwaiter{std::move(w)};
}
}  // namespace

WaitAwaiter RoutinePromise::await_transform(NextFrame) {
    return Make(WaitKind::Frame);
}
WaitAwaiter RoutinePromise::await_transform(EndOfFrame) {
    return Make(WaitKind::EndOfFrame);
}
WaitAwaiter RoutinePromise::await_transform(PhysicsStep) {
    return Make(WaitKind::PhysicsStep);
}
WaitAwaiter RoutinePromise::await_transform(EndOfPhysicsStep) {
    WaitAwaiter awaiter = Make(WaitKind::PhysicsStep);
    // During step 5 a plain PhysicsStep wait stores 5 and needs count 6; storing 4 here lets the
    // pass that closes step 5 resume the routine.
    if (g_stepOpen) --awaiter.wait.frame;
    return awaiter;
}
WaitAwaiter RoutinePromise::await_transform(Seconds s) {
    return Make(WaitKind::Seconds, Time::Now() + s.value);
}
WaitAwaiter RoutinePromise::await_transform(RealSeconds s) {
    return Make(WaitKind::RealSeconds, Time::RealSinceStartup() + s.value);
}
WaitAwaiter RoutinePromise::await_transform(WaitUntil w) {
    WaitAwaiter awaiter = Make(WaitKind::Until);
    awaiter.wait.condition = std::move(w.condition);
    return awaiter;
}
WaitAwaiter RoutinePromise::await_transform(const RoutineHandle& other) {
    WaitAwaiter awaiter = Make(WaitKind::Routine);
    awaiter.wait.awaited = other.State();
    return awaiter;
}
WaitAwaiter RoutinePromise::await_transform(Routine&& nested) {
    RoutineHandle child;
    if (state && state->owner) child = state->owner->StartRoutine(std::move(nested));
    return await_transform(child);
}

}  // namespace detail

void World::Routines::BeginPhysicsStep() {
    ++detail::g_physicsSteps;
    detail::g_stepOpen = true;
}

void World::Routines::Resume(RoutinePhase phase) {
    // Closed before the routines run, so an EndOfPhysicsStep awaited during this pass refers to
    // the next step.
    if (phase == RoutinePhase::PhysicsStep) detail::g_stepOpen = false;
    // Routines that finish may wake others waiting on them in the same pass: repeat until nothing is ready.
    bool progressed = true;
    while (progressed) {
        progressed = false;
        // A resumed routine may start others, which grows the running list; the copy keeps the
        // loop valid and holds each state alive through its turn.
        snapshot.assign(running.begin(), running.end());
        for (auto& state : snapshot) {
            if (state->done || state->running || !detail::Ready(*state, phase)) continue;
            bool waitedOnRoutine = state->wait.kind == detail::WaitKind::Routine;
            detail::ResumeRoutine(state);
            if (waitedOnRoutine) progressed = true;
        }
        std::erase_if(running, [](const auto& s) { return s->done; });
    }
    snapshot.clear();
}

void World::Routines::Clear() {
    // Taken out of the member first, so that destructors run by Destroy cannot disturb the list
    // being walked.
    auto all = std::move(running);
    running.clear();
    for (auto& state : all) {
        state->done = true;
        state->Destroy();
    }
}

Routine& Routine::operator=(Routine&& other) noexcept {
    if (this != &other) {
        if (m_handle) m_handle.destroy();
        m_handle = other.m_handle;
        other.m_handle = {};
    }
    return *this;
}

Routine::~Routine() {
    if (m_handle) m_handle.destroy();
}

bool RoutineHandle::Running() const {
    return m_state && !m_state->done;
}

void RoutineHandle::Stop() {
    if (!m_state || m_state->done) return;
    if (m_state->running) {
        m_state->stopRequested = true;
        return;
    }
    m_state->Finish();
}

void StepSequence::promise_type::unhandled_exception() {
    try {
        throw;
    } catch (const std::exception& e) {
        Log::Exception(e, "step sequence");
    } catch (...) {
        Log::UnknownException("step sequence");
    }
}

StepSequence& StepSequence::operator=(StepSequence&& other) noexcept {
    if (this != &other) {
        if (m_handle) m_handle.destroy();
        m_handle = other.m_handle;
        other.m_handle = {};
    }
    return *this;
}

StepSequence::~StepSequence() {
    if (m_handle) m_handle.destroy();
}

// With two pauses in the body, successive calls give true, true, false: the call that runs off the
// end already reports false.
bool StepSequence::Step() {
    if (!m_handle || m_handle.done()) return false;
    m_handle.resume();
    return !m_handle.done();
}
