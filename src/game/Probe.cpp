#include "game/Probe.h"

#include "core/localization/TextManager.h"
#include "effects/EffectManager.h"
#include "engine/scene/FieldTraits.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"
#include "figures/Figure.h"
#include "figures/FigureCubeAnimParams.h"
#include "figures/FigureRendering.h"
#include "flow/LoadingScreen.h"
#include "flow/MainManager.h"
#include "platform/screens/FullScreenActivity.h"
#include "player/Player.h"
#include "progression/balance/BalanceManager.h"
#include "progression/inventory/Inventory.h"
#include "progression/novelty/NoveltyUiIndicator.h"
#include "progression/profile/Profile.h"
#include "progression/profile/Settings.h"
#include "ui/panels/PanelContent.h"
#include "ui/panels/PanelLoader.h"
#include "ui/panels/UIManager.h"
#include "ui/panels/boards/MessageBoardManager.h"
#include "ui/tips/TipConfig.h"

#include <algorithm>
#include <cmath>
#include <functional>

namespace Game {

namespace {

std::string ModeName(MainManager::GameMode mode) {
    for (const auto& [name, value] : EnumNames<MainManager::GameMode>::values)
        if (value == static_cast<int64_t>(mode)) return name;
    return std::to_string(static_cast<int>(mode));
}

/// The texts a player can see now: live, non-empty, and not faded out by their colour or a group above them.
Data VisibleTexts() {
    Data texts = Data::List();
    std::function<void(SceneObject&, float)> visit = [&](SceneObject& object, float alpha) {
        if (!object.ActiveInHierarchy()) return;
        if (auto* group = object.GetComponent<CanvasGroup>()) alpha *= group->alpha;
        if (alpha <= 0.01f) return;
        if (auto* text = object.GetComponent<Text>())
            if (text->Enabled() && !text->text.empty() && text->color.a * alpha > 0.01f)
                texts.Push(Data::String(text->text));
        for (size_t i = 0; i < object.ChildCount(); ++i) visit(*object.Child(i), alpha);
    };
    for (SceneObject* root : World::Get().LiveRoots()) visit(*root, 1.0f);
    return texts;
}

/// The widgets whose novelty marker shows, by name.
Data ShownNoveltyMarks() {
    Data names = Data::List();
    std::function<void(SceneObject&)> visit = [&](SceneObject& object) {
        if (!object.ActiveInHierarchy()) return;
        if (auto* mark = object.GetComponent<NoveltyUiIndicator>();
            mark && mark->View() && mark->View()->ActiveInHierarchy())
            names.Push(Data::String(object.Name()));
        for (size_t i = 0; i < object.ChildCount(); ++i) visit(*object.Child(i));
    };
    for (SceneObject* root : World::Get().LiveRoots()) visit(*root);
    return names;
}

/// How many tip pointers show a hand now: live pointers whose drawn part has not been hidden by their clip.
int VisiblePointers() {
    int count = 0;
    std::function<void(SceneObject&)> visit = [&](SceneObject& object) {
        if (!object.ActiveInHierarchy()) return;
        if (object.GetComponent<TipItem>()) {
            for (size_t i = 0; i < object.ChildCount(); ++i)
                if (object.Child(i)->ActiveInHierarchy()) {
                    ++count;
                    break;
                }
            return;
        }
        for (size_t i = 0; i < object.ChildCount(); ++i) visit(*object.Child(i));
    };
    for (SceneObject* root : World::Get().LiveRoots()) visit(*root);
    return count;
}

Data TappableButtons() {
    Data buttons = Data::List();
    for (const EventSystem::Tappable& tappable : EventSystem::Tappables()) buttons.Push(Data::String(tappable.name));
    return buttons;
}

/// Whether music or sound effects are off although the player's settings have them on: what a video leaves behind
/// when its result never gives the sound back.
bool SoundHeldOff() {
    Profile* profile = Profile::TryInstance();
    Effects::EffectManager* effects = Effects::EffectManager::TryInstance();
    if (!profile || !effects) return false;
    const bool music = effects->IsEffectsState(Effects::EffectType::Music);
    const bool sounds = effects->IsEffectsState(Effects::EffectType::Sound);
    return (profile->Settings().MusicEnabled() && !music) || (profile->Settings().SoundsEnabled() && !sounds);
}

/// The phone's own screen over the game ("video", "promotion"...), the sound a video may hold off ("muted"), and the
/// saved plastic balance.
void ServicesState(Data& state) {
    Platform::FullScreenActivity* activity = Platform::FullScreenActivity::Current();
    state["activity"] = Data::String(activity ? activity->Name() : "none");
    Data texts = Data::List();
    if (activity)
        for (const std::string& text : activity->Texts()) texts.Push(Data::String(text));
    state["activitytexts"] = std::move(texts);
    state["muted"] = Data::Bool(SoundHeldOff());
    Profile* profile = Profile::TryInstance();
    state["plastic"] = profile ? Data::Int(profile->Inventory().Plastic()) : Data::Null();
}

/// What the player owns and has chosen, as the saved profile holds it: the last bought figure, location and colour
/// scheme by number, the colour schemes switched off, the booster levels summed, the textures bought and the one
/// selected, the location chosen for random runs, the hint bought for the next run, the hearts a single run starts
/// with, the language, the daily-bonus rows collected, and the tutorial tips done.
void InventoryState(Data& state) {
    Profile* profile = Profile::TryInstance();
    if (!profile) return;
    Inventory& items = profile->Inventory();
    ProfileData& data = profile->ProfileData();
    int levels = 0;
    for (int level : items.BoosterLevels()) levels += level;
    state["figuresbought"] = Data::Int(items.Figures().LastBoughtNumber());
    state["locationsbought"] = Data::Int(items.Locations().LastBoughtNumber());
    state["colorsbought"] = Data::Int(items.Colors().LastBoughtNumber());
    state["colorsoff"] = Data::Int(static_cast<int64_t>(profile->Settings().DisabledColorNames().size()));
    state["boosterlevels"] = Data::Int(levels);
    state["texturesbought"] = Data::Int(static_cast<int64_t>(items.Textures().BoughtNumbers().size()));
    state["texture"] = Data::Int(data.SelectedFormTexture());
    state["chosenlocation"] = Data::Int(data.SelectedLocation());
    state["hint"] = Data::Bool(items.CheckCorrectSetFormBought());
    state["starthealth"] = Data::Int(data.GetStartHealth(MainManager::GameMode::Single));
    state["bonusrows"] = Data::Int(data.DailyBonusMarkedCount());
    if (auto* texts = Localization::TextManager::TryInstance())
        state["language"] = Data::String(LanguageNames::ToString(texts->CurrentLanguage()));
    if (auto* boards = MessageBoardManager::TryInstance()) {
        int done = 0;
        for (const auto& tip : boards->Tips()) done += tip && tip->IsDone() ? 1 : 0;
        state["tipsdone"] = Data::Int(done);
    }
}

/// The run as the player flies it: figure, gates judged and struck, score, health, target speed along the track,
/// death and continues; all none outside a run.
void RunState(Data& state) {
    MainManager* flow = MainManager::TryInstance();
    SceneObject* object = flow ? flow->PlayerObject() : nullptr;
    Player* player = object ? object->GetComponent<Player>() : nullptr;
    for (const char* key :
         {"figure", "gates", "hits", "inrow", "score", "health", "speed", "x", "dead", "dying", "resurrects"})
        state[key] = Data::Null();
    if (!player) return;
    state["figure"] = player->Forma() ? Data::String(player->Forma()->Name()) : Data::Null();
    if (Figure* figure = player->Forma()) {
        // The figure's orientation as whole degrees about x, y and z, each in [0, 360): "0 270 0".
        const Vec3 euler = Math::ToEuler(figure->Owner().Rotation());
        std::string turn;
        for (int axis = 0; axis < 3; ++axis)
            turn += (axis ? " " : "") + std::to_string(static_cast<long>(std::lround(euler[axis])) % 360);
        state["turn"] = Data::String(turn);
    }
    state["gates"] = Data::Int(player->GatePassCount());
    state["hits"] = Data::Int(player->GateHitCount());
    state["inrow"] = Data::Int(player->GatePassInRow());
    state["score"] = Data::Float(player->TotalSessionStats().m_scores);
    state["health"] = Data::Float(player->CurHealth());
    state["speed"] = Data::Float(player->TargetMoveSpeedX());
    state["x"] = Data::Float(player->Position().x);
    state["dead"] = Data::Bool(player->IsDead());
    state["dying"] = Data::Float(player->DeadProgress());
    state["resurrects"] = Data::Int(player->ResurectCount());
}

/// The flown figure as the player sees it: its number, whether its own mesh shows, the animation cubes flying
/// around it, and the texture every figure wears.
void FigureState(Data& state) {
    state["figure_number"] = Data::Null();
    state["figure_shown"] = Data::Null();
    MainManager* flow = MainManager::TryInstance();
    SceneObject* object = flow ? flow->PlayerObject() : nullptr;
    Player* player = object ? object->GetComponent<Player>() : nullptr;
    if (Figure* figure = player ? player->Forma() : nullptr) {
        state["figure_number"] = Data::Int(figure->Number());
        IFigureRenderer* renderer = figure->Renderer();
        state["figure_shown"] = Data::Bool(renderer && renderer->Visible());
    }
    // The figures share their animation assets; each asset's cubes are counted once.
    int64_t cubes = 0;
    BalanceManager* tables = BalanceManager::TryInstance();
    std::vector<FigureCubeAnimParams*> counted;
    for (const Figure* figure : tables ? tables->Figures() : std::vector<Figure*>{})
        for (FigureCubeAnimParams* params :
             {figure->ResurectParams(), figure->EndDeadParams(), figure->ExplodeParams()})
            if (params && std::find(counted.begin(), counted.end(), params) == counted.end()) {
                counted.push_back(params);
                for (const Ref<SceneObject>& cube : params->Cubes()) cubes += cube && cube->ActiveInHierarchy();
            }
    state["figure_cubes"] = Data::Int(cubes);
    IFormMaterial* material = tables ? tables->FormMaterial() : nullptr;
    Object* texture = material ? material->MainTexture() : nullptr;
    state["figure_texture"] = texture ? Data::String(texture->Name()) : Data::Null();
}

/// The saved record's view of runs: the score of a run not yet stored, the total score stored over all modes, and
/// what the last stored run added.
void ProgressState(Data& state) {
    Profile* profile = Profile::TryInstance();
    if (!profile) {
        for (const char* key :
             {"unstored_score", "unstored_plastic", "stored_score", "last_added_score", "last_added_plastic"})
            state[key] = Data::Null();
        return;
    }
    state["unstored_score"] = Data::Float(profile->CurStats().m_scores);
    state["unstored_plastic"] = Data::Int(profile->CurStats().m_plastic);
    float stored = 0;
    for (int mode = 0; mode < static_cast<int>(MainManager::GameMode::Multiplayer); ++mode)
        stored += profile->GetModeStats(static_cast<MainManager::GameMode>(mode)).TotalStats().m_scores;
    state["stored_score"] = Data::Float(stored);
    state["last_added_score"] = Data::Float(profile->ProfileData().LastAddedStats().TotalStats().m_scores);
    state["last_added_plastic"] = Data::Int(profile->ProfileData().LastAddedStats().TotalStats().m_plastic);
}

}  // namespace

Data TopPanel() {
    MainManager* flow = MainManager::TryInstance();
    UIManager* ui = flow ? flow->UiManager() : nullptr;
    if (!ui) return Data::Null();
    PanelLoader* top = nullptr;
    for (const Ref<PanelLoader>& loader : ui->Loaders()) {
        if (!loader) continue;
        PanelStack* stack = ui->StackOf(*loader);
        const PanelStack::LoaderWithArgs* entry = stack ? stack->Top() : nullptr;
        if (entry && entry->Loader.Get() == loader.Get() && (loader->IsLoadingForShow() || loader->IsContentActive()))
            top = loader.Get();
    }
    return top ? Data::String(PanelTypeName(top->Type())) : Data::Null();
}

Data Probe() {
    Data state = Data::Map();
    World& world = World::Get();
    state["scene"] = Data::String(world.ActiveScene().Name());
    LoadingScreen* loading = LoadingScreen::TryInstance();
    state["loading"] = Data::Bool(loading && loading->IsLoading());
    if (MainManager* flow = MainManager::TryInstance()) {
        state["mode"] = Data::String(ModeName(flow->CurrentGameMode()));
        bool inGame = flow->CurrentGameState() == MainManager::GameState::Game;
        state["gamestate"] = Data::String(inGame ? "Game" : "MainMenu");
    } else {
        state["mode"] = Data::Null();
        state["gamestate"] = Data::Null();
    }
    state["panel"] = TopPanel();
    state["objects"] = Data::Int(static_cast<int64_t>(world.CountObjects()));
    state["buttons"] = TappableButtons();
    state["texts"] = VisibleTexts();
    state["pointers"] = Data::Int(VisiblePointers());
    state["newmarks"] = ShownNoveltyMarks();
    state["autoplay"] = Data::Bool(AutoplayOn());
    ServicesState(state);
    InventoryState(state);
    RunState(state);
    FigureState(state);
    ProgressState(state);
    TrackState(state);
    PlaceGateState(state);
    return state;
}

}  // namespace Game
