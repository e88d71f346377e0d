/*
 * Checks the loaded balance tables against each other and returns the problems as readable lines,
 * without changing the tables or stopping at the first problem. The checks cover what the rest of
 * BalanceManager relies on when it indexes, dereferences or looks up by name: enough figures for
 * the worlds, unique names, filled entries and thresholds in order. An empty result means that
 * none of these checks failed. Positions in the messages count from 0 for most table entries, and
 * from 1 for worlds, upgrade levels, bonus rows and the figures of the single tasks.
 */
#include "figures/Figure.h"
#include "progression/balance/BalanceManager.h"

#include <fmt/format.h>

#include <algorithm>
#include <set>

namespace {

/// "file:line: problem", or the problem alone for tables made in code.
std::string At(const std::string& where, const std::string& problem) {
    return where.empty() ? problem : where + ": " + problem;
}

}  // namespace

std::vector<std::string> BalanceManager::FindProblems() const {
    // A table left out has no line of its own; its problem is told at the tables' file, by another table's line.
    std::string file;
    // The first table with a known place supplies the fallback, so the order of this list decides
    // which one is used. If none has a place, file stays empty and At gives the bare problem.
    for (const std::string* where : {&m_worlds.m_where, &m_forms.m_where, &m_formConfigs.m_where,
                                     &m_chromaticities.m_where, &m_textures.m_where, &m_randomTaskValues.m_where})
        if (file.empty()) file = *where;
    std::vector<std::string> problems;
    auto note = [&problems, &file](const std::string& where, const std::string& problem) {
        problems.push_back(At(where.empty() ? file : where, problem));
    };

    // Only the unbroken run of figures from the start counts. A list of A, B, an empty entry and C
    // gives 2, and the checks below then treat C as absent.
    size_t figures = 0;
    while (figures < m_forms.size() && m_forms[figures]) ++figures;
    std::set<std::string> names;
    // Names have to be unique because GetWorld looks a figure up by name and stops at the first
    // match.
    for (size_t i = 0; i < figures; ++i)
        if (!names.insert(m_forms[i]->Name()).second)
            note(m_forms.m_where, fmt::format("m_forms lists the figure {} twice", m_forms[i]->Name()));
    // Spare configs beyond the figures are accepted, yet the range check below still covers them.
    // A minimum equal to the maximum passes.
    if (m_formConfigs.size() < figures)
        note(m_formConfigs.m_where,
             fmt::format("m_formConfigs has {} entries for {} figures", m_formConfigs.size(), figures));
    for (size_t i = 0; i < m_formConfigs.size(); ++i)
        if (m_formConfigs[i].MinPlastic() > m_formConfigs[i].MaxPlastic())
            note(m_formConfigs.m_where, fmt::format("m_formConfigs entry {} has m_minPlastic {} above m_maxPlastic {}",
                                                    i, m_formConfigs[i].MinPlastic(), m_formConfigs[i].MaxPlastic()));

    // The score that follows the last figure is the target of its next-figure bar.
    if (figures > 0 && m_scoreForNextGameMultiplier <= 0)
        note(m_forms.m_where, "m_scoreForNextGameMultiplier must be a score above 0: it follows the last figure");

    // InitWorlds takes a full group of figures for each world without a bounds check. With three
    // figures to a world, 4 worlds need 12, so 11 is a problem while 13 is accepted.
    if (figures < m_worlds.size() * FormsCountInWorld)
        note(m_worlds.m_where, fmt::format("{} worlds need {} figures, m_forms gives {}", m_worlds.size(),
                                           m_worlds.size() * FormsCountInWorld, figures));
    std::set<std::string> locations;
    for (size_t k = 0; k < m_worlds.size(); ++k) {
        // InitLocations dereferences each location, so none may be missing. A repeated name would
        // make the lookup by location name stop at the earlier world.
        const Level::ILocation* location = m_worlds[k].Location();
        if (!location)
            note(m_worlds.m_where, fmt::format("world {} has no m_location", k + 1));
        else if (!locations.insert(location->Name()).second)
            note(m_worlds.m_where,
                 fmt::format("world {} has the location {} of an earlier world", k + 1, location->Name()));
    }
    // GetWorldDecor uses the world's place in the list as the index here, and a world past the end
    // gets no decor.
    if (m_locationsMenuDecors.size() < m_worlds.size())
        note(m_locationsMenuDecors.m_where, fmt::format("m_locationsMenuDecors has {} entries for {} worlds",
                                                        m_locationsMenuDecors.size(), m_worlds.size()));

    for (size_t i = 0; i < m_chromaticities.size(); ++i)
        if (!m_chromaticities[i]) note(m_chromaticities.m_where, fmt::format("m_chromaticities entry {} is empty", i));
    for (size_t i = 0; i < m_allGateConfigs.size(); ++i)
        if (!m_allGateConfigs[i]) note(m_allGateConfigs.m_where, fmt::format("m_allGateConfigs entry {} is empty", i));
    for (size_t i = 0; i < m_boosterConfigs.size(); ++i) {
        const BoosterWithUpgrades& config = m_boosterConfigs[i];
        if (!config.Booster())
            note(m_boosterConfigs.m_where, fmt::format("m_boosterConfigs entry {} has no booster", i));
        if (config.Upgrades().empty())
            note(m_boosterConfigs.m_where, fmt::format("m_boosterConfigs entry {} has no upgrade level", i));
        // Levels are told from 1, the same count that GetByLevel takes.
        for (size_t level = 0; level < config.Upgrades().size(); ++level)
            if (!config.Upgrades()[level])
                note(config.Upgrades().m_where, fmt::format("upgrade level {} is empty", level + 1));
    }

    if (!m_textures.empty() && m_textures[0].Cost() != 0)
        note(m_textures.m_where, "the first texture must be free: it is the one the figures wear from the start");
    // Row i must be for day i + 1, so the days run 1, 2, 3 with no gap, repeat or swap. One
    // missing day puts each later row in the list of problems.
    for (size_t i = 0; i < m_dailyBonuses.size(); ++i)
        if (m_dailyBonuses[i].DayNumber() != static_cast<int>(i) + 1)
            note(m_dailyBonuses.m_where,
                 fmt::format("daily bonus row {} is for day {}", i + 1, m_dailyBonuses[i].DayNumber()));

    const auto& tasks = m_flowTasks.Tasks();
    const auto& configs = m_flowTasks.Configs();
    for (size_t t = 0; t < tasks.size(); ++t)
        if (!tasks[t]) note(tasks.m_where, fmt::format("single task {} is empty", t));
    // Without single tasks no thresholds are needed, so missing rows matter only when there is at
    // least one task.
    if (!tasks.empty() && configs.size() < figures)
        note(configs.m_where,
             fmt::format("the single tasks have thresholds for {} figures of {}", configs.size(), figures));
    for (size_t f = 0; f < configs.size(); ++f) {
        const auto& thresholds = configs[f].m_values;
        // GetStarsCount skips a task that has no thresholds but still divides by it, so a short
        // row lowers the figure's average.
        if (thresholds.size() < tasks.size())
            note(thresholds.m_where,
                 fmt::format("figure {} has thresholds for {} tasks of {}", f + 1, thresholds.size(), tasks.size()));
        // An empty list is reported once and not tested for order. Equal neighbours pass the order
        // test: 10, 20, 20 is accepted and 10, 30, 20 is not.
        for (size_t t = 0; t < thresholds.size(); ++t)
            if (thresholds[t].Values().empty())
                note(thresholds.m_where, fmt::format("figure {} task {} has no threshold", f + 1, t));
            else if (!std::is_sorted(thresholds[t].Values().begin(), thresholds[t].Values().end()))
                note(thresholds.m_where, fmt::format("figure {} task {}: thresholds must rise", f + 1, t));
    }

    // The first value of each entry is read with front() when a target is played or shown, which
    // is undefined on an empty list.
    for (size_t i = 0; i < m_randomTaskValues.size(); ++i)
        if (m_randomTaskValues[i].Values().empty())
            note(m_randomTaskValues.m_where, fmt::format("random target {} has no score", i));
    // StartRandomTarget returns silently when the main task is missing, so this line is where the
    // lack becomes visible.
    if (!m_randomTaskValues.empty() && !m_randomMainTask)
        note(m_randomTaskValues.m_where, "random targets without m_randomMainTask");
    // A target without a reward entry pays 0 stars.
    if (m_starsReward.size() < m_randomTaskValues.size())
        note(m_starsReward.m_where, fmt::format("m_starsReward has {} entries for {} random targets",
                                                m_starsReward.size(), m_randomTaskValues.size()));
    return problems;
}
