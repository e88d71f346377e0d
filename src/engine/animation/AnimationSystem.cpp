#include "engine/animation/AnimationSystem.h"

#include "engine/system/Log.h"
#include "engine/system/Time.h"

#include <vector>

namespace {

// Live components in the order they went live. Held here rather than by a system, so that components go live
// whether or not an engine runs.
std::vector<AnimatedComponent*>& LiveComponents() {
    static std::vector<AnimatedComponent*> live;
    return live;
}

void Forget(AnimatedComponent* component) {
    std::erase(LiveComponents(), component);
}

}  // namespace

AnimatedComponent::~AnimatedComponent() {
    Forget(this);
}

void AnimatedComponent::OnLiveChanged(bool live) {
    if (live == m_animating) return;
    m_animating = live;
    if (live)
        LiveComponents().push_back(this);
    else
        Forget(this);
}

void AnimationSystem::OnAnimate(float dt) {
    auto& live = LiveComponents();
    std::vector<Ref<AnimatedComponent>> snapshot(live.begin(), live.end());
    for (const Ref<AnimatedComponent>& ref : snapshot) {
        AnimatedComponent* component = ref.Get();
        // One that an earlier one's events switched off waits.
        if (!component || !component->m_animating) continue;
        try {
            component->Animate(component->m_unscaledTime ? Time::UnscaledDelta() : dt);
        } catch (const std::exception& e) {
            Log::Exception(e, component->Owner().Path() + ".Animate");
        }
    }
}
