/*
 * Answers the opened, bought and progress questions by passing them to the item's tracker in the
 * current profile's inventory. Without a tracker the item counts as opened and bought, and both
 * progress values are 0.
 */
#include "progression/inventory/Unlockable.h"

#include "progression/inventory/Inventory.h"
#include "progression/profile/Profile.h"

namespace Level::IUnlockableExt {

namespace {
InventoryTrackers::OpenedBought* TrackerOf(const IUnlockable& item) {
    // The profile is looked up on each call, so no tracker pointer is kept from one question to
    // the next.
    return item.GetOpenedBought(Profile::Instance().Inventory());
}
}  // namespace

bool IsBought(const IUnlockable& item) {
    InventoryTrackers::OpenedBought* tracker = TrackerOf(item);
    return !tracker || tracker->IsBought(item);
}

bool IsOpened(const IUnlockable& item) {
    InventoryTrackers::OpenedBought* tracker = TrackerOf(item);
    return !tracker || tracker->IsOpened(item);
}

float GetOpenProgress(const IUnlockable& item, const Stats& forStats) {
    InventoryTrackers::OpenedBought* tracker = TrackerOf(item);
    return tracker ? tracker->GetOpenProgress(item, forStats) : 0.0f;
}

float GetNeedProgress(const IUnlockable& item) {
    InventoryTrackers::OpenedBought* tracker = TrackerOf(item);
    return tracker ? tracker->GetNeedProgress(item) : 0.0f;
}

}  // namespace Level::IUnlockableExt
