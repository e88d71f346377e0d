/*
 * Eases a stored time scale towards the global one and hands the curve's value at that point to
 * the subclass, which writes it to the camera or the object. Once the two scales lie within
 * Tolerance, nothing is written until the global one moves away again.
 */
#include "effects/changers/ChangerByTimeScale.h"

#include "engine/math/Math.h"
#include "engine/render/Camera.h"
#include "engine/scene/Type.h"
#include "engine/system/Time.h"

#include <cmath>

namespace Effects::Camera {

void ChangerByTimeScale::Describe(Type<ChangerByTimeScale>& type) {
    type.Base<Component>()
        .Field("m_byScaleChangeParams", &ChangerByTimeScale::m_byScaleChangeParams)
        .Field("m_maxApplySpeed", &ChangerByTimeScale::m_maxApplySpeed);
}

void ChangerByTimeScale::OnUpdate() {
    float scale = Time::Scale();
    if (std::fabs(m_lastApplyedScale - scale) <= Tolerance) return;
    if (m_maxApplySpeed > 0) {
        // Closes a share of the gap: from -1 towards 1, at rate 3 and a delta of 0.02, the share
        // is 0.06 and the result -0.88.
        m_lastApplyedScale = Math::Lerp(m_lastApplyedScale, scale, Time::Delta() * m_maxApplySpeed);
        // Shares of a shrinking gap would only creep closer, so the last stretch snaps and the
        // curve is read at the exact scale.
        if (std::fabs(m_lastApplyedScale - scale) < Tolerance) m_lastApplyedScale = scale;
    } else {
        m_lastApplyedScale = scale;
    }
    ApplyNewValue(m_byScaleChangeParams.Evaluate(m_lastApplyedScale));
}

void FovChangerByTimeScale::Describe(Type<FovChangerByTimeScale>& type) {
    type.Base<ChangerByTimeScale>();
}

void FovChangerByTimeScale::ApplyNewValue(float value) {
    if (!m_camera) m_camera = GetComponent<::Camera>();
    m_camera->fieldOfView = value;
}

void PosZChangerByTimeScale::Describe(Type<PosZChangerByTimeScale>& type) {
    type.Base<ChangerByTimeScale>();
}

void PosZChangerByTimeScale::ApplyNewValue(float value) {
    const Vec3& position = Owner().LocalPosition();
    Owner().SetLocalPosition(Vec3(position.x, position.y, value));
}

}  // namespace Effects::Camera
