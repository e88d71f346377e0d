/*
 * Spends plastic, hands each purchase to the tracker that the item itself names, and announces
 * changes over the broadcast bus. The setters drop a value equal to the stored one and store a new
 * one before posting, so a handler that reads the inventory finds the new state. Booster levels
 * sit in a separate list that grows on demand.
 */
#include "progression/inventory/Inventory.h"

#include "core/bus/BroadcastEventManager.h"
#include "core/bus/ProgressionMessages.h"
#include "engine/scene/Type.h"
#include "progression/links/LevelContent.h"
#include "progression/records/ListGrowth.h"

using BroadcastEvent::BroadcastEventManager;

void Inventory::Describe(Type<Inventory>& type) {
    type.Field("m_locations", &Inventory::m_locations)
        .Field("m_figures", &Inventory::m_figures)
        .Field("m_colors", &Inventory::m_colors)
        .Field("m_boosters", &Inventory::m_boosters)
        .Field("m_boosterLevels", &Inventory::m_boosterLevels)
        .Field("m_textures", &Inventory::m_textures)
        .Field("m_plastic", &Inventory::m_plastic)
        .Field("m_checkCorrectSetFormBought", &Inventory::m_checkCorrectSetFormBought)
        .Field("m_lastFigureOpened", &Inventory::m_lastFigureOpened)
        .AuthoringRecords([](Inventory& inventory, const RecordVisitor& visit) {
            // The trackers in the order of the record; the textures' tracker keeps every bought number.
            for (OpenedBought* tracker :
                 {&inventory.m_locations, &inventory.m_figures, &inventory.m_colors, &inventory.m_boosters})
                visit(TypeOf<OpenedBought>(), tracker);
            visit(TypeOf<OpenedBoughtAllNames>(), &inventory.m_textures);
        });
}

void Inventory::SetPlastic(int plastic) {
    if (plastic == m_plastic) return;
    // Taken before the balance is overwritten: going from 10 to 4 posts 4 and -6.
    int delta = plastic - m_plastic;
    m_plastic = plastic;
    BroadcastEventManager::Instance().Call(
        PlasticChangedEventArg(static_cast<float>(plastic), static_cast<float>(delta)));
}

bool Inventory::CanPay(const Level::IBuyable& item) const {
    return m_plastic >= item.Cost();
}

// BuyEventArg goes out last, when the price is taken and the item is marked. An item costing 0
// posts it too, though SetPlastic then posts nothing.
void Inventory::Buy(Level::IBuyable& item) {
    OpenedBought* tracker = item.GetOpenedBought(*this);
    SetPlastic(m_plastic - item.Cost());
    if (tracker) tracker->Buy(item);
    // The tracker's address tells that the item is a location; the cast is needed because the item
    // arrives as a plain IBuyable.
    if (tracker == &m_locations) Level::ILocation::LastBoughtLocation = dynamic_cast<Level::ILocation*>(&item);
    BroadcastEventManager::Instance().Call(BuyEventArg(&item));
}

int Inventory::GetBoosterLevel(const Interactives::IBooster* booster) {
    // Numbers start at 1 and list indexes at 0, so booster 3 reads index 2; a number of 0 or less
    // would give a negative index.
    if (!booster || booster->Number() <= 0) return 0;
    return ProfileLists::CheckIfExists(m_boosterLevels, booster->Number() - 1, 0);
}

int Inventory::IncBoosterLevel(const Interactives::IBooster& booster) {
    if (booster.Number() <= 0) return 0;
    // The increment acts on the stored list entry itself, so a first upgrade turns the padded 0
    // into 1.
    return ++ProfileLists::CheckIfExists(m_boosterLevels, booster.Number() - 1, 0);
}

void Inventory::SetCheckCorrectSetFormBought(bool bought) {
    if (bought == m_checkCorrectSetFormBought) return;
    m_checkCorrectSetFormBought = bought;
    BroadcastEventManager::Instance().Call(CorrectSetFormBoughtEvent(bought));
}
