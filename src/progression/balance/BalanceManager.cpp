/*
 * Brings up the authored balance tables and answers lookups on them. Init first refuses faulty
 * tables, then numbers the items from 1, chains figures and boosters to their predecessors, sorts
 * the heart prices and subscribes to run and game-flow events; DeInit undoes the subscriptions.
 * Figure lookups by name or number use m_sortedForms, the part of m_forms before its first empty
 * entry, so they work only after InitForms. Each start of a game resets the templates through
 * PrepareTemplates.
 */
#include "progression/balance/BalanceManager.h"

#include "core/bus/BroadcastEventManager.h"
#include "core/bus/ProgressionMessages.h"
#include "core/bus/RunMessages.h"
#include "engine/assets/Resources.h"
#include "engine/scene/Type.h"
#include "engine/system/Log.h"
#include "figures/Figure.h"
#include "figures/FigureRendering.h"
#include "progression/inventory/Inventory.h"
#include "progression/links/GameFlowLink.h"
#include "progression/profile/Profile.h"

#include <fmt/format.h>
#include <fmt/ranges.h>
#include <algorithm>

using BroadcastEvent::BroadcastEventManager;

// Declares the authored tables and the tool methods. Run-time members such as m_sortedForms, the
// world maps and the hint price override are left out.
void BalanceManager::Describe(Type<BalanceManager>& type) {
    type.Base<Component>()
        .Field("m_startLocation", &BalanceManager::m_startLocation)
        .Field("m_worlds", &BalanceManager::m_worlds)
        .Field("m_locationsMenuDecors", &BalanceManager::m_locationsMenuDecors)
        .Field("m_chromaticities", &BalanceManager::m_chromaticities)
        .Field("m_boosterConfigs", &BalanceManager::m_boosterConfigs)
        .Field("m_forms", &BalanceManager::m_forms)
        .Field("m_formConfigs", &BalanceManager::m_formConfigs)
        .Field("m_mainGateTemplate", &BalanceManager::m_mainGateTemplate)
        .Field("m_allGateConfigs", &BalanceManager::m_allGateConfigs)
        .Field("m_healthDescs", &BalanceManager::m_healthDescs)
        .Field("m_maxHealth", &BalanceManager::m_maxHealth)
        .Field("m_plasticCountForAds", &BalanceManager::m_plasticCountForAds)
        .Field("m_scoreForNextGameMultiplier", &BalanceManager::m_scoreForNextGameMultiplier)
        .Field("m_minEnabledChromaticies", &BalanceManager::m_minEnabledChromaticies)
        .Field("m_dailyBonuses", &BalanceManager::m_dailyBonuses)
        .Field("m_hintPrice", &BalanceManager::m_hintPrice)
        .Field("m_textures", &BalanceManager::m_textures)
        .Field("m_formMaterial", &BalanceManager::m_formMaterial)
        .Field("m_restoreProgressPlasticCost", &BalanceManager::m_restoreProgressPlasticCost)
        .Field("m_numberTargetFigureForRateUs", &BalanceManager::m_numberTargetFigureForRateUs)
        .Field("m_numberBuyFigureTipMinFigureForBuy", &BalanceManager::m_numberBuyFigureTipMinFigureForBuy)
        .Field("m_numberStartFigureForPossibleAds", &BalanceManager::m_numberStartFigureForPossibleAds)
        .Field("m_flowTasks", &BalanceManager::m_flowTasks)
        .Field("m_randomMainTask", &BalanceManager::m_randomMainTask)
        .Field("m_randomTaskValues", &BalanceManager::m_randomTaskValues)
        .Field("m_starsReward", &BalanceManager::m_starsReward)
        .Method("EditorSortForms", &BalanceManager::EditorSortForms)
        .Method("CheckInstances", &BalanceManager::CheckInstances)
        .Authoring()
        .Method("OnValidate", &BalanceManager::OnValidate)
        .Validation()
        .Method("TaskCreator", &BalanceManager::TaskCreator)
        .Authoring();
}

void BalanceManager::EditorSortForms() {
    // Counts the figures before the first empty entry. InitForms indexes m_formConfigs once for
    // each of them without a bounds check, so a shorter configuration table has to stop the tool
    // here, before the list is touched.
    size_t leading = 0;
    while (leading < m_forms.size() && m_forms[leading]) ++leading;
    if (m_formConfigs.size() < leading) {
        Log::Error("{} figures lead the figure list but only {} figure configurations follow them", leading,
                   m_formConfigs.size());
        return;
    }
    // For the list A, B, empty, C this yields m_sortedForms = A, B and left = C, and the list is
    // rebuilt as A, B, C without the gap. A later repeat of A or B is dropped, since it is found
    // among the sorted ones. InitForms also writes configurations, predecessors and numbers to A
    // and B, but not to C.
    InitForms();
    std::vector<Figure*> left;
    for (const Ref<Figure>& figure : m_forms)
        if (figure && std::find(m_sortedForms.begin(), m_sortedForms.end(), figure.Get()) == m_sortedForms.end())
            left.push_back(figure.Get());
    m_forms.clear();
    for (Figure* figure : m_sortedForms) m_forms.emplace_back(figure);
    for (Figure* figure : left) m_forms.emplace_back(figure);
    m_sortedForms.clear();
    if (left.empty()) return;
    Log::Warning("Some forms in list not sorted, because sequence configurated wrong!");
    Log::Warning("Next forms not in range:");
    for (Figure* figure : left) Log::Warning("\r{}", figure->Name());
}

void BalanceManager::CheckInstances() {
    for (const Ref<Figure>& figure : m_forms)
        Log::Info("{}; {}", figure ? figure->Name() : std::string("null"), figure ? "True" : "False");
}

void BalanceManager::OnValidate() {
    if (m_randomTaskValues.empty()) return;
    // Missing rewards repeat the last one: 2, 3 with four targets becomes 2, 3, 3, 3. An empty
    // table starts from 1, which also gives back() something to read. Surplus rewards are kept.
    if (m_starsReward.empty()) m_starsReward.push_back(1);
    while (m_starsReward.size() < m_randomTaskValues.size()) m_starsReward.push_back(m_starsReward.back());
}

void BalanceManager::TaskCreator() {
    m_randomTaskValues.emplace_back();
}

void BalanceManager::Init() {
    // The check comes before the base Init and before any subscription, so a refusal leaves
    // nothing to undo. All problems are joined into one error, so they can be corrected together.
    std::vector<std::string> problems = FindProblems();
    if (!problems.empty())
        throw AssetError(fmt::format("the balance tables are refused:\n{}", fmt::join(problems, "\n")));
    SingletonSceneObject::Init();
    InitLocations();
    InitForms();
    InitWorlds();
    // Numbers are table positions plus 1, so reordering a table renumbers its items. The booster
    // lookups below rely on this when they subtract 1.
    for (size_t i = 0; i < m_chromaticities.size(); ++i) m_chromaticities[i]->SetNumber(static_cast<int>(i) + 1);
    for (size_t i = 0; i < m_textures.size(); ++i) m_textures[i].SetNumber(static_cast<int>(i) + 1);
    WearFirstTexture();
    // Each booster is given the one before it in the table; the first has no predecessor and gets
    // null.
    for (size_t i = 0; i < m_boosterConfigs.size(); ++i)
        m_boosterConfigs[i].Configurate(static_cast<int>(i) + 1, i == 0 ? nullptr : m_boosterConfigs[i - 1].Booster());
    // The heart-price lookup wants the first step above the current health, which needs ascending
    // order. The stable sort keeps steps with an equal count in authored order.
    std::stable_sort(m_healthDescs.begin(), m_healthDescs.end(),
                     [](const HealthDesc& a, const HealthDesc& b) { return a.m_healthCount < b.m_healthCount; });
    BroadcastEventManager::Instance().Add(this, &BalanceManager::OnStartGameCallback);
    m_flowTasks.Init();
    // The flow is remembered so that DeInit can tell whether it is still the one subscribed to.
    // Without a flow the two game handlers are not attached, while the start message still arrives
    // through the bus.
    m_flow = GameFlowLink::Current();
    if (m_flow) {
        m_flow->EventGameInited.Add(this, &BalanceManager::OnGameInited);
        m_flow->EventBeginDeInitGame.Add(this, &BalanceManager::OnGameDeinit);
    }
}

void BalanceManager::DeInit() {
    // The stored pointer is compared before it is used: if the flow has been replaced or is gone,
    // nothing is called through the old pointer.
    if (m_flow && m_flow == GameFlowLink::Current()) {
        m_flow->EventBeginDeInitGame.Remove(this, &BalanceManager::OnGameDeinit);
        m_flow->EventGameInited.Remove(this, &BalanceManager::OnGameInited);
    }
    m_flow = nullptr;
    m_flowTasks.DeInit();
    BroadcastEventManager::Instance().Remove(this, &BalanceManager::OnStartGameCallback);
    DeInitWorlds();
    SingletonSceneObject::DeInit();
}

// Rebuilds the play order from scratch, so it can run again, as EditorSortForms does. For A, B,
// empty, C only A and B take part: A gets number 1 and no predecessor, B gets number 2 and A as
// its predecessor.
void BalanceManager::InitForms() {
    m_sortedForms.clear();
    m_sortedForms.reserve(m_forms.size());
    for (const Ref<Figure>& figure : m_forms) {
        if (!figure) break;
        m_sortedForms.push_back(figure.Get());
    }
    for (size_t i = 0; i < m_sortedForms.size(); ++i) {
        Figure* figure = m_sortedForms[i];
        figure->SetConfigs(m_formConfigs[i]);
        figure->SetPrevFigure(i == 0 ? nullptr : m_sortedForms[i - 1]);
        figure->SetNumber(static_cast<int>(i) + 1);
    }
}

void BalanceManager::WearFirstTexture() const {
    // A first launch reads no saved record, so nothing else puts a texture on before the first figure is drawn.
    // Without a display there is no picture to load and the material stays plain, which the first texture is too.
    IFormMaterial* material = FormMaterial();
    // A texture already on the material wins, so a choice applied earlier is not overwritten.
    if (!material || m_textures.empty() || material->MainTexture()) return;
    material->SetMainTexture(Resources::LoadObject(
        m_textures.front().TexturePath(), [](Object*) { return true; }, "texture", true));
}

// Reads the authored list, so an empty entry gives null just as an index outside the list does.
// The index counts from 0 while figure numbers count from 1: passing figure 3's number reads index
// 3, which is figure 4.
Figure* BalanceManager::GetNext(int index) const {
    if (index < 0 || index >= static_cast<int>(m_forms.size())) return nullptr;
    return m_forms[static_cast<size_t>(index)].Get();
}

// Answers a zero-based position, one less than the figure's number, or -1 for an unknown name. If
// names repeat, the first match wins.
int BalanceManager::GetFormIndex(const std::string& name) const {
    for (size_t i = 0; i < m_sortedForms.size(); ++i)
        if (m_sortedForms[i]->Name() == name) return static_cast<int>(i);
    return -1;
}

// Compares names rather than pointers, so another object with the same name as a listed figure
// finds its position too. Null gives -1.
int BalanceManager::GetFormIndex(const Figure* figure) const {
    return figure ? GetFormIndex(figure->Name()) : -1;
}

int BalanceManager::GetLastOpenedSingleLevel() const {
    int last = -1;
    // The scan does not stop at a locked figure: with indices 0, 1 and 3 opened the answer is 3.
    // With none opened it stays -1.
    for (size_t i = 0; i < m_sortedForms.size(); ++i)
        if (Level::IUnlockableExt::IsOpened(*m_sortedForms[i])) last = static_cast<int>(i);
    return last;
}

bool BalanceManager::GetFigureByNumberIsBought(int n) const {
    if (n <= 0) return true;
    if (n > static_cast<int>(m_sortedForms.size())) return false;
    return Level::IUnlockableExt::IsBought(*m_sortedForms[static_cast<size_t>(n - 1)]);
}

std::vector<Level::IGateConfigs*> BalanceManager::GetGateConfigs(const std::string& formName) const {
    std::vector<Level::IGateConfigs*> configs;
    for (const auto& config : m_allGateConfigs)
        if (config && config->IsSupported(formName)) configs.push_back(config.Get());
    return configs;
}

const BalanceManager::HealthDesc* BalanceManager::GetHealthDesc(int currentHealth, GameMode /*mode*/,
                                                                const std::string& /*selectedForm*/) const {
    return BaseHealthDescList::GetHealthDesc(m_healthDescs, currentHealth);
}

void BalanceManager::SetHintPriceOverride(int price) {
    // Stored before the message is posted, because GetHintPrice reads it. An override of 0 is in
    // force as a price of 0, while -1 brings back m_hintPrice and posts that.
    m_hintPriceOverride = price;
    BroadcastEventManager::Instance().Call(HintPriceChancghed(GetHintPrice()));
}

std::vector<Interactives::IChromaticity*> BalanceManager::GetAvailableForUseChromaticities() const {
    std::vector<Interactives::IChromaticity*> available;
    const Settings& settings = Profile::Instance().Settings();
    // A colour has to be both bought and enabled. The result may be empty or shorter than
    // m_minEnabledChromaticies; that minimum is not applied here.
    for (const auto& chromaticity : m_chromaticities)
        if (chromaticity && Level::IUnlockableExt::IsBought(*chromaticity.Get()) &&
            settings.IsEnabled(*chromaticity.Get()))
            available.push_back(chromaticity.Get());
    return available;
}

BoosterDesc* BalanceManager::GetBoosterLevelDesc(const Interactives::IBooster& booster) const {
    return GetBoosterLevelDesc(booster, Profile::Instance().Inventory().GetBoosterLevel(&booster));
}

BoosterDesc* BalanceManager::GetBoosterLevelDesc(const Interactives::IBooster& booster, int level) const {
    // Booster number 1 is at index 0. A number of 0 gives -1 and, like one past the table, answers
    // null, so callers have to check the result.
    int index = booster.Number() - 1;
    if (index < 0 || index >= static_cast<int>(m_boosterConfigs.size())) return nullptr;
    return m_boosterConfigs[static_cast<size_t>(index)].GetByLevel(level);
}

int BalanceManager::GetBoosterMaxLevel(const Interactives::IBooster& booster) const {
    // The highest level equals the number of upgrades, so three upgrades give 3. A booster outside
    // the table gives 0.
    int index = booster.Number() - 1;
    if (index < 0 || index >= static_cast<int>(m_boosterConfigs.size())) return 0;
    return static_cast<int>(m_boosterConfigs[static_cast<size_t>(index)].Upgrades().size());
}

void BalanceManager::OnStartGameCallback(const StartGameEventArgs& /*message*/) {
    PrepareTemplates();
}

void BalanceManager::PrepareTemplates() {
    for (const auto& config : m_allGateConfigs)
        if (config) config->PrepareTemplates();
    if (m_startLocation) m_startLocation->PrepareTemplates();
    // The start location is handled on its own above, as it is held apart from the world
    // locations. The loop below walks m_forms rather than m_sortedForms, so figures after an empty
    // entry are reset too.
    for (Level::ILocation* location : m_allLocations) location->PrepareTemplates();
    for (const Ref<Figure>& figure : m_forms)
        if (figure) figure->PrepareTemplates();
}
