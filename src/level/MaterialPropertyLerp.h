#pragma once
// Blends of one material property from the value it had when the blend was made towards a target.

#include "engine/math/Math.h"
#include "engine/scene/Ref.h"

#include <string_view>
#include <variant>

class Material;

namespace Level {

/// A blend that sets its property to the mix at k (0 = the start value, 1 = the target).
class BaseMaterialPropertyLerp {
public:
    virtual ~BaseMaterialPropertyLerp() = default;
    virtual void Lerp(float k) = 0;
    /// The last value set.
    virtual std::variant<float, Vec4> GetValue() const = 0;
};

/// The blend of a property of type T; the start value is read once, when it is made.
template <typename T>
class MaterialPropertyLerp : public BaseMaterialPropertyLerp {
public:
    std::variant<float, Vec4> GetValue() const override { return Value; }
    virtual T GetCurValue() const = 0;

    Ref<Material> Mat;
    int PropId = -1;
    T StartValue{};
    T TargetValue{};
    T Value{};

protected:
    MaterialPropertyLerp(Material* material, std::string_view name, const T& target);
};

class MaterialFloatLerp final : public MaterialPropertyLerp<float> {
public:
    MaterialFloatLerp(Material* material, std::string_view name, float target);
    void Lerp(float k) override;
    float GetCurValue() const override;
};

class MaterialVector4Lerp final : public MaterialPropertyLerp<Vec4> {
public:
    MaterialVector4Lerp(Material* material, std::string_view name, const Vec4& target);
    void Lerp(float k) override;
    Vec4 GetCurValue() const override;
};

}  // namespace Level
