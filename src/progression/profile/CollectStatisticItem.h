#pragma once
// The statistics of one period of play: the current figure's values (Form...) and the whole period's (Total...).

#include <string>

template <typename T>
class Type;

class CollectStatisticItem {
public:
    static void Describe(Type<CollectStatisticItem>& type);
    CollectStatisticItem() = default;
    /// Takes every value but the session number, which stays 0.
    CollectStatisticItem(const CollectStatisticItem& other);
    CollectStatisticItem& operator=(const CollectStatisticItem&) = default;

    /// The figure and every count to 0; the name and session number stay.
    void Clear();
    /// The current figure's session values, the multiplier and the booster counts to 0; the totals stay.
    void ClearFormSessionStats();

    std::string Name;
    int SessionNumber = 0;
    int FormNumber = 0;
    std::string FormName;
    float FormSessionScore = 50;
    float TotalSessionScore = 50;
    float FormSessionPlastic = 50;
    float TotalSessionPlastic = 50;
    float FormSessionPlasticPickups = 3;
    float TotalSessionPlasticPickups = 3;
    float FormSessionSeconds = 3;
    float TotalSessionSeconds = 3;
    int FormSessionGates = 3;
    int TotalSessionGates = 3;
    int MaxMultiplierReached = 0;
    int BoosterAutoSetPlayerUses = 0;
    int BoosterStopTimeUses = 0;
    int BoosterSlowdownUses = 0;
};
