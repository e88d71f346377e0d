#pragma once
// The base of the conditions that decide whether an interface element is available.

#include "engine/scene/Component.h"

/// A condition on an element; each kind supplies its own test, and Invert turns the answer round.
class ObjectAvailableCondition : public Component {
public:
    static void Describe(Type<ObjectAvailableCondition>& type);

    /// The kind's own test, exclusive-or Invert.
    bool IsAvailable() const { return IsAvailableCustom() != Invert; }
    virtual bool IsAvailableCustom() const = 0;

    bool Invert = false;
};
