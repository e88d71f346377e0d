/*
 * Forwards named values to a PropertySheet, turning each name into its id through
 * Shader::PropertyToID, so a value set by name can be read by id and the reverse.
 */
#include "engine/render/MaterialPropertyBlock.h"

#include "engine/render/Shader.h"

void MaterialPropertyBlock::SetFloat(std::string_view name, float value) {
    m_sheet.SetFloat(Shader::PropertyToID(name), value);
}
void MaterialPropertyBlock::SetVector(std::string_view name, const Vec4& value) {
    m_sheet.SetVector(Shader::PropertyToID(name), value);
}
void MaterialPropertyBlock::SetColor(std::string_view name, const Color& value) {
    m_sheet.SetColor(Shader::PropertyToID(name), value);
}
void MaterialPropertyBlock::SetTexture(std::string_view name, Texture* texture) {
    m_sheet.SetTexture(Shader::PropertyToID(name), texture);
}
float MaterialPropertyBlock::GetFloat(std::string_view name) const {
    return GetFloat(Shader::PropertyToID(name));
}
Vec4 MaterialPropertyBlock::GetVector(std::string_view name) const {
    return GetVector(Shader::PropertyToID(name));
}
Color MaterialPropertyBlock::GetColor(std::string_view name) const {
    // Goes through the id overload, which supplies clear black as the fallback; asking the sheet
    // directly would use the sheet's own default.
    return GetColor(Shader::PropertyToID(name));
}
Texture* MaterialPropertyBlock::GetTexture(std::string_view name) const {
    return m_sheet.GetTexture(Shader::PropertyToID(name));
}
bool MaterialPropertyBlock::HasProperty(std::string_view name) const {
    // Tells a value that was set from a getter's fallback, which may look the same.
    return m_sheet.Has(Shader::PropertyToID(name));
}
