#pragma once
// Components that set their object's local position or rotation once, before its first frame.

#include "engine/math/Math.h"
#include "engine/scene/Component.h"

/// Sets the local position to m_targetLocalPos before the first frame.
class ChangeLocalPosition : public Component {
public:
    static void Describe(Type<ChangeLocalPosition>& type);
    void OnStart() override;

private:
    Vec3 m_targetLocalPos{0};
};

/// Sets the local rotation to m_targetLocalRot before the first frame.
class ChangeLocalRotation : public Component {
public:
    static void Describe(Type<ChangeLocalRotation>& type);
    void OnStart() override;

private:
    Quat m_targetLocalRot = Math::Identity();
};
