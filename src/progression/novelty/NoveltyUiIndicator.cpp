/*
 * Shows or hides a menu marker by asking the novelty system about its mask, when enabled, when the
 * mask is set and when a matching kind changes.
 */
#include "progression/novelty/NoveltyUiIndicator.h"

#include "core/helpers/SceneObjectExtension.h"
#include "engine/scene/Type.h"
#include "progression/links/GameFlowLink.h"

void NoveltyUiIndicator::Describe(Type<NoveltyUiIndicator>& type) {
    type.Base<Component>().Field("m_type", &NoveltyUiIndicator::m_type).Field("m_view", &NoveltyUiIndicator::m_view);
}

void NoveltyUiIndicator::OnEnable() {
    GameFlowLink* flow = GameFlowLink::Current();
    m_system = flow ? flow->NoveltiesSytem() : nullptr;
    if (m_system) m_system->EventStateChanged.Add(this, &NoveltyUiIndicator::OnStateChanged);
    // Catches up with changes that were reported while the widget was disabled.
    Refresh();
}

void NoveltyUiIndicator::OnDisable() {
    GameFlowLink* flow = GameFlowLink::Current();
    // The held pointer is used only if the flow still has the same system.
    if (m_system && flow && flow->NoveltiesSytem() == m_system)
        m_system->EventStateChanged.Remove(this, &NoveltyUiIndicator::OnStateChanged);
    m_system = nullptr;
}

void NoveltyUiIndicator::SetType(NoveltyType type) {
    m_type = type;
    Refresh();
}

void NoveltyUiIndicator::OnStateChanged(NoveltyType type, bool /*state*/) {
    // Another kind of the mask may still be new, so the whole mask decides.
    if ((static_cast<int32_t>(type) & static_cast<int32_t>(m_type)) != 0) Refresh();
}

void NoveltyUiIndicator::Refresh() {
    if (SceneObject* view = m_view.Get())
        SceneObjectExtension::TrySetActive(*view, m_system && m_system->IsNovelty(m_type));
}
