/*
 * Tracks progress with two highest-number marks and a list of items waiting to be acknowledged.
 * CheckForNewOpened fills the list, MoveNewOpenedToOpened raises the opened mark from it, and
 * SetCheckedNewOpened takes single numbers out. Both marks start at -1, below the first item. The
 * texture tracker adds its own list of bought numbers on top of the inherited bought mark.
 */
#include "progression/inventory/OpenedBought.h"

#include "engine/scene/Type.h"
#include "progression/records/Stats.h"

#include <algorithm>

namespace InventoryTrackers {

void OpenedBought::Describe(Type<OpenedBought>& type) {
    type.Field("m_newOpenedNumbers", &OpenedBought::m_newOpenedNumbers)
        .Field("m_lastBoughtNumber", &OpenedBought::m_lastBoughtNumber)
        .Field("m_lastOpenedNumber", &OpenedBought::m_lastOpenedNumber)
        .Method("EditorClearBought", &OpenedBought::EditorClearBought);
}

void OpenedBought::Buy(const Level::IBuyable& b) {
    // The maximum keeps the mark from falling: with 5 stored, buying 3 leaves 5, while buying 7
    // makes item 6 count as bought too.
    m_lastBoughtNumber = std::max(m_lastBoughtNumber, b.Number());
}

bool OpenedBought::IsBought(const Level::IUnlockable& u) const {
    return u.IsFreeForOpen() || m_lastBoughtNumber >= u.Number();
}

bool OpenedBought::IsOpened(const Level::IUnlockable& u) const {
    // The prerequisite outranks the mark: with the mark at 6, item 4 still reads as not opened
    // while its prerequisite is unmet.
    if (!u.IsOpenedByOther()) return false;
    return u.IsFreeForOpen() || m_lastOpenedNumber >= u.Number();
}

bool OpenedBought::CheckForNewOpened(const Level::IUnlockable& u, const Stats& curTotalStats) {
    if (u.IsFreeForOpen() || !u.IsOpenedByOther()) return false;
    // Keeps a number from entering the list twice while it still waits there.
    if (IsNewOpened(u)) return false;
    if (!u.StatsForOpen().IsOpened(curTotalStats)) return false;
    m_newOpenedNumbers.push_back(u.Number());
    return true;
}

void OpenedBought::MoveNewOpenedToOpened() {
    // With the mark at 2 and 3 and 5 in the list, the mark becomes 5, so item 4 counts as reached
    // as well.
    for (int number : m_newOpenedNumbers) m_lastOpenedNumber = std::max(m_lastOpenedNumber, number);
}

void OpenedBought::KeepWithin(int count) {
    std::erase_if(m_newOpenedNumbers, [count](int number) { return number < 0 || number > count; });
    // With 5 items a stored 8 becomes 5, while -1 stays -1 and still means none.
    m_lastBoughtNumber = std::min(m_lastBoughtNumber, count);
    m_lastOpenedNumber = std::min(m_lastOpenedNumber, count);
}

bool OpenedBought::SetCheckedNewOpened(const Level::IUnlockable& u) {
    auto it = std::find(m_newOpenedNumbers.begin(), m_newOpenedNumbers.end(), u.Number());
    if (it == m_newOpenedNumbers.end()) return false;
    // This shortens the list, so a caller must not be looping over it; BuyWithoutCostAllNewOpened
    // collects its items first for that reason.
    m_newOpenedNumbers.erase(it);
    return true;
}

bool OpenedBought::IsNewOpened(const Level::IUnlockable& u) const {
    return std::find(m_newOpenedNumbers.begin(), m_newOpenedNumbers.end(), u.Number()) != m_newOpenedNumbers.end();
}

float OpenedBought::GetOpenProgress(const Level::IUnlockable& u, const Stats& forStats) const {
    return u.IsOpenedByOther() ? u.StatsForOpen().GetOpenProgress(forStats) : 0.0f;
}

float OpenedBought::GetNeedProgress(const Level::IUnlockable& u) const {
    return u.StatsForOpen().GetNeedProgress();
}

void OpenedBoughtAllNames::Describe(Type<OpenedBoughtAllNames>& type) {
    type.Base<OpenedBought>().Field("m_boughtNumbers", &OpenedBoughtAllNames::m_boughtNumbers);
}

void OpenedBoughtAllNames::Buy(const Level::IBuyable& b) {
    // The base version is not called, because raising the mark to 7 for texture 7 would make
    // textures 1 to 6 bought as well.
    m_boughtNumbers.push_back(b.Number());
}

void OpenedBought::EditorClearBought() {
    m_newOpenedNumbers.clear();
    for (int number = 0; number < m_lastBoughtNumber; ++number) m_newOpenedNumbers.push_back(number);
    m_lastBoughtNumber = -1;
    m_lastOpenedNumber = -1;
}

void OpenedBoughtAllNames::EditorClearBought() {
    m_boughtNumbers.clear();
}

void OpenedBoughtAllNames::KeepWithin(int count) {
    OpenedBought::KeepWithin(count);
    std::erase_if(m_boughtNumbers, [count](int number) { return number < 0 || number > count; });
}

bool OpenedBoughtAllNames::IsBought(const Level::IUnlockable& u) const {
    // The inherited test comes first, so free textures and those up to the bought mark count
    // without being in the list.
    return OpenedBought::IsBought(u) ||
           std::find(m_boughtNumbers.begin(), m_boughtNumbers.end(), u.Number()) != m_boughtNumbers.end();
}

}  // namespace InventoryTrackers
