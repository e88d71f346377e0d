/*
 * Registers the authored part of a world and derives its purchase progress on each call. Number
 * and the figure list are not registered, because BalanceManager fills them in at run time.
 */
#include "progression/balance/WorldData.h"

#include "engine/scene/Type.h"
#include "figures/Figure.h"

#include <fmt/format.h>

void WorldData::Describe(Type<WorldData>& type) {
    type.Field("m_chromaticity", &WorldData::m_chromaticity)
        .Field("m_location", &WorldData::m_location)
        .Field("m_image", &WorldData::m_image);
}

int WorldData::GetBoughtFormsCount() const {
    int bought = 0;
    for (const Figure* figure : m_forms)
        if (Level::IUnlockableExt::IsBought(*figure)) ++bought;
    return bought;
}

float WorldData::CalcProgress() const {
    // A world that has no figures yet reports 0 instead of dividing by zero. Two bought out of
    // three give about 0.67.
    if (m_forms.empty()) return 0;
    return static_cast<float>(GetBoughtFormsCount()) / static_cast<float>(m_forms.size());
}

std::string WorldData::ToString() const {
    const Level::ILocation* location = Location();
    return fmt::format("WorldData({}); Number={}", location ? location->Name() : std::string("no location"), Number);
}
