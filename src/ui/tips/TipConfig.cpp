/*
 * Keeps the life cycle of a tip: Init loads its done mark and subscribes it to game, panel and
 * language events, Show puts it up, and InternalDone or Withdraw takes it down. While a tip is up
 * the Back key is disabled, so both ways down enable it again. DeInit saves the mark and ends the
 * subscriptions. MultiTips runs a list of tips as one, showing a single child at a time and
 * answering from the children's state.
 */
#include "ui/tips/TipConfig.h"

#include "core/bus/BroadcastEventManager.h"
#include "core/bus/PanelMessages.h"
#include "core/bus/RunMessages.h"
#include "core/localization/TextManager.h"
#include "engine/animation/Animation.h"
#include "engine/assets/Resources.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Type.h"
#include "flow/MainManager.h"
#include "progression/profile/ProfilePrefs.h"

namespace {

BroadcastEvent::BroadcastEventManager& Bus() {
    return BroadcastEvent::BroadcastEventManager::Instance();
}

// This is one plain flag on the manager, not a count, so the last call decides. Without a manager
// nothing happens.
void SetBackButtonDisabled(bool disabled) {
    if (MainManager* manager = MainManager::TryInstance()) manager->BackButtonDisabled = disabled;
}

}  // namespace

void TipConfig::Describe(::Type<TipConfig>& type) {
    type.Base<ConfigAsset>();
}

void TipConfig::Init() {
    // Only the done mark outlives a session; the shown and end-of-game flags start as false each
    // time.
    Load();
    m_isShowed = false;
    m_endSessionDetected = false;
    if (!m_subscribed) {
        Bus().Add(this, &TipConfig::OnEndGame);
        Bus().Add(this, &TipConfig::OnStartGame);
        Bus().Add(this, &TipConfig::OnPanelShowed);
        // The texts are up before the board manager starts its tips; without them there is no language to change.
        if (auto* texts = Localization::TextManager::TryInstance())
            texts->EventLanguageChanged.Add(this, &TipConfig::OnLanguageChanged);
    }
    m_subscribed = true;
}

void TipConfig::DeInit() {
    // A tip still on the screen when its manager goes (the menu reloads after a change of language) must not leave
    // the Back key switched off behind it.
    if (IsShowed()) Withdraw();
    Save();
    OnDeInit();
}

void TipConfig::OnDeInit() {
    if (m_subscribed) {
        Bus().Remove(this, &TipConfig::OnEndGame);
        Bus().Remove(this, &TipConfig::OnStartGame);
        Bus().Remove(this, &TipConfig::OnPanelShowed);
        if (auto* texts = Localization::TextManager::TryInstance())
            texts->EventLanguageChanged.Remove(this, &TipConfig::OnLanguageChanged);
    }
    m_subscribed = false;
}

// A tip that was never saved reads as not done.
void TipConfig::Load() {
    m_isDone = ProfilePrefs::PrefsExt::GetBool(GetSaveKeyPrefix() + "m_isDone", false);
}

void TipConfig::Save() {
    ProfilePrefs::PrefsExt::SetBool(GetSaveKeyPrefix() + "m_isDone", m_isDone);
}

// By default a tip may appear only after a game has ended since Init or since the last
// ResetForOther.
bool TipConfig::CanShow(const PanelShowedEvent& /*message*/) {
    return m_endSessionDetected;
}

bool TipConfig::IsDone() {
    return m_isDone;
}

void TipConfig::Show(const PanelShowedEvent& /*message*/) {
    SetBackButtonDisabled(true);
    m_isShowed = true;
    // The tip keeps its own permission, so one that is withdrawn unfinished can come back without
    // another game having to end.
    m_endSessionDetected = true;
}

void TipConfig::ResetForOther() {
    m_endSessionDetected = false;
}

void TipConfig::OnEndGame(const EndGameEventArgs& /*message*/) {
    m_endSessionDetected = true;
}

void TipConfig::OnStartGame(const StartGameEventArgs& /*message*/) {
    if (IsShowed()) Withdraw();
}

// Panels matter only to a tip on the screen. The handler called here is empty in this class and
// serves as the hook for derived tips.
void TipConfig::OnPanelShowed(const PanelShowedEvent& message) {
    if (IsShowed()) OnPanelShowedWhileShowing(message);
}

void TipConfig::OnPanelShowedWhileShowing(const PanelShowedEvent& /*message*/) {}

void TipConfig::OnLanguageChanged() {
    if (IsShowed()) Withdraw();
}

// The done mark is left alone, unlike in InternalDone, so a withdrawn tip can be shown again.
void TipConfig::Withdraw() {
    m_isShowed = false;
    SetBackButtonDisabled(false);
}

bool TipConfig::IsShowed() {
    return m_isShowed;
}

// A class MultiTips with the name Menu gives the prefix MultiTips.Menu. and the key
// MultiTips.Menu.m_isDone. Changing either name therefore loses the stored progress.
std::string TipConfig::GetSaveKeyPrefix() const {
    return std::string(ClassName()) + "." + Name() + ".";
}

void TipConfig::InternalDone() {
    // The mark is set in memory only; it reaches the preferences when Save runs, at the latest in
    // DeInit.
    m_isDone = true;
    m_isShowed = false;
    SetBackButtonDisabled(false);
}

// An empty path, a missing parent or a failed load gives null, so callers must be ready for a tip
// without a pointer.
SceneObject* TipConfig::CreatePointer(const std::string& path, SceneObject* parent) {
    if (path.empty() || !parent) return nullptr;
    auto* original = Resources::Load<SceneObject>(path);
    if (!original) return nullptr;
    return SceneObject::Instantiate(*original, parent);
}

void TipItem::Describe(::Type<TipItem>& type) {
    type.Base<Component>()
        .Field("m_animation", &TipItem::m_animation)
        .Field("m_hideAnimName", &TipItem::m_hideAnimName)
        .Method("Hide", &TipItem::Hide);
}

void TipItem::Hide() {
    if (m_animation) m_animation->Play(m_hideAnimName);
}

// Only starts the hide animation. The object and the caller's reference both remain, and a pointer
// without a TipItem is left unchanged.
void HideTipPointer(Ref<SceneObject>& pointer) {
    if (!pointer) return;
    if (auto* item = pointer->GetComponent<TipItem>()) item->Hide();
}

void MultiTips::Describe(::Type<MultiTips>& type) {
    type.Base<TipConfig>().Field("m_tips", &MultiTips::m_tips);
}

void MultiTips::Init() {
    // The group's own stored mark is cleared before the base class loads it, because whether the
    // group is done is worked out from its children in IsDone.
    ProfilePrefs::PrefsExt::SetBool(GetSaveKeyPrefix() + "m_isDone", false);
    TipConfig::Init();
    for (const Ref<TipConfig>& tip : m_tips)
        if (tip) tip->Init();
}

void MultiTips::OnDeInit() {
    // The children are shut down in the reverse of their Init order, before the group itself
    // leaves the bus.
    for (auto it = m_tips.rbegin(); it != m_tips.rend(); ++it)
        if (*it) (*it)->DeInit();
    TipConfig::OnDeInit();
}

void MultiTips::Save() {
    TipConfig::Save();
    for (auto it = m_tips.rbegin(); it != m_tips.rend(); ++it)
        if (*it) (*it)->Save();
}

// One unfinished child keeps the group open. Empty entries are skipped, and a group with no tips
// counts as done.
bool MultiTips::IsDone() {
    for (const Ref<TipConfig>& tip : m_tips)
        if (tip && !tip->IsDone()) return false;
    return true;
}

bool MultiTips::CanShow(const PanelShowedEvent& message) {
    for (const Ref<TipConfig>& tip : m_tips)
        if (tip && !tip->IsDone() && tip->CanShow(message)) return true;
    return false;
}

// Expects CanShow to have returned true for the same message, since the base call disables the
// Back key before a child is chosen. List order decides between several candidates.
void MultiTips::Show(const PanelShowedEvent& message) {
    TipConfig::Show(message);
    for (const Ref<TipConfig>& tip : m_tips) {
        if (!tip || tip->IsDone() || !tip->CanShow(message)) continue;
        tip->Show(message);
        m_curTipConfig = tip;
        // The other children lose their end-of-game flag. If A and B both wait after a run and A
        // is shown, B by default has to wait for the end of another game.
        for (const Ref<TipConfig>& other : m_tips)
            if (other && other.Get() != tip.Get()) other->ResetForOther();
        return;
    }
}

void MultiTips::ResetForOther() {
    TipConfig::ResetForOther();
    for (const Ref<TipConfig>& tip : m_tips)
        if (tip) tip->ResetForOther();
}

// The group follows its current child and not its own flag. Asking also tidies up: once the child
// is no longer shown, the reference to it is dropped.
bool MultiTips::IsShowed() {
    if (!m_curTipConfig) return false;
    if (m_curTipConfig->IsShowed()) return true;
    m_curTipConfig = {};
    return false;
}
