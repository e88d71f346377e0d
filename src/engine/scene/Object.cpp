/*
 * Links an object to its references through a shared life block, created on first request and cut
 * loose by Kill when the object dies.
 */
#include "engine/scene/Object.h"

#include "engine/scene/Ref.h"
#include "engine/scene/Type.h"

#include <fmt/format.h>

Object::~Object() {
    Kill();
}

detail::LifeBlock* Object::Life() const {
    if (!m_life) {
        m_life = new detail::LifeBlock;
        m_life->target = const_cast<Object*>(this);
    }
    return m_life;
}

void Object::Kill() {
    m_dead = true;
    if (!m_life) return;
    m_life->target = nullptr;
    // With references left, the block stays, and the last Ref to let go deletes it on seeing the
    // null target.
    if (m_life->refs == 0) delete m_life;
    m_life = nullptr;
}

const TypeInfo* Object::DescribedType() const {
    return TypeRegistry::FindByRuntimeType(typeid(*this));
}

void detail::ThrowDeadReference(const char* typeName) {
    throw DeadReferenceError(fmt::format("followed a reference to a destroyed or unset {}", typeName));
}
