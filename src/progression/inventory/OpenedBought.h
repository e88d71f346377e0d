#pragma once
// Unlock trackers: which items of one kind are opened and bought. Items are numbered 1..n; a tracker keeps the
// highest opened and the highest bought number, so every item up to it counts as opened or bought.

#include "progression/inventory/Unlockable.h"
#include "progression/links/GameFlowLink.h"
#include "progression/links/LevelContent.h"

#include <string>
#include <vector>

class Stats;
template <typename T>
class Type;

namespace InventoryTrackers {

/// The tracker of figures, locations, colour schemes and boosters: both states advance in number order.
class OpenedBought {
public:
    static void Describe(Type<OpenedBought>& type);
    virtual ~OpenedBought() = default;

    /// Every item up to b's number is bought; no plastic is taken here.
    virtual void Buy(const Level::IBuyable& b);
    virtual bool IsBought(const Level::IUnlockable& u) const;
    /// Authoring: nothing is bought or opened any more; the items once bought wait to be acknowledged as new.
    virtual void EditorClearBought();
    /// False unless the prerequisite is met; then true when free, else when its number is reached.
    bool IsOpened(const Level::IUnlockable& u) const;
    /// Adds u to the new-opened numbers when it has just met its requirement with `curTotalStats`.
    bool CheckForNewOpened(const Level::IUnlockable& u, const Stats& curTotalStats);
    /// The highest opened number takes in every new-opened number; the list stays.
    void MoveNewOpenedToOpened();
    /// Stored data is not trusted: numbers beyond the `count` items there are fall back to the last item, and
    /// new-opened numbers with no item are dropped.
    virtual void KeepWithin(int count);
    /// Removes u's number from the new-opened numbers; true when it was there.
    bool SetCheckedNewOpened(const Level::IUnlockable& u);
    bool IsHaveNewOpened() const { return !m_newOpenedNumbers.empty(); }
    bool IsNewOpened(const Level::IUnlockable& u) const;
    float GetOpenProgress(const Level::IUnlockable& u, const Stats& forStats) const;
    float GetNeedProgress(const Level::IUnlockable& u) const;

    /// For each item in order: when it newly opens with `stats`, the highest opened number takes it in.
    template <typename List>
    void MoveAllNewOpened(const List& items, const Stats& stats);
    /// Buys, without cost, the item of `items` behind each new-opened number (numbers with no item are skipped),
    /// acknowledging them first when asked; colour schemes opened during a run join the run's colours.
    template <typename List>
    void BuyWithoutCostAllNewOpened(const List& items, bool withCheckNewOpened);

    const std::vector<int>& NewOpenedNumbers() const { return m_newOpenedNumbers; }
    int LastBoughtNumber() const { return m_lastBoughtNumber; }
    int LastOpenedNumber() const { return m_lastOpenedNumber; }

protected:
    std::vector<int> m_newOpenedNumbers;
    int m_lastBoughtNumber = -1;
    int m_lastOpenedNumber = -1;
};

/// The texture tracker: textures may be bought in any order, so the numbers bought one by one are kept too.
class OpenedBoughtAllNames final : public OpenedBought {
public:
    static void Describe(Type<OpenedBoughtAllNames>& type);

    /// Appends b's number; the highest bought number stays.
    void Buy(const Level::IBuyable& b) override;
    bool IsBought(const Level::IUnlockable& u) const override;
    void EditorClearBought() override;
    void KeepWithin(int count) override;
    const std::vector<int>& BoughtNumbers() const { return m_boughtNumbers; }

private:
    std::vector<int> m_boughtNumbers;
};

namespace detail {
template <typename T>
T* ItemOf(T* item) {
    return item;
}
template <typename T>
T* ItemOf(const InterfaceRef<T>& item) {
    return item.Get();
}
template <typename T>
T* ItemOf(const Ref<T>& item) {
    return item.Get();
}
}  // namespace detail

template <typename List>
void OpenedBought::MoveAllNewOpened(const List& items, const Stats& stats) {
    for (const auto& entry : items) {
        auto* item = detail::ItemOf(entry);
        if (item && CheckForNewOpened(*item, stats)) MoveNewOpenedToOpened();
    }
}

template <typename List>
void OpenedBought::BuyWithoutCostAllNewOpened(const List& items, bool withCheckNewOpened) {
    using Item = std::remove_pointer_t<decltype(detail::ItemOf(*std::begin(items)))>;
    if (m_newOpenedNumbers.empty()) return;
    std::vector<Item*> taken;
    for (int number : m_newOpenedNumbers) {
        for (const auto& entry : items) {
            Item* item = detail::ItemOf(entry);
            if (item && item->Number() == number) {
                taken.push_back(item);
                break;
            }
        }
    }
    for (Item* item : taken) {
        if (withCheckNewOpened) SetCheckedNewOpened(*item);
        Buy(*item);
        if constexpr (std::is_base_of_v<Interactives::IChromaticity, Item>) {
            GameFlowLink* flow = GameFlowLink::Current();
            if (Level::LevelGeneratorLink* level = flow ? flow->LevelGenerator() : nullptr)
                level->UpdateOpenedColor(*item);
        }
    }
}

}  // namespace InventoryTrackers
