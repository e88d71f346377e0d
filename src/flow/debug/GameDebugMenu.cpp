/*
 * Sets up the debug overlay and carries out what its buttons ask for. Each item is a separate
 * component that registers its click methods by name in Describe and reaches the game through
 * managers looked up at the moment of the click. Where such a manager or a referenced object is
 * absent, the items mostly do nothing. Two items keep the profiler running and displayed, and
 * SwitchSubPanel is the one that remembers state between clicks: which objects it hid and how they
 * stood before.
 */
#include "flow/debug/GameDebugMenu.h"

#include "ads/AdsImplementationBase.h"
#include "ads/PexomaAds.h"
#include "ads/TrelvoAds.h"
#include "ads/mediation/TrelvoPEXOMAHelper.h"
#include "ads/promo/TrelvoPromoSdkPlugin.h"
#include "core/bus/BroadcastEventManager.h"
#include "core/bus/RunMessages.h"
#include "core/social/achievements/AchievementManager.h"
#include "core/social/leaderboards/LeaderBoardManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Type.h"
#include "engine/scene/World.h"
#include "engine/system/Log.h"
#include "engine/system/Preferences.h"
#include "engine/system/Time.h"
#include "engine/ui/Text.h"
#include "figures/Figure.h"
#include "figures/FigureStats.h"
#include "flow/MainManager.h"
#include "level/LevelServices.h"
#include "platform/DataFolder.h"
#include "platform/Device.h"
#include "platform/profiler/Profiler.h"
#include "progression/balance/BalanceManager.h"
#include "progression/inventory/Inventory.h"
#include "progression/links/PlayerLink.h"
#include "progression/profile/Profile.h"

#include <cstdio>
#include <stdexcept>

void GameDebugMenu::Describe(Type<GameDebugMenu>& type) {
    type.Base<::DebugMenu<GameDebugMenu>>()
        .Field("m_nameInputField", &GameDebugMenu::m_nameInputField)
        .Method("InitCollectStats", &GameDebugMenu::InitCollectStats);
}

void GameDebugMenu::Init() {
    // Set ahead of the base set-up, so that this already runs with the forced value. Without the
    // flag the template's own setting stays.
    if (ForceEnabled) m_enabled = true;
    DebugMenu::Init();
    if (SceneObject* field = m_nameInputField.Get()) field->SetActive(false);
}

void GameDebugMenu::InitCollectStats() {
    SceneObject* field = m_nameInputField.Get();
    if (!field) return;
    field->SetActive(true);
    std::string name = Preferences::Get().GetString("NameOfUser");
    // The device's name stands in only when no name is stored or the stored one is empty.
    if (name.empty()) name = Platform::Device().deviceName;
    if (Text* text = field->GetComponentInChildren<Text>(true)) text->SetText(name);
}

namespace DebugItems {

void AddPlastic::Describe(Type<AddPlastic>& type) {
    type.Base<Component>().Method("Add", &AddPlastic::Add);
}

void AddPlastic::Add(int count) {
    MainManager* flow = MainManager::TryInstance();
    // In a run the plastic is the run's, counted as if picked up on the track.
    if (auto* player = dynamic_cast<Level::LevelPlayer*>(flow ? flow->Player() : nullptr)) {
        player->AddPlastic(count);
        return;
    }
    // Reached when there is no flow manager, no player, or a player of another kind, since the
    // cast gives null for each. A negative count lowers the balance.
    Profile* profile = Profile::TryInstance();
    if (!profile) return;
    profile->Inventory().SetPlastic(profile->Inventory().Plastic() + count);
}

void AddScore::Describe(Type<AddScore>& type) {
    type.Base<Component>().Method("Add", &AddScore::Add);
}

// The count passed in is used only when there is no next figure to open or no current one;
// otherwise it is replaced by the computed amount. Without a player nothing happens.
void AddScore::Add(int count) {
    MainManager* flow = MainManager::TryInstance();
    PlayerLink* player = flow ? flow->Player() : nullptr;
    if (!player) return;
    Figure* current = player->Forma();
    if (Figure* next = player->NextFigureForOpen(); next && current) {
        float needed = next->StatsForOpen().m_scores;
        // A next figure with no score price of its own is measured against the score for the next
        // game multiplier instead.
        if (needed <= 0)
            if (BalanceManager* balance = BalanceManager::TryInstance()) needed = balance->ScoreForNextGameMultiplier();
        float have = player->FigureSessionStats().m_scores;
        if (Profile* profile = Profile::TryInstance()) have += profile->GetFigureStats(*current).TotalStats().m_scores;
        if (const FigureStats* restored = player->FigureRestoredSessionStats()) have += restored->m_scores;
        // What counts towards the next figure is the sum of saved, current and restored scores.
        // With 1000 needed and 300 + 150 + 50 held, the count is 499 and the total ends at 999.
        // With 1200 held it is -201, which also ends at 999.
        count = static_cast<int>(needed - have - 1);
    }
    // The run's total and the current figure's share must grow by the same amount, and both are
    // updated before the event, so listeners that read them see the new score.
    player->TotalSessionStats().m_scores += static_cast<float>(count);
    player->FigureSessionStats().m_scores += static_cast<float>(count);
    BroadcastEvent::BroadcastEventManager::Instance().Call(
        ScoreChangedEventArgs(static_cast<float>(count), 1, 0, static_cast<float>(count), 0));
}

void Crash::Describe(Type<Crash>& type) {
    type.Base<Component>().Method("OnClick", &Crash::OnClick);
}

void Crash::OnClick() {
    // Nothing here catches it, so the exception leaves through the code that called the button's
    // method.
    throw std::runtime_error("Debug crash");
}

void PlayAd::Describe(Type<PlayAd>& type) {
    type.Base<Component>()
        .Field("m_adImplementationType", &PlayAd::m_adImplementationType)
        .Field("m_adType", &PlayAd::m_adType)
        .Method("OnClick", &PlayAd::OnClick)
        .Method("OnClickLoad", &PlayAd::OnClickLoad)
        .Method("OnClickCancel", &PlayAd::OnClickCancel)
        .Method("OnClickOnShow", &PlayAd::OnClickOnShow);
}

// Null when there is no ads helper or when the type is Number, which has no implementation behind
// it. Every click method checks for that before it goes on.
AdsImplementationBase* PlayAd::GetAd() const {
    AdsHelper* ads = AdsHelper::TryInstance();
    if (!ads) return nullptr;
    if (m_adImplementationType == AdsImplementationType::Trelvo) return ads->GetAd<TrelvoAds>();
    if (m_adImplementationType == AdsImplementationType::Pexoma) return ads->GetAd<PexomaAds>();
    return nullptr;
}

void PlayAd::OnClick() {
    AdsImplementationBase* target = GetAd();
    if (!target) return;
    // Instance can be used without a check here, because GetAd returns a target only when the
    // helper exists.
    AdsHelper::Instance().ShowAd(target, AdsHelper::Bind(this, &PlayAd::OnAdsPlay), AdsHelper::Placement::Default,
                                 m_adType, AdsHelper::Mode::Default);
}

void PlayAd::OnClickLoad() {
    // Loading goes straight to the implementation, whereas OnClick goes through the helper. The
    // placement is looked up for the chosen ad type.
    if (AdsImplementationBase* target = GetAd()) target->LoadAd(target->GetPlacementId("Default", m_adType), m_adType);
}

void PlayAd::OnClickCancel() {
    if (AdsImplementationBase* target = GetAd()) target->CancelLoadingForShow();
}

// Calls the implementation's OnShowAd directly with the same placement as OnClickLoad, so
// OnAdsPlay is not bound as it is in OnClick.
void PlayAd::OnClickOnShow() {
    if (AdsImplementationBase* target = GetAd())
        target->OnShowAd(target->GetPlacementId("Default", m_adType), m_adType);
}

void PlayAd::OnAdsPlay(AdsHelper::Result result) {
    const char* kind = m_adImplementationType == AdsImplementationType::Trelvo ? "Trelvo" : "Pexoma";
    Log::Info("OnAdsPlay {}; {} with res: {}", kind, AdsHelper::ToString(m_adType), AdsHelper::ToString(result));
}

void ProfilerBinaryLog::Describe(Type<ProfilerBinaryLog>& type) {
    type.Base<Component>()
        .Field("m_text", &ProfilerBinaryLog::m_text)
        .Method("UpdateView", &ProfilerBinaryLog::UpdateView)
        .Method("OnClick", &ProfilerBinaryLog::OnClick);
}

void ProfilerBinaryLog::UpdateView() {
    if (Text* text = m_text.Get())
        text->SetText(std::string("Log ") + (Platform::Profiler::EnableBinaryLog() ? "Enabled" : "Disabled"));
}

void ProfilerBinaryLog::OnClick() {
    using Platform::Profiler;
    // The file is named before the log is switched, so that the log has its target when it goes
    // on. The same path is set again on the click that switches it off.
    const std::filesystem::path path = Platform::DataFolder() / LogFileName;
    Profiler::SetLogFile(path);
    Log::Info("Saving to {}", path.string());
    Profiler::SetEnableBinaryLog(!Profiler::EnableBinaryLog());
    // Reads the log's new state back instead of toggling the profiler separately, so the two
    // cannot drift apart even if they differed before the click.
    Profiler::SetEnabled(Profiler::EnableBinaryLog());
    UpdateView();
}

void ProfilerFrameTimes::Describe(Type<ProfilerFrameTimes>& type) {
    type.Base<Component>().Field("m_text", &ProfilerFrameTimes::m_text).Field("m_view", &ProfilerFrameTimes::m_view);
}

void ProfilerFrameTimes::OnUpdate() {
    // Comes before the checks below, so that the profiler gets its frame times even when no text
    // is assigned. Unscaled time keeps slow motion or a pause from distorting them.
    Platform::Profiler::EndFrame(Time::FrameCount(), Time::UnscaledDelta());
    Text* text = m_text.Get();
    if (!text) return;
    const Platform::Profiler::Window window = Platform::Profiler::LastWindow();
    // Stays hidden after switching on until the last window holds at least one frame, so no line
    // of zeros appears.
    const bool shown = Platform::Profiler::Enabled() && window.frames > 0;
    if (SceneObject* view = m_view.Get(); view && view->ActiveSelf() != shown) view->SetActive(shown);
    if (!shown) {
        if (!text->text.empty()) text->SetText({});
        return;
    }
    char line[80];
    // An average of 16.7 and a worst of 33.4 read "16.7 ms, worst 33.4 ms, 60 fps". The size limit
    // cuts a longer line instead of writing past the buffer.
    std::snprintf(line, sizeof line, "%.1f ms, worst %.1f ms, %.0f fps", window.averageMs, window.worstMs,
                  window.framesPerSecond);
    // The text is set only when the line differs from the one shown, so an unchanged window causes
    // no update.
    if (text->text != line) text->SetText(line);
}

void SwitchAutoPlayer::Describe(Type<SwitchAutoPlayer>& type) {
    type.Base<Component>().Method("Switch", &SwitchAutoPlayer::Switch);
}

void SwitchAutoPlayer::Switch() {
    MainManager* flow = MainManager::TryInstance();
    SceneObject* player = flow ? flow->PlayerObject() : nullptr;
    // The auto-player is looked up by its registered name, so this code needs no header of it. If
    // that type is not registered, the button does nothing.
    const TypeInfo* autoPlayer = TypeRegistry::Find("AutoPlayer");
    if (!player || !autoPlayer) return;
    std::vector<Component*> components;
    player->GetComponentsInChildren(components, true);
    for (Component* component : components)
        if (autoPlayer->isInstance && autoPlayer->isInstance(component)) {
            // Only the first matching component is toggled; the search ends there.
            component->SetEnabled(!component->Enabled());
            return;
        }
}

void SwitchSubPanel::Describe(Type<SwitchSubPanel>& type) {
    type.Base<Component>()
        .Field("m_buttonText", &SwitchSubPanel::m_buttonText)
        .Method("Switch", &SwitchSubPanel::Switch);
}

// Records the button's active siblings as the panel's content and the parent's active siblings as
// the menu above. Only then is the content hidden, since hiding it earlier would make the
// ActiveSelf test drop it. Objects inactive at this moment are in neither list, and Switch never
// touches them.
void SwitchSubPanel::OnCreate() {
    if (Text* text = m_buttonText.Get()) m_origButtonText = text->text;
    SceneObject* parent = Owner().Parent();
    SceneObject* grandParent = parent ? parent->Parent() : nullptr;
    if (parent)
        for (size_t i = 0; i < parent->ChildCount(); ++i)
            if (SceneObject* child = parent->Child(i); child != &Owner() && child->ActiveSelf())
                m_otherChilds.emplace_back(child);
    if (grandParent)
        for (size_t i = 0; i < grandParent->ChildCount(); ++i)
            if (SceneObject* child = grandParent->Child(i); child != parent && child->ActiveSelf())
                m_otherUpContents.emplace_back(child);
    // Runs parallel to m_otherUpContents by index, so both must keep the same length. The values
    // are placeholders: the panel starts closed, and opening it fills them in before closing reads
    // them.
    m_otherUpContentsStates.assign(m_otherUpContents.size(), false);
    for (Ref<SceneObject>& child : m_otherChilds)
        if (child) child->SetActive(false);
}

void SwitchSubPanel::OnDestroy() {
    m_origButtonText.clear();
    m_otherChilds.clear();
    m_otherUpContents.clear();
    m_otherUpContentsStates.clear();
}

void SwitchSubPanel::Switch() {
    if (m_otherChilds.empty() || !m_otherChilds.front()) return;
    // The first sibling stands for the whole panel: active means open. Code that shows or hides
    // that one object elsewhere would also change what the next click does.
    const bool open = m_otherChilds.front()->ActiveSelf();
    for (Ref<SceneObject>& child : m_otherChilds)
        if (child) child->SetActive(!open);
    if (open) {
        if (Text* text = m_buttonText.Get()) text->SetText(m_origButtonText);
        // Restores each object to the state it had on opening instead of showing them all. If one
        // of two was already hidden then, the saved states are true and false, and it stays
        // hidden.
        for (size_t i = 0; i < m_otherUpContents.size(); ++i)
            if (m_otherUpContents[i]) m_otherUpContents[i]->SetActive(m_otherUpContentsStates[i]);
    } else {
        if (Text* text = m_buttonText.Get()) text->SetText("Back");
        for (size_t i = 0; i < m_otherUpContents.size(); ++i)
            if (SceneObject* up = m_otherUpContents[i].Get()) {
                // The state has to be saved before the object is hidden, or closing the panel
                // would bring nothing back.
                m_otherUpContentsStates[i] = up->ActiveSelf();
                up->SetActive(false);
            }
    }
}

void PexomaDebugMenu::Describe(Type<PexomaDebugMenu>& type) {
    type.Base<Component>().Method("OnClick", &PexomaDebugMenu::OnClick);
}

void PexomaDebugMenu::OnClick() {
    // Without a bridge the click has no effect.
    if (TrelvoPEXOMAHelper* bridge = TrelvoPEXOMAHelper::Instance.Get()) bridge->StartDebugging();
}

void SocialScreens::Describe(Type<SocialScreens>& type) {
    type.Base<Component>()
        .Method("ShowAchievements", &SocialScreens::ShowAchievements)
        .Method("ShowLeaderboards", &SocialScreens::ShowLeaderboards);
}

void SocialScreens::ShowAchievements() {
    if (auto* achievements = Social::Achievements::AchievementManager::TryInstance()) achievements->Show(nullptr);
}

void SocialScreens::ShowLeaderboards() {
    if (auto* boards = Social::LeaderBoards::LeaderBoardManager::TryInstance()) boards->Show(nullptr);
}

void PromoSdkTests::Describe(Type<PromoSdkTests>& type) {
    type.Base<Component>().Field("m_template", &PromoSdkTests::m_template).Method("Switch", &PromoSdkTests::Switch);
}

void PromoSdkTests::Switch() {
    // An open panel is recognised by its object name, not by a kept pointer. The template's copy
    // must therefore carry that name, or a second click would add another copy instead of closing
    // the first.
    if (SceneObject* open = World::Get().FindObject(TrelvoPromoSdkPlugin::Receiver)) {
        SceneObject::Destroy(open);
        return;
    }
    SceneObject* templ = m_template.Get();
    if (!templ) return;
    SceneObject* panel = SceneObject::Instantiate(*templ);
    // The copy is marked only if it was made and is still alive.
    if (panel && panel->Alive()) panel->MarkPersistent();
}

}  // namespace DebugItems
