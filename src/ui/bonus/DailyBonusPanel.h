#pragma once
// The daily-bonus screen: the row of daily rewards with the days of the streak marked; today's reward is paid when
// the screen closes. And the part of the menu that opens it while a bonus is due.

#include "effects/configs/EffectConfig.h"
#include "engine/scene/Routine.h"
#include "ui/panels/PanelContent.h"

#include <string>
#include <vector>

class DailyBonusElement;
class PanelShowedEvent;
class Text;
class UiImage;

/// Builds one element per reward row when it is created; its take button plays the effect and closes it.
class DailyBonusPanel : public PanelContent {
public:
    static void Describe(::Type<DailyBonusPanel>& type);
    void OnCreate() override;

    /// The take-reward button: the screen stops answering taps, today's effect plays, and the screen closes
    /// m_backAfterEffectTime seconds later.
    void PlayEffectAndBack();
    const std::vector<Ref<DailyBonusElement>>& Elements() const { return m_createdElements; }

protected:
    /// Pays today's reward (once per due bonus), cancels a pending close, then hides.
    void OnHide() override;

    Ref<DailyBonusElement> m_prototype;
    float m_backAfterEffectTime = 1;  // seconds
    std::vector<Ref<DailyBonusElement>> m_createdElements;

private:
    RoutineHandle m_delayedBack;
};

/// One day's reward.
class DailyBonusElement : public Component {
public:
    static void Describe(::Type<DailyBonusElement>& type);
    void Init(int day, int plastic, bool marked, bool current);
    void PlayEffect();

    bool IsCurrent = false;
    Ref<Text> m_numberOfDayText;
    Ref<Text> m_plasticBonusText;
    std::string m_plasticBonusTextId = "PlasticDailyBonusWithValue";
    Ref<SceneObject> m_markedObject;
    Ref<UiImage> m_currentImage;
    Ref<UiImage> m_notCurrentImage;
    Effects::Configs::EffectConfig m_giveBonusEffect;
};

/// Opens the daily-bonus screen over the menu's first screens while a bonus is due and no tip is showing.
class DailyBonusOpener : public Component {
public:
    static void Describe(::Type<DailyBonusOpener>& type);
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnPanelShowed(const PanelShowedEvent& message);
    bool m_subscribed = false;
};
