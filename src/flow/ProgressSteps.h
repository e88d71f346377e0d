#pragma once
// A step source: extra work that the loading screen runs one step per frame, reporting a progress after each.

#include <coroutine>
#include <exception>

/// A coroutine that yields progress values on a 0 to 100 scale (`co_yield 42.0f`) and does nothing until its
/// holder asks for the next one.
class ProgressSteps {
public:
    struct promise_type {
        float current = 0;
        ProgressSteps get_return_object() { return ProgressSteps(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() noexcept {}
        void unhandled_exception();
        std::suspend_always yield_value(float value) noexcept {
            current = value;
            return {};
        }
    };
    using Handle = std::coroutine_handle<promise_type>;

    ProgressSteps() = default;
    explicit ProgressSteps(Handle handle) : m_handle(handle) {}
    ProgressSteps(ProgressSteps&& other) noexcept : m_handle(other.m_handle) { other.m_handle = {}; }
    ProgressSteps& operator=(ProgressSteps&& other) noexcept;
    ProgressSteps(const ProgressSteps&) = delete;
    ~ProgressSteps();

    /// Runs to the next value; false once the source has ended (or when there is none).
    bool MoveNext();
    /// The last value yielded.
    float Current() const { return m_handle ? m_handle.promise().current : 0; }
    explicit operator bool() const { return static_cast<bool>(m_handle); }

private:
    Handle m_handle;
};
