#pragma once
// A headless engine for the panel tests: the fixture screens, a runner for the stacks' routines, a journal of the
// panel events and the analytics events, and fingers.

#include "TestPaths.h"
#include "core/bus/BroadcastEventManager.h"
#include "core/bus/PanelMessages.h"
#include "engine/Engine.h"
#include "engine/assets/ConfigAsset.h"
#include "engine/assets/Resources.h"
#include "engine/assets/SceneManager.h"
#include "engine/input/Input.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Type.h"
#include "engine/scene/World.h"
#include "engine/system/Preferences.h"
#include "engine/ui/RectTransform.h"
#include "game/HeadlessEngine.h"
#include "ui/panels/PanelContent.h"
#include "ui/panels/PanelLoader.h"
#include "ui/panels/links/PanelAnalyticsLink.h"
#include "ui/panels/links/TipConfigLink.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace PanelsTests {

/// A screen that counts its shows and the taps on its button, and has a state that a fresh copy starts without.
class ProbePanel : public PanelContent {
public:
    static void Describe(::Type<ProbePanel>& type) { type.Base<PanelContent>().Method("Charge", &ProbePanel::Charge); }
    void Charge() { ++charges; }
    int shows = 0;
    int charges = 0;
    int state = 0;

protected:
    void OnShow(const std::shared_ptr<PanelShowArgs>& args) override {
        PanelContent::OnShow(args);
        ++shows;
    }
};

/// A tutorial tip whose answers the test sets; it records the walk's calls.
class ScriptedTip : public ConfigAsset, public TipConfigLink {
public:
    static void Describe(::Type<ScriptedTip>& type) { type.Base<ConfigAsset>(); }
    void Init() override { ++inits; }
    void DeInit() override {}
    void Save() override { ++saves; }
    bool IsShowed() override { return showing; }
    bool IsDone() override { return done; }
    bool CanShow(const PanelShowedEvent&) override { return canShow; }
    void Show(const PanelShowedEvent&) override {
        showing = true;
        ++shown;
    }
    void ResetForOther() override { ++resets; }

    bool done = false, canShow = false, showing = false;
    int inits = 0, saves = 0, shown = 0, resets = 0;
};

/// The routines of the screen stacks run on this.
class Runner : public Component {};

/// Lines such as "start SwipeFormsPanel", "shown HUDPanel", "hidden PausePanel", and the analytics events.
class Journal : public PanelAnalyticsLink {
public:
    Journal() {
        auto& bus = BroadcastEvent::BroadcastEventManager::Instance();
        bus.Add(this, &Journal::OnStart);
        bus.Add(this, &Journal::OnShowed);
        bus.Add(this, &Journal::OnHidden);
        Attach();
    }
    ~Journal() override {
        auto& bus = BroadcastEvent::BroadcastEventManager::Instance();
        bus.Remove(this, &Journal::OnStart);
        bus.Remove(this, &Journal::OnShowed);
        bus.Remove(this, &Journal::OnHidden);
    }
    void CustomEvent(std::string_view name) override { analytics.emplace_back(name); }
    void OnStart(const PanelShowStartEvent& e) { lines.push_back("start " + PanelTypeName(e.PanelType)); }
    void OnShowed(const PanelShowedEvent& e) { lines.push_back("shown " + PanelTypeName(e.PanelType)); }
    void OnHidden(const PanelHideFinishEvent& e) { lines.push_back("hidden " + PanelTypeName(e.PanelType)); }
    /// The lines since the last call.
    std::vector<std::string> Take() { return std::exchange(lines, {}); }

    std::vector<std::string> lines;
    std::vector<std::string> analytics;
};

inline std::filesystem::path Fixtures() {
    return Tests::Root() / "tests/ui/panels/fixtures";
}
inline std::filesystem::path GameAssets() {
    return Tests::Root() / "assets";
}

inline void RegisterTestTypes() {
    static bool done = false;
    if (done) return;
    done = true;
    TypeRegistry::Register<ProbePanel>("Tests.ProbePanel");
    TypeRegistry::Register<ScriptedTip>("Tests.ScriptedTip");
}

/// The engine on the fixtures, with the game's own content searched after them; a fresh preference store; a
/// persistent runner object.
class PanelsTest : public ::testing::Test {
protected:
    void SetUp() override { Start({}); }
    void TearDown() override { Stop(); }

    void Start(DisplayOptions display, bool graphics = false) {
        m_folder = Tests::ScratchFolder("panels");
        std::filesystem::remove_all(m_folder);
        Preferences::Open(m_folder);
        EngineOptions options = Game::HeadlessOptions(Fixtures(), GameAssets());
        options.graphics = graphics;
        options.display = display;
        engine = Game::MakeHeadlessEngine(options);
        RegisterTestTypes();
        SceneObject* holder = SceneObject::Create("Runner");
        holder->MarkPersistent();
        runner = holder->AddComponent<Runner>();
        journal = std::make_unique<Journal>();
    }
    void Stop() {
        journal.reset();
        engine->world().Quit();
        Resources::Clear();
        engine.reset();
        std::filesystem::remove_all(m_folder);
    }

    void Frame(bool draw = false) { engine->RunFrame(1.0 / 50, draw); }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) Frame();
    }
    /// Long enough for any load, switch and clip of the fixtures to end.
    void Settle() { Frames(30); }

    /// A tap at the centre of an interface object, as a finger would make it.
    void Tap(const SceneObject& object) {
        Vec2 at = object.GetComponent<RectTransform>()->ScreenRect().Center();
        Input::InjectPointerDown(at);
        Frame();
        Input::InjectPointerUp(at);
        Frame();
    }

    std::unique_ptr<Engine> engine;
    Runner* runner = nullptr;
    std::unique_ptr<Journal> journal;

private:
    std::filesystem::path m_folder;
};

}  // namespace PanelsTests
