/*
 * Lists the stored fields of the nested records and resets the statistics ones. The mode and
 * figure records describe BaseStatsData through Base and call its Clear before resetting their own
 * fields, so a field handled in the base is covered for both.
 */
#include "progression/records/ProfileRecords.h"

#include "engine/scene/Type.h"
#include "progression/records/RecordTraits.h"

using Types = ProfileDataTypes;

void Types::BaseStatsData::Describe(Type<BaseStatsData>& type) {
    type.Field("m_totalStats", &BaseStatsData::m_totalStats).Field("m_bestsStats", &BaseStatsData::m_bestsStats);
}

void Types::BaseStatsData::Clear() {
    m_totalStats.Clear();
    m_bestsStats.Clear();
}

void Types::ModeStatsData::Describe(Type<ModeStatsData>& type) {
    type.Base<BaseStatsData>().Field("m_forGameMode", &ModeStatsData::m_forGameMode);
}

void Types::ModeStatsData::Clear() {
    BaseStatsData::Clear();
    m_forGameMode = GameMode::Single;
}

void Types::FigureStatsData::Describe(Type<FigureStatsData>& type) {
    type.Base<BaseStatsData>()
        .Field("m_figureNumber", &FigureStatsData::m_figureNumber)
        .Field("m_figureName", &FigureStatsData::m_figureName);
}

// The figure number stays: a cleared entry for figure 7 still belongs to figure 7, with zero
// totals and bests.
void Types::FigureStatsData::Clear() {
    BaseStatsData::Clear();
    m_figureName.clear();
}

void Types::ModeHealth::Describe(Type<ModeHealth>& type) {
    type.Field("m_startHealth", &ModeHealth::m_startHealth).Field("m_forGameMode", &ModeHealth::m_forGameMode);
}

void Types::FormCounts::Describe(Type<FormCounts>& type) {
    type.Field("m_formName", &FormCounts::m_formName).Field("m_count", &FormCounts::m_count);
}

void Types::FormCountCollection::Describe(Type<FormCountCollection>& type) {
    type.Field("m_data", &FormCountCollection::m_data);
}

// Reading goes through the deque FieldTraits, which empties the list first, so pointers to entries
// taken before a read are no longer valid.
void Types::TaskDataCollection::Describe(Type<TaskDataCollection>& type) {
    type.Field("m_data", &TaskDataCollection::m_data);
}
