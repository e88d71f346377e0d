/*
 * Parses YAML text into a tree of Data nodes and checks that values can be read in the type the
 * caller asks for and that nodes know their file and line. Malformed text and a file that cannot
 * be read both surface as AssetError.
 */
#include "engine/assets/Yaml.h"

#include <gtest/gtest.h>

namespace {

TEST(YamlTest, ValuesKeepTheirTextAndLine) {
    Data data = Yaml::Parse(
        "name: Lamp\n"
        "position: [0, 1.5, -2]\n"
        "empty:\n"
        "quoted: \"007\"\n"
        "children:\n"
        "  - name: Bulb\n"
        "    active: no\n",
        "Prefabs/Lamp.yaml");
    ASSERT_TRUE(data.IsMap());
    EXPECT_EQ(data.Members()[0].first, "name");  // keys keep their order
    EXPECT_EQ(data.Find("name")->AsString(), "Lamp");
    const Data& position = *data.Find("position");
    ASSERT_EQ(position.Items().size(), 3u);
    // 1.5 has an exact binary form, so plain equality is enough.
    EXPECT_EQ(position.Items()[1].AsFloat(), 1.5);
    EXPECT_EQ(position.Items()[2].AsInt(), -2);
    EXPECT_TRUE(data.Find("empty")->IsNull());
    EXPECT_EQ(data.Find("empty")->line, 3);
    EXPECT_EQ(data.Find("quoted")->AsString(), "007");
    const Data& bulb = data.Find("children")->Items()[0];
    EXPECT_EQ(bulb.Find("active")->AsBool(), false);
    EXPECT_EQ(bulb.Find("active")->Where(), "Prefabs/Lamp.yaml:7");
}

TEST(YamlTest, MalformedFilesNameFileAndLine) {
    struct Case {
        const char* text;
        const char* where;
    };
    const Case cases[] = {
        {"name: A\ncomponents: [a, b\nchildren: []\n", "Bad.yaml:3"},  // unclosed list
        {"name: A\n  tag: B\n", "Bad.yaml:2"},                         // indentation
        {"name: A\ntag: B\nname: C\n", "Bad.yaml:3: the key 'name'"},  // a key twice
    };
    for (const Case& c : cases) {
        try {
            Yaml::Parse(c.text, "Bad.yaml");
            ADD_FAILURE() << "no error for " << c.text;
        } catch (const AssetError& e) {
            // rfind with position 0 can only match at the very start, so the message has to begin
            // with the file and line.
            EXPECT_EQ(std::string(e.what()).rfind(c.where, 0), 0u) << e.what();
        }
    }
    EXPECT_THROW(Yaml::ReadFile("/no/such/file.yaml", "Missing.yaml"), AssetError);
}

}  // namespace
