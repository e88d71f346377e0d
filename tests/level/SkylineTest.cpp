// The skyline on the horizon is the one of the location being laid; a change of location sinks one and raises the
// next instead of swapping them at once.

#include "LevelFixture.h"

#include "level/LevelGenerator.h"
#include "level/Location.h"
#include "level/fog/Skyline.h"

#include <functional>
#include <string>

namespace LevelTests {

class SkylineTest : public LevelFixture {
protected:
    void LayUntil(const std::function<bool(const Level::Location&)>& done) {
        for (int guard = 0; guard < 500; ++guard) {
            Level::Location* location = generator->CurrentLocation();
            if (location && done(*location)) return;
            generator->GenerateNextSection();
        }
        FAIL() << "the location never came";
    }
    float Height(const char* name) const {
        SceneObject* child = skyline->Owner().Find(name);
        return child->ActiveSelf() ? child->LocalScale().y : 0.0f;
    }

    Level::LevelGenerator* generator = nullptr;
    Level::Skyline* skyline = nullptr;
};

TEST_F(SkylineTest, TheLaidLocationsSkylineStandsFromTheFirstFrameAndTheNextRisesAsItSinks) {
    StartTables();
    generator = SceneObject::Create("LevelGenerator")->AddComponent<Level::LevelGenerator>();
    generator->Init();
    SceneObject* root = SceneObject::Create("Skylines");
    for (const char* name : {"World", "World2"}) SceneObject::Create(name)->SetParent(root, false);
    skyline = root->AddComponent<Level::Skyline>();

    LayUntil([](const Level::Location& location) { return !location.IsStartLocation(); });
    std::string first = generator->CurrentLocation()->Name();
    std::string next = first == "World" ? "World2" : "World";
    Frame();
    EXPECT_EQ(skyline->Shown(), first);
    EXPECT_FLOAT_EQ(Height(first.c_str()), 1);
    EXPECT_FLOAT_EQ(Height(next.c_str()), 0);

    LayUntil([&](const Level::Location& location) { return location.Name() == next; });
    Frames(60);  // a second of the two and a half the change takes
    EXPECT_EQ(skyline->Shown(), next);
    EXPECT_NEAR(Height(first.c_str()), 0.6f, 0.02f);
    EXPECT_NEAR(Height(next.c_str()), 0.4f, 0.02f);
    Frames(120);
    EXPECT_FALSE(root->Find(first.c_str())->ActiveSelf());
    EXPECT_FLOAT_EQ(Height(next.c_str()), 1);
}

}  // namespace LevelTests
