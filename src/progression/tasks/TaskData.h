#pragma once
// One task's values: while a figure is flown, the measured value; as a saved result, the best and the one before.

#include <climits>

template <typename T>
class Type;

namespace Tasks {

/// Both values start at 2147483647, "never measured". Lower is better for every task.
class TaskData {
public:
    static constexpr int kNone = INT_MAX;
    static void Describe(Type<TaskData>& type);

    int FactValue() const { return m_factValue; }
    /// Stores only a different value.
    void SetFactValue(int value) {
        if (value != m_factValue) m_factValue = value;
    }
    int PrevValue() const { return m_prevValue; }
    void SetPrevValue(int value) { m_prevValue = value; }
    /// The previous best becomes the current one, then the best is the smaller of itself and `value`.
    void SetBestValue(int value);

private:
    int m_factValue = kNone;
    int m_prevValue = kNone;
};

}  // namespace Tasks
