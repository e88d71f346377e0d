/*
 * Keeps a toggle's value, its graphic and its group in step. A toggle is listed in its group only
 * while enabled, and every change of value runs through Set, which checks the group's rule about
 * the last toggle on and has the others switched off. The group stores no selection of its own: it
 * works out who is on from its members each time it is asked.
 */
#include "engine/ui/Toggle.h"

#include "engine/scene/Type.h"
#include "engine/ui/Graphic.h"

#include <algorithm>

void Toggle::Describe(Type<Toggle>& type) {
    type.Base<Selectable>()
        .Property("isOn", &Toggle::IsOn, &Toggle::SetIsOnWithoutNotify)
        .Field("graphic", &Toggle::graphic)
        .Field("group", &Toggle::group)
        .Field("onValueChanged", &Toggle::onValueChanged)
        .Method("SetIsOn", &Toggle::SetIsOn);
}

Toggle::~Toggle() {
    Leave();
}

void Toggle::Join() {
    // Leaving first drops the entry in the old group, so Join can run again after `group` changes,
    // and a disabled toggle ends up in no group.
    Leave();
    ToggleGroup* g = group.Get();
    if (!g || !IsActiveAndEnabled()) return;
    m_joined = g;
    g->Add(this);
    if (m_isOn) g->TurnOthersOff(this);
}

void Toggle::Leave() {
    if (ToggleGroup* g = m_joined.Get()) g->Remove(this);
    m_joined = nullptr;
}

void Toggle::SetIsOn(bool on) {
    Set(on, true);
}

void Toggle::SetIsOnWithoutNotify(bool on) {
    Set(on, false);
}

void Toggle::Set(bool on, bool notify) {
    ToggleGroup* group = m_joined.Get();
    // The last toggle on in a group that must keep one stays on.
    if (!on && m_isOn && group && !group->allowSwitchOff) {
        auto active = group->ActiveToggles();
        if (active.size() == 1 && active.front() == this) return;
    }
    bool changed = m_isOn != on;
    // Stored before the others are told, because their own Set calls count who is on. With A on
    // and B tapped, the count is 2, so A may go off; with B not yet stored it would be 1 and A
    // would refuse.
    m_isOn = on;
    if (on && group) group->TurnOthersOff(this);
    ShowGraphic();
    if (changed && notify) onValueChanged.Invoke(on);
}

void Toggle::SetGroup(ToggleGroup* newGroup) {
    group = newGroup;
    Join();
}

void Toggle::OnPointerClick(const PointerEventData& /*event*/) {
    if (IsActiveAndEnabled() && IsInteractable()) SetIsOn(!m_isOn);
}

void Toggle::OnCreate() {
    Selectable::OnCreate();
    ShowGraphic();
}

void Toggle::OnEnable() {
    Selectable::OnEnable();
    Join();
    ShowGraphic();
}

void Toggle::OnDisable() {
    Selectable::OnDisable();
    Leave();
}

void Toggle::ShowGraphic() const {
    if (Graphic* g = graphic.Get()) g->SetEnabled(m_isOn);
}

void ToggleGroup::Describe(Type<ToggleGroup>& type) {
    type.Base<Component>()
        .Field("allowSwitchOff", &ToggleGroup::allowSwitchOff)
        .Method("SetAllTogglesOff", &ToggleGroup::SetAllTogglesOff);
}

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
    std::vector<Toggle*> on;
    for (const Ref<Toggle>& t : m_toggles)
        if (Toggle* toggle = t.Get(); toggle && toggle->IsOn()) on.push_back(toggle);
    return on;
}

void ToggleGroup::SetAllTogglesOff() {
    bool allow = allowSwitchOff;
    // Lifted for the loop, since Set would otherwise refuse to turn off the last one.
    allowSwitchOff = true;
    for (Toggle* toggle : ActiveToggles()) toggle->SetIsOn(false);
    allowSwitchOff = allow;
}

void ToggleGroup::Add(Toggle* toggle) {
    // Sweeps out empty references; the search below then keeps a toggle from being listed twice,
    // which would upset the count in Set.
    std::erase_if(m_toggles, [](const Ref<Toggle>& t) { return !t; });
    if (std::find(m_toggles.begin(), m_toggles.end(), toggle) == m_toggles.end()) m_toggles.emplace_back(toggle);
}

void ToggleGroup::Remove(Toggle* toggle) {
    std::erase_if(m_toggles, [toggle](const Ref<Toggle>& t) { return !t || t.Get() == toggle; });
}

void ToggleGroup::TurnOthersOff(Toggle* on) {
    for (Toggle* other : ActiveToggles())
        if (other != on) other->SetIsOn(false);
}
