#pragma once
// The tutorial tip asset: its done flag saved per asset, its place in the board manager's walk, and the pacing rule
// that lets a tip show only after a run has ended.

#include "engine/assets/ConfigAsset.h"
#include "engine/scene/Component.h"
#include "ui/panels/links/TipConfigLink.h"

#include <string>
#include <vector>

class Animation;
class EndGameEventArgs;
class StartGameEventArgs;
class SceneObject;

/// The base of every tip kind. Waiting, then showing from Show (the Back key disabled), then done for good.
class TipConfig : public ConfigAsset, public TipConfigLink {
public:
    static void Describe(::Type<TipConfig>& type);

    void Init() override;
    /// Save, then OnDeInit; a tip still showing is withdrawn first.
    void DeInit() final;
    virtual void OnDeInit();
    virtual void Load();
    void Save() override;
    bool CanShow(const PanelShowedEvent& message) override;
    bool IsDone() override;
    void Show(const PanelShowedEvent& message) override;
    void ResetForOther() override;
    virtual void OnEndGame(const EndGameEventArgs& message);
    /// A run starts. A tip still showing is withdrawn: it waits again, its pointers and price cuts go and the Back
    /// key works again. Kinds that end on a run's start override it.
    virtual void OnStartGame(const StartGameEventArgs& message);
    bool IsShowed() override;
    /// A panel shows while the tip is showing. The menu's panels are made anew at each show, so a pointer put up
    /// on an earlier copy is gone: kinds put theirs up again on the new one.
    virtual void OnPanelShowedWhileShowing(const PanelShowedEvent& message);

    /// The tip's class name, ".", the asset's name, "."; the done flag is stored under this and "m_isDone".
    std::string GetSaveKeyPrefix() const;
    /// The registered name of the kind; the key prefix begins with it.
    virtual const char* ClassName() const { return "TipConfig"; }

protected:
    /// Done for good: not showing, the Back key enabled again. The flag is stored at the next Save.
    void InternalDone();
    /// Takes the tip off the screen without finishing it: it waits again. Kinds also take down their pointers and
    /// price cuts; overrides call the base last.
    virtual void Withdraw();
    /// The pointer template at `path` made under `parent`, keeping its local placement; none when missing.
    static SceneObject* CreatePointer(const std::string& path, SceneObject* parent);

    bool m_isShowed = false;
    bool m_endSessionDetected = false;
    bool m_isDone = false;

private:
    void OnLanguageChanged();
    void OnPanelShowed(const PanelShowedEvent& message);

    bool m_subscribed = false;
};

/// The component on the root of every pointer a tip puts up; it hides the pointer with a clip.
class TipItem : public Component {
public:
    static void Describe(::Type<TipItem>& type);
    void Hide();

    Ref<Animation> m_animation;
    std::string m_hideAnimName = "TipHide";
};

/// A tip that groups other tips and shows the first of them that can show; its own flag is never used.
class MultiTips : public TipConfig {
public:
    static void Describe(::Type<MultiTips>& type);

    void Init() override;
    void OnDeInit() override;
    void Save() override;
    bool IsDone() override;
    bool CanShow(const PanelShowedEvent& message) override;
    void Show(const PanelShowedEvent& message) override;
    void ResetForOther() override;
    bool IsShowed() override;
    const char* ClassName() const override { return "MultiTips"; }

    const std::vector<Ref<TipConfig>>& Tips() const { return m_tips; }

    std::vector<Ref<TipConfig>> m_tips;

private:
    Ref<TipConfig> m_curTipConfig;
};

/// Hides a pointer that still exists; a pointer already gone is skipped.
void HideTipPointer(Ref<SceneObject>& pointer);
