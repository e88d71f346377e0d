#pragma once
// The base of everything a Ref can point at: scene objects, components and shared assets.

#include <cstdint>
#include <string>

class Object;
class TypeInfo;

namespace detail {

/// Outlives its object while references remain, so that a reference can tell that its target is gone.
struct LifeBlock {
    Object* target = nullptr;
    uint32_t refs = 0;
};

}  // namespace detail

class Object {
public:
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    /// The name: a scene object's own, a component's object's, an asset's file name.
    virtual const std::string& Name() const { return m_name; }
    virtual void SetName(std::string name) { m_name = std::move(name); }
    /// False once the object has been destroyed, even while its memory waits for the frame's end.
    bool Alive() const { return !m_dead; }
    /// The described type of the object, or none for types that were never registered.
    const TypeInfo* DescribedType() const;

    detail::LifeBlock* Life() const;

protected:
    Object() = default;
    /// Cuts every reference to this object; its memory is freed later by its owner.
    void Kill();

private:
    std::string m_name;
    mutable detail::LifeBlock* m_life = nullptr;
    bool m_dead = false;
};
