#pragma once
// Checks that document assumptions in the code. They run only in builds with assertions (those without NDEBUG);
// in the shipped game every check is empty.

#include <cmath>
#include <functional>
#include <stdexcept>
#include <string_view>

namespace Core::Utils {

/// Thrown by a failed check while Assert::raiseExceptions is set.
class AssertionException : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

class Assert {
public:
#ifdef NDEBUG
    static constexpr bool Enabled = false;
#else
    static constexpr bool Enabled = true;
#endif
    /// Absolute difference allowed by the float checks when none is given.
    static constexpr float kDefaultTolerance = 0.00001f;

    /// Whether a failed check throws AssertionException (true) or only logs an error (false, the default).
    static inline bool raiseExceptions = false;

    static void IsTrue(bool condition, std::string_view message = {}) {
        if constexpr (Enabled)
            if (!condition) Fail("Value was false, expected true.", message);
    }
    static void IsFalse(bool condition, std::string_view message = {}) {
        if constexpr (Enabled)
            if (condition) Fail("Value was true, expected false.", message);
    }

    static void AreApproximatelyEqual(float expected, float actual, std::string_view message = {}) {
        AreApproximatelyEqual(expected, actual, kDefaultTolerance, message);
    }
    static void AreApproximatelyEqual(float expected, float actual, float tolerance, std::string_view message = {}) {
        if constexpr (Enabled)
            if (!(std::fabs(actual - expected) <= tolerance)) Fail("Values are not close enough.", message);
    }
    static void AreNotApproximatelyEqual(float expected, float actual, std::string_view message = {}) {
        AreNotApproximatelyEqual(expected, actual, kDefaultTolerance, message);
    }
    static void AreNotApproximatelyEqual(float expected, float actual, float tolerance, std::string_view message = {}) {
        if constexpr (Enabled)
            if (std::fabs(actual - expected) <= tolerance) Fail("Values are too close.", message);
    }

    /// Two values of one type, compared by `equal` (the type's own equality by default; identity for objects).
    template <typename T, typename Equal = std::equal_to<T>>
    static void AreEqual(const T& expected, const T& actual, std::string_view message = {}, Equal equal = {}) {
        if constexpr (Enabled)
            if (!equal(expected, actual)) Fail("Values are not equal.", message);
    }
    template <typename T, typename Equal = std::equal_to<T>>
    static void AreNotEqual(const T& expected, const T& actual, std::string_view message = {}, Equal equal = {}) {
        if constexpr (Enabled)
            if (equal(expected, actual)) Fail("Values are equal.", message);
    }

    /// For pointers, checked references and callbacks: anything that compares with nullptr.
    template <typename T>
    static void IsNull(const T& value, std::string_view message = {}) {
        if constexpr (Enabled)
            if (!(value == nullptr)) Fail("Value was not null.", message);
    }
    template <typename T>
    static void IsNotNull(const T& value, std::string_view message = {}) {
        if constexpr (Enabled)
            if (value == nullptr) Fail("Value was null.", message);
    }

private:
    static void Fail(std::string_view what, std::string_view message);
};

}  // namespace Core::Utils
