// The run's pass effects as the player's template names them: every multiplier has its own, and each has the twin
// that plays while the slow-down booster runs.

#include "engine/assets/Yaml.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

namespace {

namespace fs = std::filesystem;

bool HasTemplate(const std::string& effectName) {
    return fs::exists(fs::path("assets/Prefabs/Effects") / (effectName + ".yaml"));
}

TEST(ShippedEffectsTest, EveryMultiplierHasItsPassEffectAndItsSlowTwin) {
    const Data player = Yaml::ReadFile("assets/Prefabs/Player/Player.yaml", "Prefabs/Player/Player");
    const Data* fields = player.Find("components") ? player.Find("components")->Find("Player") : nullptr;
    ASSERT_NE(fields, nullptr);
    const Data* suffixField = fields->Find("m_slowDownEffectMultiplierSuffix");
    const std::string suffix = suffixField ? suffixField->AsString() : "Slow";
    const Data* list = fields->Find("m_passedByMultiplier");
    ASSERT_NE(list, nullptr);

    std::set<std::string> multipliers, names;
    for (const Data& entry : list->Items()) {
        const std::string name = entry.Find("m_effect")->Find("m_effectName")->AsString();
        SCOPED_TRACE(name);
        multipliers.insert(entry.Find("m_multiplier")->AsString());
        names.insert(name);
        EXPECT_TRUE(HasTemplate(name));
        EXPECT_TRUE(HasTemplate(name + suffix));
    }
    // The run's multipliers are 1 to 5; each sounds different.
    EXPECT_EQ(multipliers, (std::set<std::string>{"1", "2", "3", "4", "5"}));
    EXPECT_EQ(names.size(), multipliers.size());
}

}  // namespace
