/*
 * Registers the statistics fields by name and defines how an item is copied and reset. Both resets
 * write zeros, not the initial values from the class, so a cleared item differs from a new one.
 */
#include "progression/profile/CollectStatisticItem.h"

#include "engine/scene/Type.h"

void CollectStatisticItem::Describe(Type<CollectStatisticItem>& type) {
    using C = CollectStatisticItem;
    type.Field("Name", &C::Name)
        .Field("SessionNumber", &C::SessionNumber)
        .Field("FormNumber", &C::FormNumber)
        .Field("FormName", &C::FormName)
        .Field("FormSessionScore", &C::FormSessionScore)
        .Field("TotalSessionScore", &C::TotalSessionScore)
        .Field("FormSessionPlastic", &C::FormSessionPlastic)
        .Field("TotalSessionPlastic", &C::TotalSessionPlastic)
        .Field("FormSessionPlasticPickups", &C::FormSessionPlasticPickups)
        .Field("TotalSessionPlasticPickups", &C::TotalSessionPlasticPickups)
        .Field("FormSessionSeconds", &C::FormSessionSeconds)
        .Field("TotalSessionSeconds", &C::TotalSessionSeconds)
        .Field("FormSessionGates", &C::FormSessionGates)
        .Field("TotalSessionGates", &C::TotalSessionGates)
        .Field("MaxMultiplierReached", &C::MaxMultiplierReached)
        .Field("BoosterAutoSetPlayerUses", &C::BoosterAutoSetPlayerUses)
        .Field("BoosterStopTimeUses", &C::BoosterStopTimeUses)
        .Field("BoosterSlowdownUses", &C::BoosterSlowdownUses);
}

CollectStatisticItem::CollectStatisticItem(const CollectStatisticItem& other) {
    *this = other;
    SessionNumber = 0;
}

void CollectStatisticItem::Clear() {
    FormNumber = 0;
    FormName.clear();
    FormSessionScore = TotalSessionScore = FormSessionPlastic = TotalSessionPlastic = 0;
    FormSessionPlasticPickups = TotalSessionPlasticPickups = FormSessionSeconds = TotalSessionSeconds = 0;
    FormSessionGates = TotalSessionGates = 0;
    MaxMultiplierReached = BoosterAutoSetPlayerUses = BoosterStopTimeUses = BoosterSlowdownUses = 0;
}

void CollectStatisticItem::ClearFormSessionStats() {
    FormSessionScore = FormSessionPlastic = FormSessionPlasticPickups = FormSessionSeconds = 0;
    FormSessionGates = 0;
    // These have no Total counterpart, so their values are gone after this unless they were read
    // before.
    MaxMultiplierReached = BoosterAutoSetPlayerUses = BoosterStopTimeUses = BoosterSlowdownUses = 0;
}
