#pragma once
// Checked references: read as empty once the target is destroyed, throw when followed then.

#include "engine/scene/Object.h"

#include <stdexcept>
#include <type_traits>

/// Thrown when code follows a reference whose target has been destroyed or was never set.
class DeadReferenceError : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

namespace detail {
[[noreturn]] void ThrowDeadReference(const char* typeName);
}

template <typename T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) { Reset(target); }
    template <typename U, typename = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) {
        Reset(other.Get());
    }
    Ref(const Ref& other) { Reset(other.Get()); }
    Ref(Ref&& other) noexcept : m_life(other.m_life), m_ptr(other.m_ptr) {
        other.m_life = nullptr;
        other.m_ptr = nullptr;
    }
    Ref& operator=(const Ref& other) {
        if (this != &other) Reset(other.Get());
        return *this;
    }
    Ref& operator=(Ref&& other) noexcept {
        if (this != &other) {
            Release();
            m_life = other.m_life;
            m_ptr = other.m_ptr;
            other.m_life = nullptr;
            other.m_ptr = nullptr;
        }
        return *this;
    }
    Ref& operator=(T* target) {
        Reset(target);
        return *this;
    }
    ~Ref() { Release(); }

    /// The target, or none when it is unset or destroyed.
    T* Get() const { return (m_life && m_life->target) ? m_ptr : nullptr; }
    explicit operator bool() const { return Get() != nullptr; }
    T* operator->() const { return Checked(); }
    T& operator*() const { return *Checked(); }
    /// The target as a derived type, or empty when it is not one.
    template <typename U>
    Ref<U> As() const {
        return Ref<U>(dynamic_cast<U*>(Get()));
    }
    bool operator==(const Ref& other) const { return Get() == other.Get(); }
    bool operator==(const T* other) const { return Get() == other; }
    bool operator==(std::nullptr_t) const { return Get() == nullptr; }

private:
    T* Checked() const {
        T* target = Get();
        if (!target) detail::ThrowDeadReference(typeid(T).name());
        return target;
    }
    void Reset(T* target) {
        Release();
        if (!target || !target->Alive()) return;
        m_life = static_cast<const Object*>(target)->Life();
        ++m_life->refs;
        m_ptr = target;
    }
    void Release() {
        if (m_life && --m_life->refs == 0 && !m_life->target) delete m_life;
        m_life = nullptr;
        m_ptr = nullptr;
    }

    detail::LifeBlock* m_life = nullptr;
    T* m_ptr = nullptr;
};
