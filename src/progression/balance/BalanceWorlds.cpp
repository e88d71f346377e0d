/*
 * Ties worlds, figures and locations together and answers which world something belongs to.
 * InitLocations numbers the locations, and InitWorlds deals the sorted figures out in groups and
 * fills two maps that the lookups read; DeInitWorlds empties them again. The maps hold pointers
 * into m_worlds, so its elements must stay in place while the maps are in use.
 */
#include "engine/system/Log.h"
#include "figures/Figure.h"
#include "progression/balance/BalanceManager.h"

void BalanceManager::InitLocations() {
    m_allLocations.clear();
    for (size_t i = 0; i < m_worlds.size(); ++i) {
        Level::ILocation* location = m_worlds[i].Location();
        m_allLocations.push_back(location);
        // Each world must have a location here, as it is used without a check.
        location->SetNumber(static_cast<int>(i) + 1);
    }
}

void BalanceManager::InitWorlds() {
    for (size_t k = 0; k < m_worlds.size(); ++k) {
        WorldData& world = m_worlds[k];
        world.Number = static_cast<int>(k) + 1;
        world.m_forms.clear();
        // World k takes a block of neighbouring figures: with three to a world, k = 1 takes
        // indexes 3, 4 and 5. m_sortedForms must already be filled and long enough for the last
        // block.
        for (size_t i = k * FormsCountInWorld; i < (k + 1) * FormsCountInWorld; ++i) {
            world.m_forms.push_back(m_sortedForms[i]);
            m_figureWorld[m_sortedForms[i]] = &world;
        }
        m_locationsWorld[world.Location()] = &world;
    }
}

void BalanceManager::DeInitWorlds() {
    m_figureWorld.clear();
    m_locationsWorld.clear();
    for (WorldData& world : m_worlds) {
        // With Number back at 0, GetWorldDecor works out index -1 and returns none.
        world.Number = 0;
        world.m_forms.clear();
    }
}

WorldData* BalanceManager::GetWorld(const Figure* figure) const {
    return figure ? GetWorld(figure->Name()) : nullptr;
}

WorldData* BalanceManager::GetWorld(const std::string& figureName) const {
    // The name leads to the listed figure, and that figure's pointer is the map key. Another
    // Figure object with the same name, which is not a key itself, therefore still finds its
    // world.
    for (const Ref<Figure>& figure : m_forms) {
        if (!figure || figure->Name() != figureName) continue;
        auto it = m_figureWorld.find(figure.Get());
        return it == m_figureWorld.end() ? nullptr : it->second;
    }
    return nullptr;
}

WorldData* BalanceManager::GetWorld(const Level::ILocation* location) const {
    if (!location) return nullptr;
    for (const Level::ILocation* known : m_allLocations) {
        // Locations are matched by name for the same reason: the caller's object need not be the
        // one in the world list.
        if (known->Name() != location->Name()) continue;
        auto it = m_locationsWorld.find(known);
        return it == m_locationsWorld.end() ? nullptr : it->second;
    }
    Log::Write(LogType::Warning, "Not found for " + location->Name(), dynamic_cast<const Object*>(location));
    return nullptr;
}

WorldData* BalanceManager::GetWorld(int worldNumber) const {
    for (const WorldData& world : m_worlds)
        if (world.Number == worldNumber) return const_cast<WorldData*>(&world);
    return nullptr;
}

SceneObject* BalanceManager::GetWorldDecor(const WorldData& world) const {
    int index = world.Number - 1;
    if (index < 0 || index >= static_cast<int>(m_locationsMenuDecors.size())) return nullptr;
    return m_locationsMenuDecors[static_cast<size_t>(index)].Get();
}

std::vector<WorldData*> BalanceManager::GetOpenedWorlds() const {
    std::vector<WorldData*> opened;
    for (size_t k = 0; k < m_worlds.size(); ++k) {
        const WorldData& world = m_worlds[k];
        // The first world is open from the start, and any other opens once all its own figures are
        // bought. Earlier worlds are not consulted, so the result can have gaps.
        if (k == 0 || world.GetBoughtFormsCount() == static_cast<int>(world.Forms().size()))
            opened.push_back(const_cast<WorldData*>(&world));
    }
    return opened;
}
