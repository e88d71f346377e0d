#pragma once
// Small helpers that need the renderer, the animation or the figures: a camera's field of view set once, shader
// property identifiers, targets for animation events, and the figure-bought condition.

#include "core/helpers/ObjectAvailableCondition.h"
#include "engine/scene/Ref.h"

#include <string>

class Figure;

/// Gives the camera on its object m_targetFov (degrees) before the first frame.
class ChangeCameraFOV : public Component {
public:
    static void Describe(Type<ChangeCameraFOV>& type);
    void OnStart() override;

private:
    float m_targetFov = 80;
};

/// Identifiers of the shader properties the game sets most.
struct ShaderExt {
    static int Color();
    static int Emission();
};

/// The target of animation events: switches its object off, or plays a clip of the animation on it.
class AnimationEventUtil : public Component {
public:
    static void Describe(Type<AnimationEventUtil>& type);
    void DisableObject();
    /// Plays the named clip; an event without a text plays the default clip.
    void PlayAnim(std::string clipName);
};

/// Available while its figure is bought.
class FormAvailableCondition : public ObjectAvailableCondition {
public:
    static void Describe(Type<FormAvailableCondition>& type);
    void SetForm(Figure* form) { m_form = form; }
    bool IsAvailableCustom() const override;

private:
    Ref<Figure> m_form;
};
