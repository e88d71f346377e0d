#pragma once
// The marker on a menu widget: shown while some kind of novelty in its mask is new.

#include "engine/scene/Component.h"
#include "progression/novelty/NoveltiesSystem.h"

class NoveltyUiIndicator : public Component {
public:
    using NoveltyType = NoveltiesSystem::NoveltyType;
    static void Describe(Type<NoveltyUiIndicator>& type);

    void OnEnable() override;
    void OnDisable() override;
    NoveltyType GetType() const { return m_type; }
    /// Stores the mask and refreshes the marker.
    void SetType(NoveltyType type);
    /// The marker it shows and hides.
    SceneObject* View() const { return m_view.Get(); }

private:
    void OnStateChanged(NoveltyType type, bool state);
    void Refresh();

    NoveltyType m_type = NoveltyType::None;
    Ref<SceneObject> m_view;
    NoveltiesSystem* m_system = nullptr;
};
