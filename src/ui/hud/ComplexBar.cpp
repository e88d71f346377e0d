/*
 * Spreads one fraction over a row of images and keeps it in step with the player's health or the
 * score multiplier. SetPercent is the way in: it applies the value through FactSetPercent at once,
 * or starts FillAsync, which calls FactSetPercent frame by frame from the last applied value,
 * m_curValue. The health bar is fed by the player's health event during a run and by UpdateView in
 * the menu, where a bought heart leads back to UpdateView. The multiplier bar listens on the run's
 * bus, turns each message into a fraction with PercentFor and picks the visible segment in
 * OnProgress. OnShow and OnHide pair up the subscriptions.
 */
#include "ui/hud/ComplexBar.h"

#include "core/bus/RunMessages.h"
#include "engine/animation/Animation.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/AnimationState.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Type.h"
#include "engine/system/Log.h"
#include "engine/system/Time.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"
#include "figures/Figure.h"
#include "progression/balance/BalanceManager.h"
#include "progression/inventory/Unlockable.h"
#include "progression/links/PlayerLink.h"
#include "progression/profile/Profile.h"
#include "ui/hud/RunAccess.h"
#include "ui/panels/boards/MessageBoardManager.h"
#include "ui/panels/links/AdsLink.h"
#include "ui/panels/links/AnalyticsEventLink.h"

#include <algorithm>
#include <chrono>
#include <cmath>

void ComplexBar::Describe(::Type<ComplexBar>& type) {
    // OnShow and OnHide are virtual, so calls through these member pointers reach the overrides of
    // the derived bars, which is why those don't register them again.
    type.Base<Component>()
        .Field("DontPlayEffect", &ComplexBar::DontPlayEffect)
        .Field("m_useRaltime", &ComplexBar::m_useRaltime)
        .Field("m_progressBars", &ComplexBar::m_progressBars)
        .Field("m_effects", &ComplexBar::m_effects)
        .Field("m_needFillAsync", &ComplexBar::m_needFillAsync)
        .Field("m_fillAsyncTime", &ComplexBar::m_fillAsyncTime)
        .Method("OnShow", &ComplexBar::OnShow)
        .Method("OnHide", &ComplexBar::OnHide);
}

// The immediate path reports a single step whose current and target values are equal and which is
// marked as last, so a callback such as OnProgress needs no separate case for bars without a timed
// fill.
void ComplexBar::SetPercent(float percent, ValueChanged valueChangedAction) {
    if (m_needFillAsync && Owner().ActiveInHierarchy()) {
        StartRoutine(FillAsync(percent, std::move(valueChangedAction)));
        return;
    }
    FactSetPercent(percent);
    if (valueChangedAction) valueChangedAction(percent, percent, true);
}

// Each of the n segments covers 1/n of the range, and its own fill is clamped to 0..1. With four
// segments and 0.6, the fills are 1, 1, 0.4 and 0: the third gets (0.6 - 0.5) / 0.25. An empty
// list only stores the value.
void ComplexBar::FactSetPercent(float percent) {
    const size_t n = m_progressBars.size();
    for (size_t i = 0; i < n; ++i) {
        double share = 1.0 / static_cast<double>(n);
        double v = std::clamp((percent - static_cast<double>(i) * share) / share, 0.0, 1.0);
        UiImage* segment = m_progressBars[i].Get();
        if (!segment) continue;
        float before = segment->fillAmount;
        segment->fillAmount = static_cast<float>(v);
        // The effect belongs to the moment of becoming full: a segment that was already full stays
        // quiet when the same or a higher value is applied again. There may be fewer effects than
        // segments.
        if (v == 1.0 && before < 1 && !DontPlayEffect && Owner().ActiveInHierarchy() && i < m_effects.size())
            m_effects[i].PlayEffectInPos();
    }
    m_curValue = percent;
}

void ComplexBar::StopEffects() {
    for (auto& effect : m_effects) effect.StopEffect();
}

void ComplexBar::OnShow() {
    DontPlayEffect = false;
}

void ComplexBar::OnHide() {
    StopEffects();
}

void ComplexBar::OnDisable() {
    StopEffects();
}

double ComplexBar::Now() const {
    return m_useRaltime ? Time::RealSinceStartup() : Time::Now();
}

// Moves at a constant signed rate, so the duration stays the same for any distance: from 0.2 to
// 0.8 in 1.2 seconds is 0.5 a second, and a falling bar gets a negative rate. The clamp to low and
// high stops a long frame from overshooting the target. The callback runs after FactSetPercent, so
// it can read the new fill amounts.
Routine ComplexBar::FillAsync(float percent, ValueChanged action) {
    const float from = m_curValue;
    const float to = percent;
    const float low = std::min(from, to);
    const float high = std::max(from, to);
    const float rate = (to - from) / m_fillAsyncTime;
    float cur = from;
    double last = Now();
    FactSetPercent(cur);
    if (action) action(cur, to, false);
    co_await NextFrame{};
    for (;;) {
        double now = Now();
        cur = std::clamp(cur + rate * static_cast<float>(now - last), low, high);
        last = now;
        // Close enough counts as arrived; the exact target is then applied one frame later, in the
        // only step reported as last.
        if (std::fabs(cur - to) <= 0.0001f) {
            co_await NextFrame{};
            FactSetPercent(to);
            if (action) action(to, to, true);
            co_return;
        }
        FactSetPercent(cur);
        if (action) action(cur, to, false);
        co_await NextFrame{};
    }
}

// Health bar.

void ComplexHealthBar::Describe(::Type<ComplexHealthBar>& type) {
    type.Base<ComplexBar>()
        .Field("m_buyHearthObjects", &ComplexHealthBar::m_buyHearthObjects)
        .Field("m_cantBuyHearthObjects", &ComplexHealthBar::m_cantBuyHearthObjects)
        .Field("m_hearthCostLabels", &ComplexHealthBar::m_hearthCostLabels)
        .Field("m_animation", &ComplexHealthBar::m_animation)
        .Method("OnBuyHeartClick", &ComplexHealthBar::OnBuyHeartClick);
}

void ComplexHealthBar::OnShow() {
    DontPlayEffect = false;
    // If the bar is shown again without a hide in between, the old subscription goes first, so one
    // health change is not handled twice.
    if (m_player) m_player->EventHealthChanged.Remove(this, &ComplexHealthBar::OnHealthChanged);
    m_player = RunAccess::Player();
    if (!m_player) return;
    m_player->EventHealthChanged.Add(this, &ComplexHealthBar::OnHealthChanged);
    // The health the player already has is drawn without effects; only later changes may play
    // them.
    DontPlayEffect = true;
    OnHealthChanged(m_player, m_player->CurHealth(), m_player->CurHealth());
    DontPlayEffect = false;
}

void ComplexHealthBar::OnHide() {
    StopEffects();
    if (m_player) m_player->EventHealthChanged.Remove(this, &ComplexHealthBar::OnHealthChanged);
    m_player = nullptr;
}

void ComplexHealthBar::OnHealthChanged(PlayerLink* player, float /*previous*/, float /*current*/) {
    BalanceManager* balance = BalanceManager::TryInstance();
    int maxHealth = balance ? balance->MaxHealth() : 0;
    // Health is read from the player, not from the event's arguments: 3 of 5 gives 0.6. Without a
    // balance manager or a positive maximum the bar is empty, which also avoids dividing by zero.
    float fraction = maxHealth > 0 ? player->CurHealth() / static_cast<float>(maxHealth) : 0;
    Figure* next = player->NextFigureForOpen();
    // Segment effects are muted unless there is a next figure and it is still closed.
    if (!next || Level::IUnlockableExt::IsOpened(*next)) DontPlayEffect = true;
    SetPercent(fraction);
    DontPlayEffect = false;
}

void ComplexHealthBar::UpdateView(GameMode gameMode) {
    // Remembered because the click, message and video handlers get no mode of their own and look
    // up the offer with this one.
    m_lastRefreshedGameMode = gameMode;
    Profile& profile = Profile::Instance();
    BalanceManager& balance = BalanceManager::Instance();
    int start = profile.ProfileData().GetStartHealth(gameMode);
    SetPercent(balance.MaxHealth() > 0 ? static_cast<float>(start) / static_cast<float>(balance.MaxHealth()) : 0);
    const auto* offer = balance.GetHealthDesc(start, gameMode, profile.SelectedForm());
    // The state is null when there is no animation, so each use below checks it.
    AnimationState* loop = m_animation ? m_animation->State("HealthBar") : nullptr;
    for (auto& object : m_buyHearthObjects)
        if (object) object->SetActive(offer != nullptr);
    for (auto& object : m_cantBuyHearthObjects) {
        if (!object) continue;
        object->SetActive(offer == nullptr);
        if (!offer && loop) loop->wrapMode = WrapMode::Once;
    }
    if (!offer) return;
    // The wrap mode is set before Play so that the heart animation repeats for as long as an offer
    // stands.
    if (loop) loop->wrapMode = WrapMode::Loop;
    if (m_animation) m_animation->Play();
    for (auto& label : m_hearthCostLabels)
        if (label) label->SetText(std::to_string(offer->Cost()));
}

void ComplexHealthBar::OnBuyHeartClick() {
    Profile& profile = Profile::Instance();
    BalanceManager& balance = BalanceManager::Instance();
    // Start health and offer are looked up afresh on the click, so the price charged is the
    // current one rather than the one last written to the labels.
    int start = profile.ProfileData().GetStartHealth(m_lastRefreshedGameMode);
    const auto* offer = balance.GetHealthDesc(start, m_lastRefreshedGameMode, profile.SelectedForm());
    if (!offer) return;
    Inventory& inventory = profile.Inventory();
    // Having exactly the cost is enough: 50 plastic buys a heart for 50 and leaves 0.
    if (inventory.Plastic() < offer->Cost()) {
        std::string reason = "BuyHealth." + RunAccess::ModeName(m_lastRefreshedGameMode);
        MessageBoardManager::Instance().ShowMessageNoPlasticForHealth(offer->Cost(), reason,
                                                                      [self = Ref<ComplexHealthBar>(this)](bool ok) {
                                                                          if (self) self->OnMessageClosed(ok);
                                                                      });
        return;
    }
    profile.ProfileData().SetStartHealth(profile.LastGameMode(), offer->HealthCount());
    inventory.SetPlastic(inventory.Plastic() - offer->Cost());
    UpdateView(m_lastRefreshedGameMode);
    Data data = Data::Map();
    data["GameMode"] = Data::String(RunAccess::ModeName(profile.LastGameMode()));
    data["HealthCount"] = Data::Int(offer->HealthCount());
    // Read after the deduction, so the event carries what is left: 80 plastic less a cost of 50
    // reports 30.
    data["NewPlasticValue"] = Data::Int(inventory.Plastic());
    AnalyticsEventLink::Send("BuyHeart", data);
}

void ComplexHealthBar::OnMessageClosed(bool isOkPressed) {
    if (!isOkPressed) return;
    // The time is stamped before the request, so it moves forward even if the video then fails or
    // is closed early.
    Profile::Instance().LastIntersentialShowTimeTicks = ProfileData::NowTicks();
    AdsLink::Request(
        [self = Ref<ComplexHealthBar>(this)](AdsTypes::Result result) {
            if (self) self->OnAdsResult(result);
        },
        AdsTypes::Placement::BuyHeart, AdsTypes::AdType::RewardedVideo, AdsTypes::Mode::Default);
}

void ComplexHealthBar::OnAdsResult(AdsTypes::Result result) {
    if (!AdsTypes::IsSuccess(result)) return;
    Profile& profile = Profile::Instance();
    int start = profile.ProfileData().GetStartHealth(m_lastRefreshedGameMode);
    // The offer is looked up again because time has passed since the click; if none is left,
    // nothing is granted. This path takes no plastic.
    const auto* offer =
        BalanceManager::Instance().GetHealthDesc(start, m_lastRefreshedGameMode, profile.SelectedForm());
    if (!offer) return;
    profile.ProfileData().SetStartHealth(profile.LastGameMode(), offer->HealthCount());
    UpdateView(m_lastRefreshedGameMode);
}

// Multiplier bar.

void ComplexMultiplierBar::Describe(::Type<ComplexMultiplierBar>& type) {
    type.Base<ComplexBar>();
}

// Steps sharing a multiplier split its part of the bar evenly. For the table 1, 1, 2, 2, 3 and
// count 3, the multiplier is 2, e is 3 and its run spans indexes 2 to 3, giving 1/3 + 1/(2 * 3) =
// 0.5. Counts outside the table are clamped to its ends, and any step at the last multiplier gives
// a full bar.
float ComplexMultiplierBar::PercentFor(int currentCount, const std::vector<int>& multipliers) {
    if (multipliers.empty()) return 0;
    int index = std::clamp(currentCount, 0, static_cast<int>(multipliers.size()) - 1);
    int a = multipliers[index];
    int first = multipliers.front();
    int last = multipliers.back();
    if (a == last) return 1;
    float e = static_cast<float>(last - first + 1);
    auto begin = multipliers.begin();
    int d = static_cast<int>(std::find(begin, multipliers.end(), a) - begin);
    // The reverse search gives the last index holding the same multiplier, so l - d + 1 is the
    // length of the run. This needs equal multipliers to stand next to each other.
    int l = static_cast<int>(multipliers.rend() - std::find(multipliers.rbegin(), multipliers.rend(), a)) - 1;
    return static_cast<float>(a - 1) / e + static_cast<float>(index - d) / (static_cast<float>(l - d + 1) * e);
}

void ComplexMultiplierBar::OnStart() {
    // Starting from zero through the callback also sets which segment is visible before any
    // multiplier message arrives.
    SetPercent(0, [this](float cur, float target, bool isLast) { OnProgress(cur, target, isLast); });
}

void ComplexMultiplierBar::OnShow() {
    DontPlayEffect = false;
    // The flag keeps a repeated show from adding the handler twice, and lets OnHide remove it only
    // when it was added.
    if (!m_subscribed) RunAccess::Bus().Add(this, &ComplexMultiplierBar::OnMultiplierChanged);
    m_subscribed = true;
}

void ComplexMultiplierBar::OnHide() {
    if (m_subscribed) RunAccess::Bus().Remove(this, &ComplexMultiplierBar::OnMultiplierChanged);
    m_subscribed = false;
    StopEffects();
}

void ComplexMultiplierBar::OnMultiplierChanged(const ScoreMultiplierChangedEventArg& message) {
    // A fill still running towards an older value would otherwise land after this one (a full bar after a reset).
    StopAllRoutines();
    SetPercent(PercentFor(message.CurrentCount, message.Multipliers),
               [this](float cur, float target, bool isLast) { OnProgress(cur, target, isLast); });
}

// Shows the first segment that isn't full and hides the others; when all are full, the last one
// stays. Fills of 1, 0.4 and 0 show the second, fills of 1, 1 and 1 the third.
void ComplexMultiplierBar::OnProgress(float /*cur*/, float target, bool isLast) {
    bool open = false;
    for (size_t i = 0; i < m_progressBars.size(); ++i) {
        UiImage* segment = m_progressBars[i].Get();
        if (!segment) continue;
        bool lastSegment = i + 1 == m_progressBars.size();
        bool visible;
        if (open)
            visible = false;
        else if (segment->fillAmount < 1) {
            visible = true;
            open = true;
        } else
            visible = lastSegment;
        segment->Owner().SetActive(visible);
    }
    if (isLast && !m_progressBars.empty() && m_progressBars.back() && m_progressBars.back()->Owner().ActiveSelf()) {
        StopAllRoutines();
        FactSetPercent(target);
    }
}
