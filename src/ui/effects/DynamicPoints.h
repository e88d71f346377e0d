#pragma once
// A flying point of the heads-up display: a small interface object that flies from where it was made to where its
// target was, and fades on the way.

#include "engine/math/Math.h"
#include "engine/scene/Component.h"

#include <vector>

class Graphic;

/// On the root of every flying-point template. Its owner takes it from a pool, calls SetTarget and then Tick once a
/// frame until IsDone, and puts it back. SetTarget sets every field a flight uses, so a pooled point flies again
/// as if new, at full opacity.
class DynamicPoints : public Component {
public:
    static void Describe(::Type<DynamicPoints>& type);

    /// Flies from the point's world position to `target`'s world position now; the target is not followed.
    void SetTarget(SceneObject* target);
    /// Advances the flight by the frame's scaled time.
    void Tick();

    bool IsDone = false;
    /// The template this object was made from: its pool key, set by the owner that made it.
    Ref<SceneObject> Template;

private:
    void MoveTo(const Vec3& world);
    void SetAlpha(float alpha);

    float m_lifeTime = 3;            // seconds from start to target
    float m_pauseBeforeFade = 0.5f;  // seconds before the fade begins

    std::vector<Ref<Graphic>> m_allGraphic;
    float m_time = 0;
    Ref<SceneObject> m_target;
    Vec3 m_startPosition{0};
    Vec3 m_endPosition{0};
    bool m_isFadeStarted = false;
    /// Real time at the start of the fade: it runs on unscaled time.
    double m_fadeStart = 0;
};
