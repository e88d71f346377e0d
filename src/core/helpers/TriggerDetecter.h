#pragma once
// Forwards its object's trigger contacts to code.

#include "engine/scene/Component.h"
#include "engine/scene/Event.h"

class Collider;

/// Raises EventTriggerEnter and EventTriggerExit with the other collider of each trigger contact.
class TriggerDetecter : public Component {
public:
    static void Describe(Type<TriggerDetecter>& type);
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    Event<Collider&> EventTriggerEnter;
    Event<Collider&> EventTriggerExit;
};
