#pragma once
// Per-renderer overrides of material values, so that one shared material can draw many colours.

#include "engine/render/PropertySheet.h"

#include <string_view>

/// A value type: renderers copy it in and out (SetPropertyBlock / GetPropertyBlock).
class MaterialPropertyBlock {
public:
    void SetFloat(std::string_view name, float value);
    void SetFloat(int id, float value) { m_sheet.SetFloat(id, value); }
    void SetVector(std::string_view name, const Vec4& value);
    void SetVector(int id, const Vec4& value) { m_sheet.SetVector(id, value); }
    void SetColor(std::string_view name, const Color& value);
    void SetColor(int id, const Color& value) { m_sheet.SetColor(id, value); }
    void SetTexture(std::string_view name, Texture* texture);
    void SetTexture(int id, Texture* texture) { m_sheet.SetTexture(id, texture); }

    float GetFloat(std::string_view name) const;
    float GetFloat(int id) const { return m_sheet.GetFloat(id); }
    Vec4 GetVector(std::string_view name) const;
    Vec4 GetVector(int id) const { return m_sheet.GetVector(id); }
    /// The colour, or clear black when the block has none.
    Color GetColor(std::string_view name) const;
    Color GetColor(int id) const { return m_sheet.GetColor(id, Color(0, 0, 0, 0)); }
    Texture* GetTexture(std::string_view name) const;
    bool HasProperty(std::string_view name) const;

    bool IsEmpty() const { return m_sheet.Empty(); }
    void Clear() { m_sheet.Clear(); }
    const PropertySheet& Sheet() const { return m_sheet; }

private:
    PropertySheet m_sheet;
};
