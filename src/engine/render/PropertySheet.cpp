/*
 * Stores values in a flat list searched linearly by id. The setters share one find-or-append step,
 * which keeps each id unique, and the getters return a fallback or null when the id is absent.
 */
#include "engine/render/PropertySheet.h"

#include "engine/render/Texture.h"

#include <algorithm>

PropertySheet::Value& PropertySheet::Slot(int id, PropertyKind kind) {
    for (Value& v : m_values)
        if (v.id == id) {
            // Reusing an entry changes its kind but not the other payload: a texture set over a
            // float leaves the old number in the vector.
            v.kind = kind;
            return v;
        }
    Value& v = m_values.emplace_back();
    v.id = id;
    v.kind = kind;
    return v;
}

void PropertySheet::SetFloat(int id, float value) {
    Slot(id, PropertyKind::Float).vector = Vec4(value, 0, 0, 0);
}
void PropertySheet::SetVector(int id, const Vec4& value) {
    Slot(id, PropertyKind::Vector).vector = value;
}
void PropertySheet::SetTexture(int id, Texture* texture) {
    Slot(id, PropertyKind::Texture).texture = texture;
}

const PropertySheet::Value* PropertySheet::Find(int id) const {
    for (const Value& v : m_values)
        if (v.id == id) return &v;
    return nullptr;
}

float PropertySheet::GetFloat(int id, float fallback) const {
    const Value* v = Find(id);
    // The kind is not checked: a stored vector (3, 4, 5, 6) reads as 3, and an entry that only
    // ever held a texture reads as 0, not the fallback.
    return v ? v->vector.x : fallback;
}

Vec4 PropertySheet::GetVector(int id, const Vec4& fallback) const {
    const Value* v = Find(id);
    return v ? v->vector : fallback;
}

Color PropertySheet::GetColor(int id, const Color& fallback) const {
    const Value* v = Find(id);
    return v ? Color(v->vector.x, v->vector.y, v->vector.z, v->vector.w) : fallback;
}

Texture* PropertySheet::GetTexture(int id) const {
    const Value* v = Find(id);
    return v ? v->texture.Get() : nullptr;
}

void PropertySheet::Remove(int id) {
    std::erase_if(m_values, [id](const Value& v) { return v.id == id; });
}
