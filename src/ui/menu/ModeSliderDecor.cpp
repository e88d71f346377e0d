// The scenery behind a mode page: the single mode's world decors, which slide from tag to tag with the figures and
// change with the world, and the colour schemes of the worlds and the modes.

#include "engine/scene/SceneObject.h"
#include "engine/system/Time.h"
#include "figures/Figure.h"
#include "level/interactives/Chromaticity.h"
#include "progression/balance/BalanceManager.h"
#include "ui/menu/ElementSwitcher.h"
#include "ui/menu/ModeSlider.h"

#include <algorithm>

namespace {
// compare() clips the count to the text's own length, so a text shorter than the prefix does not
// match, while an empty prefix matches every text.
bool StartsWith(const std::string& text, const std::string& prefix) {
    return text.compare(0, prefix.size(), prefix) == 0;
}
}  // namespace

// The cast gives null for a world whose chromaticity is absent or of another type, as it does for
// no world, so callers must test the result.
Interactives::Chromaticity* ModeSlider::SchemeOf(WorldData* world) {
    return world ? dynamic_cast<Interactives::Chromaticity*>(world->Chromaticity()) : nullptr;
}

SceneObject* ModeSlider::DecorAt(int slot) const {
    if (slot < 0 || slot >= static_cast<int>(m_worldDecors.size())) return nullptr;
    return m_worldDecors[static_cast<size_t>(slot)].Get();
}

// Forms are matched by name, and the first match wins. The tag is one past the form's position:
// the first form gives index 0 and tag 1, the third gives 2 and 3. On failure both outputs are -1,
// whatever the caller had put in them.
bool ModeSlider::TryGetIndexes(WorldData* world, Figure* curFigure, int& index, int& tag) const {
    index = -1;
    tag = -1;
    if (!world || !curFigure) return false;
    const auto& forms = world->Forms();
    for (size_t i = 0; i < forms.size(); ++i) {
        if (forms[i]->Name() != curFigure->Name()) continue;
        index = static_cast<int>(i);
        tag = index + 1;
        return true;
    }
    return false;
}

// Returns null when the world has no decor template or the tag is out of range or empty. The decor
// becomes a sibling of the tag and takes the tag's position but the template's rotation. Storing
// it in a slot of m_worldDecors is left to the caller.
SceneObject* ModeSlider::CreateWorldDecor(WorldData& world, int atTag) {
    SceneObject* templ = BalanceManager::Instance().GetWorldDecor(world);
    if (!templ || atTag < 0 || atTag >= static_cast<int>(m_decorTags.size()) || !m_decorTags[atTag]) return nullptr;
    SceneObject& tag = *m_decorTags[static_cast<size_t>(atTag)];
    SceneObject* decor = SceneObject::Instantiate(*templ, tag.Parent());
    decor->SetPosition(tag.Position());
    decor->SetRotation(templ->Rotation());
    return decor;
}

// Brings the slots in line with the figure without animation: a decor that is already right stays,
// and the others are destroyed. A figure not found among its world's forms changes nothing.
void ModeSlider::UpdateDecor(Figure& figure) {
    BalanceManager& balance = BalanceManager::Instance();
    WorldData* world = balance.GetWorld(figure.Name());
    int index = 0, tag = 0;
    if (!TryGetIndexes(world, &figure, index, tag)) return;
    SceneObject* templ = balance.GetWorldDecor(*world);
    bool kept = false;
    for (size_t k = 0; k < m_worldDecors.size(); ++k) {
        SceneObject* decor = m_worldDecors[k].Get();
        if (!decor) continue;
        // Both the name and the slot must fit. For the second form (tag 2), the right decor in
        // slot 2 is kept, but the same decor in slot 1 is destroyed and made anew at slot 2.
        if (!templ || !StartsWith(decor->Name(), templ->Name()) || static_cast<int>(k) != tag) {
            SceneObject::Destroy(decor);
            m_worldDecors[k] = nullptr;
        } else {
            kept = true;
        }
    }
    if (kept || tag >= static_cast<int>(m_worldDecors.size())) return;
    m_worldDecors[static_cast<size_t>(tag)] = CreateWorldDecor(*world, tag);
    if (auto* scheme = SchemeOf(world)) scheme->ApplyColor();
}

// The random decor is created on the first show and only switched on after that. The single mode
// applies its world's scheme at once and returns, so the timed colour change at the end is for the
// other modes.
void ModeSlider::ShowDecor() {
    if (m_gameMode == GameMode::Random) {
        if (m_createdRandomDecor)
            m_createdRandomDecor->SetActive(true);
        else if (m_decorTemplate)
            m_createdRandomDecor = SceneObject::Instantiate(*m_decorTemplate, m_decorTemplateTag.Get());
    }
    if (m_gameMode == GameMode::Single) {
        SceneObject* current = m_modeSwitcher ? m_modeSwitcher->CurrentElement() : nullptr;
        Figure* figure = FigureOf(current);
        if (auto* scheme = figure ? SchemeOf(BalanceManager::Instance().GetWorld(figure->Name())) : nullptr)
            scheme->ApplyColor();
        for (const Ref<SceneObject>& decor : m_worldDecors) {
            if (!decor) continue;
            decor->SetActive(true);
            break;
        }
        return;
    }
    // The earlier colour routine is stopped first, or two of them would write colours in the same
    // frames.
    m_colorRoutine.Stop();
    m_colorRoutine = StartRoutine(SwitchColor(m_chromaticity.Get(), m_chromaticitySwitchTime));
}

// Hides the decor instead of destroying it, so that ShowDecor can switch the same object on again.
void ModeSlider::DisableCurDecor() {
    if (m_gameMode == GameMode::Single) {
        for (const Ref<SceneObject>& decor : m_worldDecors) {
            if (!decor) continue;
            decor->SetActive(false);
            break;
        }
    } else if (m_gameMode == GameMode::Random && m_createdRandomDecor) {
        m_createdRandomDecor->SetActive(false);
    }
}

// Within one world the same decor slides on to the next figure's tag. Between worlds the old decor
// slides out, a new one slides in and the colours change with them. Without a known next figure
// nothing moves.
void ModeSlider::StartAnimateDecor(SceneObject* curObj, SceneObject* nextObj, float switchTime, bool next) {
    if (m_worldDecors.empty()) return;
    BalanceManager& balance = BalanceManager::Instance();
    Figure* curFigure = FigureOf(curObj);
    Figure* nextFigure = nextObj ? nextObj->GetComponent<Figure>() : nullptr;
    if (!nextFigure) nextFigure = FigureOf(nextObj);
    WorldData* curWorld = curFigure ? balance.GetWorld(curFigure->Name()) : nullptr;
    WorldData* nextWorld = nextFigure ? balance.GetWorld(nextFigure->Name()) : nullptr;
    int curIndex = 0, curTag = -1, nextIndex = 0, nextTag = -1;
    // A failed lookup is allowed here: it leaves curTag at -1, for which the two helpers below
    // give null.
    TryGetIndexes(curWorld, curFigure, curIndex, curTag);
    if (!TryGetIndexes(nextWorld, nextFigure, nextIndex, nextTag)) return;
    auto tagAt = [this](int k) -> SceneObject* {
        return k >= 0 && k < static_cast<int>(m_decorTags.size()) ? m_decorTags[static_cast<size_t>(k)].Get() : nullptr;
    };
    auto slot = [this](int k) -> Ref<SceneObject>* {
        return k >= 0 && k < static_cast<int>(m_worldDecors.size()) ? &m_worldDecors[static_cast<size_t>(k)] : nullptr;
    };
    if (curWorld == nextWorld) {
        Ref<SceneObject>* from = slot(curTag);
        Ref<SceneObject>* to = slot(nextTag);
        if (!from || !to) return;
        // The source slot is emptied before the target slot is filled. If both are the same slot,
        // the other order would lose the decor.
        SceneObject* decor = from->Get();
        *from = nullptr;
        *to = decor;
        StartRoutine(AnimateTransorm(decor, tagAt(curTag), tagAt(nextTag), switchTime, false));
        return;
    }
    // The leaving decor is taken before the incoming one is stored: both figures may stand at the same tag.
    Ref<SceneObject>* from = curWorld ? slot(curTag) : nullptr;
    SceneObject* leaving = from ? from->Get() : nullptr;
    if (from) *from = nullptr;
    // The new decor starts at the enter tag but is stored under nextTag: a slot names where a
    // decor is going, not where it stands during the slide.
    int enter = GetEnterTag(next);
    SceneObject* incoming = CreateWorldDecor(*nextWorld, enter);
    if (Ref<SceneObject>* to = slot(nextTag)) *to = incoming;
    StartRoutine(AnimateTransorm(incoming, tagAt(enter), tagAt(nextTag), switchTime, false));
    m_colorRoutine.Stop();
    m_colorRoutine = StartRoutine(AnimateColors(SchemeOf(curWorld), SchemeOf(nextWorld), switchTime));
    if (!curWorld) return;
    int exit = GetExitTag(next);
    // The leaving decor keeps a slot while it slides out; DestroyDecor empties that slot at the
    // end.
    if (Ref<SceneObject>* exitSlot = slot(exit)) *exitSlot = leaving;
    StartRoutine(AnimateTransorm(leaving, tagAt(curTag), tagAt(exit), switchTime, true));
}

// Every slot that holds the decor is cleared before the object is destroyed, so none is left
// referring to it.
void ModeSlider::DestroyDecor(SceneObject* decorTransform) {
    if (!decorTransform) return;
    for (Ref<SceneObject>& decor : m_worldDecors)
        if (decor.Get() == decorTransform) decor = nullptr;
    SceneObject::Destroy(decorTransform);
}

// Tag positions are read again each frame, so the slide follows tags that move. With a switchTime
// of 0 the first pass uses 1 instead of dividing by zero, which puts the decor on its target at
// once.
Routine ModeSlider::AnimateTransorm(Ref<SceneObject> worldDecor, Ref<SceneObject> fromTag, Ref<SceneObject> toTag,
                                    float switchTime, bool destroyAtEnd) {
    if (!worldDecor || !fromTag || !toTag) co_return;
    float t = 0;
    while (t <= switchTime) {
        if (!worldDecor || !fromTag || !toTag) co_return;
        worldDecor->SetPosition(
            Math::Lerp(fromTag->Position(), toTag->Position(), switchTime > 0 ? t / switchTime : 1));
        t += Time::Delta();
        co_await NextFrame{};
    }
    if (destroyAtEnd && worldDecor) DestroyDecor(worldDecor.Get());
}

Routine ModeSlider::AnimateColors(Interactives::Chromaticity* from, Interactives::Chromaticity* to, float switchTime) {
    Ref<Interactives::Chromaticity> start = from, end = to;
    float t = 0;
    while (t <= switchTime) {
        float k = switchTime > 0 ? t / switchTime : 1;
        // The old scheme goes first and the new one, at strength k, after it, so the new one has
        // the last word in each frame. Either may be null, and the other then runs alone.
        if (start) start->ApplyColor();
        if (end) end->ApplyColor(k);
        t += Time::Delta();
        co_await NextFrame{};
    }
}

Routine ModeSlider::SwitchColor(Interactives::Chromaticity* targetChroma, float switchTime) {
    Ref<Interactives::Chromaticity> target = targetChroma;
    if (!target) co_return;
    float t = 0;
    while (t <= switchTime) {
        float k = std::clamp(switchTime > 0 ? t / switchTime : 1.0f, 0.0f, 1.0f);
        t += Time::Delta();
        if (!target) co_return;
        target->ApplyColor(k);
        co_await NextFrame{};
    }
    // The loop usually ends short of 1. With a time of 0.5 and frames of 0.2 seconds, k runs 0,
    // 0.4, 0.8, and this line supplies the full colour.
    if (target) target->ApplyColor(1);
}
