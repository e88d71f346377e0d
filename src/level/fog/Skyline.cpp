/*
 * Raises the skyline child named after the current location and lowers the others by scaling their
 * height. Each frame OnUpdate asks WantedLocation for a name, keeps the last one if none is known,
 * and lets Ease move every child one step towards 1 or 0.
 */
#include "level/fog/Skyline.h"

#include "engine/math/Math.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Type.h"
#include "engine/system/Time.h"
#include "level/LevelGenerator.h"
#include "level/LevelServices.h"
#include "level/Location.h"
#include "progression/balance/BalanceManager.h"
#include "progression/balance/WorldData.h"

#include <algorithm>

namespace Level {

void Skyline::Describe(Type<Skyline>& type) {
    type.Base<Component>().Field("m_riseTime", &Skyline::m_riseTime);
}

void Skyline::OnEnable() {
    m_placed = false;
}

void Skyline::OnUpdate() {
    std::string wanted = WantedLocation();
    if (!wanted.empty()) m_shown = wanted;
    // Until a skyline has been placed, a step of 1 covers the full height in one frame. Later,
    // 0.025 s at a rise time of 2.5 s gives 0.01; the lower bound prevents division by zero.
    Ease(m_placed ? Time::UnscaledDelta() / std::max(m_riseTime, 1e-3f) : 1.0f);
    m_placed = !m_shown.empty();
}

std::string Skyline::WantedLocation() const {
    LevelGenerator* generator = LevelGenerator::Current();
    Location* location = generator ? generator->CurrentLocation() : nullptr;
    if (location && !location->IsStartLocation()) return location->Name();
    LevelPlayer* player = LevelServices::Current().Player();
    BalanceManager* balance = BalanceManager::TryInstance();
    WorldData* world = player && balance ? balance->GetWorld(player->Forma()) : nullptr;
    return world && world->Location() ? world->Location()->Name() : std::string();
}

void Skyline::Ease(float step) {
    for (size_t i = 0; i < Owner().ChildCount(); ++i) {
        SceneObject* child = Owner().Child(i);
        float target = child->Name() == m_shown ? 1.0f : 0.0f;
        // A switched-off child counts as height 0 whatever scale it still holds, so it rises from
        // the horizon.
        float height = child->ActiveSelf() ? child->LocalScale().y : 0.0f;
        // The step is cut at the target: 0.995 plus 0.01 gives 1.
        height = height < target ? std::min(target, height + step) : std::max(target, height - step);
        // A skyline flattened onto the horizon draws nothing; it is switched off instead.
        child->SetActive(height > 0);
        if (height > 0) child->SetLocalScale({1, height, 1});
    }
}

}  // namespace Level
