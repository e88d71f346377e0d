/*
 * Declares a list of id-keyed values in which numbers, vectors and colours share one
 * four-component field and textures have their own. Setters add or overwrite entries, and lookups
 * hand out pointers into the list.
 */
#pragma once
// Named shader values: what materials and property blocks hold.

#include "engine/math/Math.h"
#include "engine/render/Texture.h"
#include "engine/scene/Ref.h"

#include <string_view>
#include <vector>

enum class PropertyKind : uint8_t { Float, Vector, Texture };

/// A small list of property values keyed by property id; colours are vectors.
class PropertySheet {
public:
    // Both payloads are present in every entry; the kind tells which one was set last.
    struct Value {
        int id = -1;
        PropertyKind kind = PropertyKind::Float;
        Vec4 vector{0};
        Ref<Texture> texture;
    };

    void SetFloat(int id, float value);
    void SetVector(int id, const Vec4& value);
    void SetColor(int id, const Color& value) { SetVector(id, value.ToVec4()); }
    void SetTexture(int id, Texture* texture);
    // The pointer is good only until the list changes: adding an id, Remove or Clear may move or
    // destroy the entry.
    const Value* Find(int id) const;
    bool Has(int id) const { return Find(id) != nullptr; }
    float GetFloat(int id, float fallback = 0) const;
    Vec4 GetVector(int id, const Vec4& fallback = Vec4(0)) const;
    Color GetColor(int id, const Color& fallback = Color(1, 1, 1, 1)) const;
    Texture* GetTexture(int id) const;
    void Remove(int id);
    void Clear() { m_values.clear(); }
    bool Empty() const { return m_values.empty(); }
    const std::vector<Value>& Values() const { return m_values; }

private:
    Value& Slot(int id, PropertyKind kind);
    std::vector<Value> m_values;
};
