#pragma once
// Routines: coroutines owned by a component. The first step runs inside StartRoutine; they wait for a frame, the
// frame's end, a physics step, seconds or another routine, and end when their object is deactivated.

#include <coroutine>
#include <functional>
#include <memory>

class Component;

namespace detail {

enum class WaitKind { None, Frame, EndOfFrame, PhysicsStep, Seconds, RealSeconds, Until, Routine };

struct RoutineState;

/// What a suspended routine waits for.
struct Wait {
    WaitKind kind = WaitKind::None;
    double until = 0;                       // game or real time to wake at
    long frame = 0;                         // frame in which the wait began
    std::function<bool()> condition;        // for Until
    std::shared_ptr<RoutineState> awaited;  // for Routine
};

struct RoutinePromise;

}  // namespace detail

/// The coroutine type of a routine. Give it to Component::StartRoutine.
class [[nodiscard]] Routine {
public:
    using promise_type = detail::RoutinePromise;
    using Handle = std::coroutine_handle<promise_type>;

    explicit Routine(Handle handle) : m_handle(handle) {}
    Routine(Routine&& other) noexcept : m_handle(other.m_handle) { other.m_handle = {}; }
    Routine& operator=(Routine&& other) noexcept;
    Routine(const Routine&) = delete;
    ~Routine();

    Handle Release() {
        Handle h = m_handle;
        m_handle = {};
        return h;
    }

private:
    Handle m_handle;
};

/// A running routine's handle: stops it, or tells whether it still runs. Empty handles do nothing.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::shared_ptr<detail::RoutineState> state) : m_state(std::move(state)) {}
    bool Running() const;
    void Stop();
    explicit operator bool() const { return Running(); }
    const std::shared_ptr<detail::RoutineState>& State() const { return m_state; }

private:
    std::shared_ptr<detail::RoutineState> m_state;
};

// Awaitables.
struct NextFrame {};
struct EndOfFrame {};
struct PhysicsStep {};
/// Resumes after the contact callbacks of the physics step in progress (the next step when none is in progress or
/// this step's routines have already run): the point at which everything a step reports has been seen.
struct EndOfPhysicsStep {};
/// Scaled game seconds: stands still at time scale 0.
struct Seconds {
    float value;
};
/// Unscaled real seconds.
struct RealSeconds {
    float value;
};
/// Resumes in the first frame in which the condition holds (checked once per frame).
struct WaitUntil {
    std::function<bool()> condition;
};

namespace detail {

struct RoutineState {
    std::coroutine_handle<RoutinePromise> handle;
    Component* owner = nullptr;
    Wait wait;
    bool done = false;
    bool running = false;  // inside a resume: stopping then only marks it
    bool stopRequested = false;
    ~RoutineState();
    void Destroy();
    /// Ends the routine: destroys its frame and leaves its owner's list.
    void Finish();
};

struct WaitAwaiter {
    Wait wait;
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<RoutinePromise> h) noexcept;
    void await_resume() const noexcept {}
};

struct RoutinePromise {
    RoutineState* state = nullptr;

    Routine get_return_object() { return Routine(std::coroutine_handle<RoutinePromise>::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() noexcept {}
    void unhandled_exception();

    WaitAwaiter await_transform(NextFrame);
    WaitAwaiter await_transform(EndOfFrame);
    WaitAwaiter await_transform(PhysicsStep);
    WaitAwaiter await_transform(EndOfPhysicsStep);
    WaitAwaiter await_transform(Seconds s);
    WaitAwaiter await_transform(RealSeconds s);
    WaitAwaiter await_transform(WaitUntil w);
    /// Waits for a routine started elsewhere.
    WaitAwaiter await_transform(const RoutineHandle& other);
    /// Starts a nested routine on the same owner and waits for it.
    WaitAwaiter await_transform(Routine&& nested);
};

}  // namespace detail

/// The second form: a coroutine that does nothing until its holder steps it. `co_yield true` pauses.
class StepSequence {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;
    struct promise_type {
        StepSequence get_return_object() { return StepSequence(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() noexcept {}
        void unhandled_exception();
        std::suspend_always yield_value(bool) noexcept { return {}; }
    };

    StepSequence() = default;
    explicit StepSequence(Handle h) : m_handle(h) {}
    StepSequence(StepSequence&& other) noexcept : m_handle(other.m_handle) { other.m_handle = {}; }
    StepSequence& operator=(StepSequence&& other) noexcept;
    ~StepSequence();

    /// Runs to the next pause. False once it has ended (or was never set).
    bool Step();
    bool Done() const { return !m_handle || m_handle.done(); }

private:
    Handle m_handle;
};
