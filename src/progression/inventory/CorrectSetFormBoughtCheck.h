#pragma once
// Shows or hides its object by whether the correct-orientation hint is bought for the coming run.

#include "engine/scene/Component.h"

class CorrectSetFormBoughtEvent;

/// Shown exactly when the hint's state differs from m_invertActivation.
class CorrectSetFormBoughtCheck : public Component {
public:
    static void Describe(Type<CorrectSetFormBoughtCheck>& type);
    void OnCreate() override;
    void OnDestroy() override;

private:
    void OnChanged(const CorrectSetFormBoughtEvent& message);
    void Show(bool bought);

    bool m_invertActivation = false;
};
