#pragma once
// Buttons.

#include "engine/scene/Event.h"
#include "engine/ui/Selectable.h"

/// A selectable that calls its list when tapped.
class Button : public Selectable, public PointerClickHandler {
public:
    static void Describe(Type<Button>& type);

    EventList<> onClick;

    /// Clicks as a tap would (when interactable).
    void Click();
    void OnPointerClick(const PointerEventData& event) override;
};
