#pragma once
// The contract that every kind of content fulfils to be opened and bought, and the questions asked of any item.

#include <string>

class Inventory;
class Stats;
namespace InventoryTrackers {
class OpenedBought;
}

namespace Level {

/// Something the player pays plastic for. Items are numbered 1..n in configuration order.
class IBuyable {
public:
    virtual ~IBuyable() = default;
    /// The inventory's tracker of the item's kind, or none for an item that is never locked.
    virtual InventoryTrackers::OpenedBought* GetOpenedBought(Inventory& inventory) const = 0;
    virtual int Number() const = 0;
    virtual const std::string& Name() const = 0;
    /// Price in plastic.
    virtual int Cost() const = 0;
};

/// Something that opens by play (statistics or a prerequisite item) before it can be bought.
class IUnlockable {
public:
    virtual ~IUnlockable() = default;
    /// The item's prerequisite is met.
    virtual bool IsOpenedByOther() const = 0;
    virtual InventoryTrackers::OpenedBought* GetOpenedBought(Inventory& inventory) const = 0;
    virtual int Number() const = 0;
    virtual const std::string& Name() const = 0;
    /// The statistics that open it.
    virtual const Stats& StatsForOpen() const = 0;
    /// The item needs neither opening nor buying.
    virtual bool IsFreeForOpen() const = 0;
};

/// Both contracts, with their shared questions answered once.
class IUnlockableBuyable : public IUnlockable, public IBuyable {
public:
    InventoryTrackers::OpenedBought* GetOpenedBought(Inventory& inventory) const override = 0;
    int Number() const override = 0;
    const std::string& Name() const override = 0;
};

/// Answers for any item over the current profile's inventory; an item without a tracker is opened and bought.
namespace IUnlockableExt {
bool IsBought(const IUnlockable& item);
bool IsOpened(const IUnlockable& item);
float GetOpenProgress(const IUnlockable& item, const Stats& forStats);
float GetNeedProgress(const IUnlockable& item);
}  // namespace IUnlockableExt

}  // namespace Level
