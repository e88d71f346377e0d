#pragma once
// The plain singleton base: one object of a class, made on first use and kept for the program's life.

#include <memory>

/// Gives T (which derives from it) one instance, made and set up on first use; it is never released.
template <typename T>
class Singleton {
public:
    Singleton(const Singleton&) = delete;
    Singleton& operator=(const Singleton&) = delete;
    virtual ~Singleton() = default;

    /// The one object; made through InitInstance on first use, never none.
    static T& Instance() {
        if (!s_instance) InitInstance();
        return *s_instance;
    }

    /// Makes the object when there is none. It is registered before Init runs, so Init may read Instance.
    static void InitInstance() {
        if (s_instance) return;
        s_instance = std::make_unique<T>();
        static_cast<Singleton&>(*s_instance).Init();
    }

protected:
    Singleton() = default;
    /// Set-up of the new object: subclasses subscribe or allocate here.
    virtual void Init() {}

private:
    static inline std::unique_ptr<T> s_instance;
};
