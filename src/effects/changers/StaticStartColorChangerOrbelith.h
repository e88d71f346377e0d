#pragma once
// Forces the start colour of particle systems from one colour shared by all of them.

#include "engine/math/Math.h"
#include "engine/scene/Component.h"

#include <optional>

class ParticleSystem;
template <typename T>
class Type;

/// While the shared colour has a value, its particle system starts every particle in that colour; without a value
/// it changes nothing.
class StaticStartColorChangerOrbelith : public Component {
public:
    static void Describe(Type<StaticStartColorChangerOrbelith>& type);

    /// One colour for every instance of the class; none at start.
    static inline std::optional<Color> TargetStartColor;

    void OnCreate() override;
    void OnUpdate() override;

private:
    void Apply();

    Ref<ParticleSystem> m_particles;
};
