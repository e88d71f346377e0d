/*
 * Moves a float or vector property of a material from its value at construction to a target. Each
 * Lerp call mixes from that captured start, not from the last value set, so calls may come in any
 * order of k; the result is written if the material still exists.
 */
#include "level/MaterialPropertyLerp.h"

#include "engine/render/Material.h"
#include "engine/render/Shader.h"

namespace Level {

template <typename T>
MaterialPropertyLerp<T>::MaterialPropertyLerp(Material* material, std::string_view name, const T& target)
    : Mat(material), PropId(Shader::PropertyToID(name)), TargetValue(target) {}

// The constructor's body is visible in this source file alone, so both value types in use are
// instantiated here.
template class MaterialPropertyLerp<float>;
template class MaterialPropertyLerp<Vec4>;

MaterialFloatLerp::MaterialFloatLerp(Material* material, std::string_view name, float target)
    : MaterialPropertyLerp<float>(material, name, target) {
    // Read here because GetCurValue is still pure virtual while the base constructor runs.
    StartValue = Value = GetCurValue();
}

void MaterialFloatLerp::Lerp(float k) {
    Value = Math::Lerp(StartValue, TargetValue, k);
    if (Material* material = Mat.Get()) material->SetFloat(PropId, Value);
}

float MaterialFloatLerp::GetCurValue() const {
    Material* material = Mat.Get();
    return material ? material->GetFloat(PropId) : 0.0f;
}

MaterialVector4Lerp::MaterialVector4Lerp(Material* material, std::string_view name, const Vec4& target)
    : MaterialPropertyLerp<Vec4>(material, name, target) {
    StartValue = Value = GetCurValue();
}

void MaterialVector4Lerp::Lerp(float k) {
    // A k of 1.2 counts as 1, so the vector does not overshoot.
    float t = Math::Clamp01(k);
    Value = StartValue + (TargetValue - StartValue) * t;
    if (Material* material = Mat.Get()) material->SetVector(PropId, Value);
}

Vec4 MaterialVector4Lerp::GetCurValue() const {
    Material* material = Mat.Get();
    return material ? material->GetVector(PropId) : Vec4(0);
}

}  // namespace Level
