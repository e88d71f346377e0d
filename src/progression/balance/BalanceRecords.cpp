/*
 * Registers the serialized fields of the balance records under their member names and holds the
 * few lookups that are not plain getters. Each Describe hands its members to the Type it is given,
 * and a derived record first names its base. Texture numbers and names are not registered fields,
 * so they come from SetNumber.
 */
#include "progression/balance/BalanceRecords.h"

#include "engine/scene/Type.h"
#include "progression/inventory/Inventory.h"
#include "progression/records/RecordTraits.h"

using Types = BalanceManagerTypes;

void Types::FigureConfig::Describe(Type<FigureConfig>& type) {
    type.Field("m_statsForOpen", &FigureConfig::m_statsForOpen)
        .Field("m_plasticCost", &FigureConfig::m_plasticCost)
        .Field("m_scoresX", &FigureConfig::m_scoresX)
        .Field("m_minPlastic", &FigureConfig::m_minPlastic)
        .Field("m_maxPlastic", &FigureConfig::m_maxPlastic)
        .Field("m_restoreMinPercents", &FigureConfig::m_restoreMinPercents);
}

void Types::HealthDesc::Describe(Type<HealthDesc>& type) {
    type.Field("m_healthCount", &HealthDesc::m_healthCount).Field("m_cost", &HealthDesc::m_cost);
}

void Types::BaseHealthDescList::Describe(Type<BaseHealthDescList>& type) {
    type.Field("m_healthDescs", &BaseHealthDescList::m_healthDescs);
}

const Types::HealthDesc* Types::BaseHealthDescList::GetHealthDesc(const std::vector<HealthDesc>& descs,
                                                                  int currentHealth) {
    // The scan stops at the first match and does not look for the nearest one, so the list has to
    // be in rising order. With steps 1, 3, 5 and a current health of 3 it gives 5; with 5, 3 and a
    // health of 2 it also gives 5.
    for (const HealthDesc& desc : descs)
        if (desc.m_healthCount > currentHealth) return &desc;
    return nullptr;
}

void Types::SingleHealthDescList::Describe(Type<SingleHealthDescList>& type) {
    type.Base<BaseHealthDescList>().Field("m_formName", &SingleHealthDescList::m_formName);
}

void Types::TextureDesc::Describe(Type<TextureDesc>& type) {
    type.Field("m_texturePath", &TextureDesc::m_texturePath)
        .ResourcesPath()
        .Field("m_iconPath", &TextureDesc::m_iconPath)
        .ResourcesPath()
        .Field("m_cost", &TextureDesc::m_cost);
}

void Types::TextureDesc::SetNumber(int number) {
    m_number = number;
    // The text is stored beside the number because Name() returns a reference; both must change
    // together.
    m_name = std::to_string(number);
}

InventoryTrackers::OpenedBought* Types::TextureDesc::GetOpenedBought(Inventory& inventory) const {
    return &inventory.Textures();
}

void Types::DailyBonusData::Describe(Type<DailyBonusData>& type) {
    type.Field("m_dayNumber", &DailyBonusData::m_dayNumber).Field("m_bonusPlastic", &DailyBonusData::m_bonusPlastic);
}
