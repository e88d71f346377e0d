#pragma once
// Toggles and the groups that keep one of them on.

#include "engine/scene/Event.h"
#include "engine/ui/Selectable.h"

class ToggleGroup;

/// A selectable that flips between on and off when tapped, shows its graphic while on and reports each change.
/// In a group, turning one on turns the others off.
class Toggle : public Selectable, public PointerClickHandler {
public:
    static void Describe(Type<Toggle>& type);
    ~Toggle() override;

    /// Shown (enabled) exactly while the toggle is on.
    Ref<Graphic> graphic;
    /// Joined while the toggle is live; change it with SetGroup.
    Ref<ToggleGroup> group;
    EventList<bool> onValueChanged;

    bool IsOn() const { return m_isOn; }
    /// Changes the value and reports it (and turns the group's others off).
    void SetIsOn(bool on);
    void SetIsOnWithoutNotify(bool on);
    void SetGroup(ToggleGroup* newGroup);

    void OnPointerClick(const PointerEventData& event) override;
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Set(bool on, bool notify);
    void ShowGraphic() const;
    void Join();
    void Leave();

    bool m_isOn = true;
    Ref<ToggleGroup> m_joined;
};

/// Keeps at most one of its toggles on; unless switching off is allowed, tapping the one that is on keeps it on.
class ToggleGroup : public Component {
public:
    static void Describe(Type<ToggleGroup>& type);

    bool allowSwitchOff = false;

    /// The toggles that are on.
    std::vector<Toggle*> ActiveToggles() const;
    void SetAllTogglesOff();

private:
    friend class Toggle;
    void Add(Toggle* toggle);
    void Remove(Toggle* toggle);
    void TurnOthersOff(Toggle* on);
    /// The toggles that belong to the group and are live.
    std::vector<Ref<Toggle>> m_toggles;
};
