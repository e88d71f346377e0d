/*
 * Holds the rules for the record that is saved as one document: its defaults, its upkeep around
 * reading and writing, and access that copes with out-of-range numbers. BeforeWrite and AfterRead
 * bracket the JSON step and move the launch time between the working field and the stored one.
 * Accessors by mode test IsStoredMode before they touch a list, so a bad number gets a default or
 * a throwaway entry. Nothing here saves; changes reach the store when the owner next writes the
 * record.
 */
#include "progression/profile/ProfileData.h"

#include "core/bus/BroadcastEventManager.h"
#include "core/bus/ProgressionMessages.h"
#include "engine/assets/Resources.h"
#include "engine/scene/Type.h"
#include "engine/system/Log.h"
#include "engine/system/Preferences.h"
#include "engine/system/Time.h"
#include "figures/Figure.h"
#include "figures/FigureRendering.h"
#include "progression/balance/BalanceManager.h"
#include "progression/records/ListGrowth.h"
#include "progression/records/RecordTraits.h"

#include <algorithm>

using BroadcastEvent::BroadcastEventManager;

namespace {
/// Ticks from 0001-01-01 to 1970-01-01.
constexpr int64_t kUnixEpochTicks = 621355968000000000;
constexpr int kStoredModes = static_cast<int>(MainManagerTypes::GameMode::Number);
}  // namespace

void ProfileData::Describe(Type<ProfileData>& type) {
    // The strings name the members in the document, so renaming one cuts it off from values
    // already saved. m_lastGameLaunchTime and the two detached entries are not listed and so are
    // not stored.
    type.Field("m_version", &ProfileData::m_version)
        .Field("m_gameMultiplier", &ProfileData::m_gameMultiplier)
        .Field("m_settings", &ProfileData::m_settings)
        .Field("m_inventory", &ProfileData::m_inventory)
        .Field("m_curStats", &ProfileData::m_curStats)
        .Field("m_lastAddedStats", &ProfileData::m_lastAddedStats)
        .Field("m_lastAddedStatsMode", &ProfileData::m_lastAddedStatsMode)
        .Field("m_lastAddedStatsFormName", &ProfileData::m_lastAddedStatsFormName)
        .Field("m_figureStats", &ProfileData::m_figureStats)
        .Field("m_modesStats", &ProfileData::m_modesStats)
        .Field("m_selectedForm", &ProfileData::m_selectedForm)
        .Field("m_selectedFormTexture", &ProfileData::m_selectedFormTexture)
        .Field("m_startHealth", &ProfileData::m_startHealth)
        .Field("m_gameMusicPlayed", &ProfileData::m_gameMusicPlayed)
        .Field("m_gameLaunchesCount", &ProfileData::m_gameLaunchesCount)
        .Field("m_inGameSessionLaunches", &ProfileData::m_inGameSessionLaunches)
        .Field("m_lastShowedInGameSessionLaunches", &ProfileData::m_lastShowedInGameSessionLaunches)
        .Field("m_lastGameLaunchTimeTicks", &ProfileData::m_lastGameLaunchTimeTicks)
        .Field("m_nextLoadingSpriteIndex", &ProfileData::m_nextLoadingSpriteIndex)
        .Field("m_lastSingleStats", &ProfileData::m_lastSingleStats)
        .Field("m_lastSingleTaskDatas", &ProfileData::m_lastSingleTaskDatas)
        .Field("m_dailyBonusMarkedCount", &ProfileData::m_dailyBonusMarkedCount)
        .Field("m_lastGameMode", &ProfileData::m_lastGameMode)
        .Field("m_describedModes", &ProfileData::m_describedModes)
        .Field("m_lastSavedScoresRank", &ProfileData::m_lastSavedScoresRank)
        .Field("m_gameModeFormGameEndDeads", &ProfileData::m_gameModeFormGameEndDeads)
        .Field("m_isRandomTipShowed", &ProfileData::m_isRandomTipShowed)
        .Field("m_isColorTipShowed", &ProfileData::m_isColorTipShowed)
        .Field("m_isLocationTipShowed", &ProfileData::m_isLocationTipShowed)
        .Field("m_buyFigureTipDone", &ProfileData::m_buyFigureTipDone)
        .Field("m_selectedLocation", &ProfileData::m_selectedLocation)
        .Field("m_flowTaskData", &ProfileData::m_flowTaskData)
        .Field("m_randomTaskCompleted", &ProfileData::m_randomTaskCompleted)
        .Field("m_starsCount", &ProfileData::m_starsCount)
        .Field("m_singleStarsCount", &ProfileData::m_singleStarsCount)
        .Field("m_randomStarsCount", &ProfileData::m_randomStarsCount)
        .Field("m_taskStarsOpened", &ProfileData::m_taskStarsOpened)
        .Field("m_rateUsShowedForForm", &ProfileData::m_rateUsShowedForForm)
        .Field("m_firstDeadDetected", &ProfileData::m_firstDeadDetected)
        .Method("EditorDecOneDay", &ProfileData::EditorDecOneDay)
        .AuthoringRecords(
            [](ProfileData& data, const RecordVisitor& visit) { visit(TypeOf<Inventory>(), &data.m_inventory); });
}

ProfileData::ProfileData() {
    // Entries are added in mode order because the index in both lists is the mode's number;
    // operator[] and the health accessors rely on that.
    for (int mode = 0; mode < 4; ++mode) {
        m_modesStats.emplace_back(static_cast<GameMode>(mode));
        m_startHealth.emplace_back(static_cast<GameMode>(mode));
    }
}

void ProfileData::BeforeWrite() {
    // The stored field is a copy made at write time. GameLaunched and EditorDecOneDay change only
    // m_lastGameLaunchTime, so without this line the document would keep an outdated launch.
    m_lastGameLaunchTimeTicks = m_lastGameLaunchTime;
}

bool ProfileData::AfterRead() {
    ApplySelectedTexture();
    m_lastGameLaunchTime = m_lastGameLaunchTimeTicks;
    if (m_figureStats.empty())
        for (const Figure* figure : BalanceManager::Instance().Figures()) m_figureStats.emplace_back(figure->Number());
    return CheckVersions();
}

bool ProfileData::CheckVersions() {
    // A new record starts at 3, so its first reading raises it to 4 and returns true, which makes
    // Profile::Load save. The next reading finds 4 and returns false.
    if (m_version > 3) return false;
    m_version = Version;
    return true;
}

bool ProfileData::IsStoredMode(GameMode mode) {
    int value = static_cast<int>(mode);
    return value >= 0 && value < kStoredModes;
}

ProfileData::ModeStatsData& ProfileData::operator[](GameMode mode) {
    if (!IsStoredMode(mode)) {
        // Reset on each such call, so values written for an invalid mode don't last. These calls
        // share one entry: a second call wipes what a reference from the first one shows.
        m_detachedModeStats = ModeStatsData(mode);
        return m_detachedModeStats;
    }
    return ProfileLists::CheckIfExistsFunc(m_modesStats, static_cast<int>(mode),
                                           [](int index) { return ModeStatsData(static_cast<GameMode>(index)); });
}

ProfileData::FigureStatsData& ProfileData::operator[](const Figure& figure) {
    // Searched by number, because entries are appended on demand and their position need not match
    // the table. Appending to a deque leaves references to the other entries valid.
    for (FigureStatsData& entry : m_figureStats)
        if (entry.FigureNumber() == figure.Number()) return entry;
    return m_figureStats.emplace_back(figure.Number());
}

void ProfileData::SetLastAddedStats(const BaseStatsData& added, GameMode mode, const std::string& formName) {
    m_lastAddedStats = added;
    m_lastAddedStatsMode = mode;
    m_lastAddedStatsFormName = formName;
}

const std::string& ProfileData::SelectedForm() {
    const auto& figures = BalanceManager::Instance().Figures();
    bool known = std::any_of(figures.begin(), figures.end(),
                             [this](const Figure* figure) { return figure->Name() == m_selectedForm; });
    if (!known && !figures.empty()) m_selectedForm = figures.front()->Name();
    return m_selectedForm;
}

int ProfileData::SelectedFormTexture() {
    const auto& textures = BalanceManager::Instance().Textures();
    bool known = std::any_of(textures.begin(), textures.end(), [this](const BalanceManager::TextureDesc& texture) {
        // Zero and negative numbers count as no choice, even if a texture carried such a number.
        // With textures 1, 2 and 3 a stored 7 becomes 1; with no textures it becomes 0.
        return m_selectedFormTexture > 0 && texture.Number() == m_selectedFormTexture;
    });
    if (!known) m_selectedFormTexture = textures.empty() ? 0 : textures.front().Number();
    return m_selectedFormTexture;
}

void ProfileData::SetSelectedFormTexture(int number) {
    if (number == m_selectedFormTexture) return;
    // Stored first, since ApplySelectedTexture reads the number back through SelectedFormTexture,
    // which may replace an unknown one by the first texture's. Listeners are told last, after the
    // material step.
    m_selectedFormTexture = number;
    ApplySelectedTexture();
    BroadcastEventManager::Instance().Call(TextureSelectedEventArg());
}

void ProfileData::ApplySelectedTexture() {
    BalanceManager& tables = BalanceManager::Instance();
    IFormMaterial* material = tables.FormMaterial();
    if (!material) return;
    // The texture taken off stays loaded: the texture slots show the same asset as their icon, and an unloaded
    // asset is freed for every holder. There are a handful of small textures.
    int number = SelectedFormTexture();
    for (const BalanceManager::TextureDesc& texture : tables.Textures()) {
        if (texture.Number() != number) continue;
        Object* loaded = Resources::LoadObject(
            texture.TexturePath(), [](Object*) { return true; }, "texture", false);
        material->SetMainTexture(loaded);
        return;
    }
    // Reached only with an empty texture table: otherwise SelectedFormTexture returns a number
    // that one of the entries has.
    material->SetMainTexture(nullptr);
}

int ProfileData::SelectedLocation() const {
    int count = static_cast<int>(BalanceManager::Instance().Locations().size());
    // The upper bound is included because numbers start at 1: with 5 locations, 5 is valid and 6
    // reads as 0. The stored number stays untouched.
    return m_selectedLocation >= 0 && m_selectedLocation <= count ? m_selectedLocation : 0;
}

ProfileData::GameMode ProfileData::LastGameMode() const {
    return IsStoredMode(m_lastGameMode) ? m_lastGameMode : GameMode::Single;
}

void ProfileData::SetGameMusicPlayed(int count) {
    if (m_gameMusicPlayed != kMaxInt) m_gameMusicPlayed = count;
}

int64_t ProfileData::NowTicks() {
    // One millisecond is 10,000 ticks of 100 ns, so one second after the start of 1970 gives
    // kUnixEpochTicks plus 10,000,000.
    return Time::UtcMilliseconds() * 10000 + kUnixEpochTicks;
}

void ProfileData::GameLaunched() {
    DetectDailyBonuses();
    ++m_gameLaunchesCount;
    m_lastGameLaunchTime = NowTicks();
}

void ProfileData::EditorDecOneDay() {
    if (m_lastGameLaunchTime == 0) {
        Log::Info("Not specifed time");
        return;
    }
    // Lowers the day number seen by DetectDailyBonuses by exactly 1. Used once after a launch
    // today it makes the bonus due; used twice it leaves a gap of 2, which breaks the streak.
    m_lastGameLaunchTime -= kTicksPerDay;
}

void ProfileData::DetectDailyBonuses() {
    NeedMarkDailyBonus = false;
    // Whole UTC days are compared, not elapsed hours: launches at 23:50 and 00:10 UTC are one day
    // apart and make a bonus due.
    int64_t today = NowTicks() / kTicksPerDay;
    int64_t lastDay = m_lastGameLaunchTime / kTicksPerDay;
    // A second launch on the same day leaves the streak as it is and grants nothing more.
    if (today == lastDay) return;
    if (today - lastDay >= 2) {
        // The streak is lost and this launch pays nothing. A launch on the following day turns -1
        // into 0, the first row. A record with no launch yet has day 0 and comes through here as
        // well.
        m_dailyBonusMarkedCount = -1;
        return;
    }
    NeedMarkDailyBonus = true;
    if (m_dailyBonusMarkedCount < 0) m_dailyBonusMarkedCount = 0;
}

void ProfileData::MarkDailyBonus() {
    if (!NeedMarkDailyBonus) return;
    NeedMarkDailyBonus = false;
    const auto& rows = BalanceManager::Instance().DailyBonuses();
    if (rows.empty() || m_dailyBonusMarkedCount < 0) return;
    int last = static_cast<int>(rows.size()) - 1;
    // The last row repeats. With 3 rows the count runs 0, 1, 2 and stays at 2; a stored 6 would
    // also pay row 2.
    int row = std::min(m_dailyBonusMarkedCount, last);
    m_inventory.SetPlastic(m_inventory.Plastic() + rows[static_cast<size_t>(row)].BonusPlastic());
    m_dailyBonusMarkedCount = row < last ? row + 1 : last;
}

int ProfileData::GetStartHealth(GameMode mode) {
    if (!IsStoredMode(mode)) return ModeHealth().m_startHealth;
    const int stored = ProfileLists::CheckIfExistsFunc(m_startHealth, static_cast<int>(mode), [](int index) {
                           return ModeHealth(static_cast<GameMode>(index));
                       }).m_startHealth;
    // A dead run ends below zero; saves written before the store clamped may still hold that.
    return std::max(0, stored);
}

void ProfileData::SetStartHealth(GameMode mode, int health) {
    if (!IsStoredMode(mode)) return;
    ProfileLists::CheckIfExistsFunc(m_startHealth, static_cast<int>(mode), [](int index) {
        return ModeHealth(static_cast<GameMode>(index));
    }).m_startHealth = std::max(0, health);  // a run that died ends with health below zero: nothing carries over
}

ProfileData::FormCountCollection* ProfileData::DeadCounts(GameMode mode) {
    if (!IsStoredMode(mode)) return nullptr;
    // The pointer goes into a vector, so it is good only until that vector grows; the callers use
    // it at once and don't keep it.
    return &ProfileLists::CheckIfExistsFunc(m_gameModeFormGameEndDeads, static_cast<int>(mode),
                                            [](int) { return FormCountCollection(); });
}

void ProfileData::SetGameEndDeadCount(const Figure& figure, bool dead, GameMode mode) {
    if (!dead) return;
    FormCountCollection* counts = DeadCounts(mode);
    if (!counts) return;
    for (FormCounts& entry : counts->m_data) {
        if (entry.m_formName == figure.Name()) {
            ++entry.m_count;
            return;
        }
    }
    counts->m_data.push_back(FormCounts{figure.Name(), 1});
}

int ProfileData::GetGameEndDeadCount(const Figure& figure, GameMode mode) {
    FormCountCollection* counts = DeadCounts(mode);
    if (!counts) return 0;
    for (const FormCounts& entry : counts->m_data)
        if (entry.m_formName == figure.Name()) return entry.m_count;
    return 0;
}

bool ProfileData::GetDescribedModes(GameMode mode) {
    if (!IsStoredMode(mode)) return false;
    return ProfileLists::CheckIfExists(m_describedModes, static_cast<int>(mode), false);
}

void ProfileData::SetDescribedModes(GameMode mode) {
    if (!IsStoredMode(mode)) return;
    // Called only to make the list long enough. A vector of bool cannot hand out a plain bool
    // reference, so the flag is then set by index.
    ProfileLists::CheckIfExists(m_describedModes, static_cast<int>(mode), false);
    m_describedModes[static_cast<size_t>(mode)] = true;
}

int ProfileData::GetLastSavedScoresRank(GameMode mode) {
    if (!IsStoredMode(mode)) return kMaxInt;
    return ProfileLists::CheckIfExists(m_lastSavedScoresRank, static_cast<int>(mode), kMaxInt);
}

void ProfileData::SetLastSavedScoresRank(GameMode mode, int rank) {
    if (!IsStoredMode(mode)) return;
    ProfileLists::CheckIfExists(m_lastSavedScoresRank, static_cast<int>(mode), kMaxInt) = rank;
}

Tasks::TaskData& ProfileData::GetTaskData(int figureIndex, int taskIndex) {
    // Negative indexes get a scratch entry that is reset each time and is not part of the
    // document.
    if (figureIndex < 0 || taskIndex < 0) {
        m_detachedTaskData = Tasks::TaskData();
        return m_detachedTaskData;
    }
    TaskDataCollection& figure =
        ProfileLists::CheckIfExistsFunc(m_flowTaskData, figureIndex, [](int) { return TaskDataCollection(); });
    return ProfileLists::CheckIfExistsFunc(figure.m_data, taskIndex, [](int) { return Tasks::TaskData(); });
}

void ProfileData::SetStarsCount(int count) {
    if (count == m_starsCount) return;
    // Stored before the event goes out, so a listener asking for StarsCount gets the new value.
    // Setting the same count again sends nothing.
    m_starsCount = count;
    BroadcastEventManager::Instance().Call(StarsChangedEventArgs(count));
}

void ProfileData::SetTaskStarsOpened(bool opened) {
    if (opened == m_taskStarsOpened) return;
    m_taskStarsOpened = opened;
    BroadcastEventManager::Instance().Call(TipSingleTaskStarsOpenedEvent());
}

bool ProfileData::TutorialIsDone() {
    // This flag lives under a key of its own in the store, outside the record. Any value but 1
    // counts as not done, and Profile::Clear deletes the key with all others.
    return Preferences::Get().GetInt("ScenarioFirstInGameHintsShowed") == 1;
}
