/*
 * Covers the easing and game mode functions and the small scene components that act once or every
 * frame. Components are mostly added through AddByName, which looks the type up in the registry,
 * reads its fields from data and only then attaches it, the same path as loaded content. The tests
 * then run frames on a world and look at the object's pose, flags or children. Types must be
 * registered before such a lookup, and the fixture sees to that before each test.
 */
#include "core/CoreTypes.h"
#include "core/helpers/ForwardSeializer.h"
#include "core/helpers/GameModeExt.h"
#include "core/helpers/MathExtension.h"
#include "core/helpers/ObjectAvailableCondition.h"
#include "core/helpers/SceneObjectExtension.h"
#include "core/helpers/SimpleRotator.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Type.h"
#include "engine/scene/World.h"
#include "engine/system/Time.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

TEST(MathExtensionTest, EasingCoefficientsAndRectangleBlend) {
    using namespace MathExtension;
    struct Case {
        float value, expected;
    };
    // Some values by hand: sine easing at 0.5 is sin(45 degrees) = 0.7071, and the second
    // smoothstep at 0.25 is 3 * 0.0625 - 2 * 0.015625 = 0.15625.
    for (const Case& k : std::vector<Case>{{SinerpCoeff(1), 1},
                                           {SinerpCoeff(0), 0},
                                           {SinerpCoeff(0.5f), 0.70710678f},
                                           {CoserpCoeff(0), 0},
                                           {CoserpCoeff(1), 1},
                                           {ExponentCoeff(0.5f), 0.25f},
                                           {Smoothstep2Coeff(0.25f), 0.15625f},
                                           {Smoothstep3Coeff(0.5f), 0.5f},
                                           {Smoothstep3Coeff(1), 1}})
        EXPECT_FLOAT_EQ(k.value, k.expected);

    Rect a{0, 0, 10, 20}, b{4, 8, 2, 4};
    // The blend factor is clamped to 0..1, so 1.5 gives exactly b and -1 gives exactly a. Halfway,
    // each component is the mean of the two: the width goes from 10 to 2 and is 6.
    EXPECT_EQ(Lerp(a, b, 1.5f), b);
    EXPECT_EQ(Lerp(a, b, -1), a);
    EXPECT_EQ(Lerp(a, b, 0.5f), (Rect{2, 4, 6, 12}));
}

TEST(GameModeExtTest, OnlySingleRandomAndLaterModesAreImplemented) {
    using Mode = MainManagerTypes::GameMode;
    struct Case {
        Mode mode;
        bool implemented, comingSoon;
    };
    // The last entry is a number beyond the named modes. It counts as implemented, so a mode added
    // later is accepted without a change to the function.
    for (const Case& k : std::vector<Case>{{Mode::Single, true, false},
                                           {Mode::Free, false, false},
                                           {Mode::Random, true, false},
                                           {Mode::PlaceGate, false, false},
                                           {Mode::Multiplayer, false, true},
                                           {Mode::Number, false, false},
                                           {static_cast<Mode>(6), true, false}}) {
        EXPECT_EQ(GameModeExt::IsImplemented(k.mode), k.implemented) << static_cast<int>(k.mode);
        EXPECT_EQ(GameModeExt::IsComingSoon(k.mode), k.comingSoon) << static_cast<int>(k.mode);
    }
}

// Answers through IsAvailableCustom, the part a derived condition supplies; the tests call
// IsAvailable, where the base class applies Invert to that answer.
struct FixedCondition : ObjectAvailableCondition {
    bool answer = false;
    bool IsAvailableCustom() const override { return answer; }
};

/// Hands a fixed object to every reference a field reads.
struct PointAt : ReadContext {
    explicit PointAt(Object* target) : target(target) {}
    // Ignores the data it is given, so the text in a reference field does not need to name a real
    // object.
    void Reference(const Data&, std::function<bool(Object*)> assign) override { assign(target); }
    Object* target;
};

Data Floats(std::initializer_list<float> values) {
    Data list = Data::List();
    for (float v : values) list.Push(Data::Float(v));
    return list;
}

/// Adds a registered component by its name, with fields read from `fields` as content would give them.
Component* AddByName(SceneObject& object, const char* typeName, const Data& fields, ReadContext&& ctx = ReadContext()) {
    const TypeInfo* type = TypeRegistry::Find(typeName);
    // Find gives null for an unknown name, and throwing here makes a missing registration fail
    // with the name in the message.
    if (!type) throw std::runtime_error(std::string("not registered: ") + typeName);
    std::unique_ptr<Component> component = type->create();
    // The fields are read before the component is attached, because attaching it to an active
    // object may already run its creation hook, which needs the values.
    type->Read(type->fromObject(component.get()), fields, ctx);
    return object.AddComponent(std::move(component));
}

// Reads one number of a field through the type description, which also reaches fields without an
// accessor. For a vector the channels 0, 1 and 2 are x, y and z.
float FieldChannel(Component& component, const char* field, int channel) {
    const TypeInfo* type = component.DescribedType();
    return type->FindField(field)->access->GetChannel(type->fromObject(&component), channel);
}

class SceneHelpersTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Time is global state, so frames run by an earlier test would otherwise carry over.
        Time::Reset();
        RegisterCoreTypes();
    }
    World world;
};

TEST_F(SceneHelpersTest, TrySetActiveChangesOnlyTheOwnFlag) {
    SceneObject* parent = SceneObject::Create("Parent");
    SceneObject* child = SceneObject::Create("Child", parent);
    parent->SetActive(false);
    SceneObjectExtension::TrySetActive(*child, true);
    EXPECT_TRUE(child->ActiveSelf());
    // Its own flag is set, but the parent is off, so the child stays inactive in the hierarchy.
    // The helper must not switch the parent on to get its way.
    EXPECT_FALSE(child->ActiveInHierarchy());
    SceneObjectExtension::TrySetActive(*child, false);
    EXPECT_FALSE(child->ActiveSelf());
}

TEST_F(SceneHelpersTest, InvertTurnsTheConditionRound) {
    auto* condition = SceneObject::Create("Button")->AddComponent<FixedCondition>();
    struct Case {
        bool answer, invert, available;
    };
    // The four rows cover every combination: the object is available exactly when the answer and
    // the invert flag differ.
    for (const Case& k :
         std::vector<Case>{{true, false, true}, {true, true, false}, {false, true, true}, {false, false, false}}) {
        condition->answer = k.answer;
        condition->Invert = k.invert;
        EXPECT_EQ(condition->IsAvailable(), k.available) << k.answer << k.invert;
    }
    const TypeInfo* type = TypeRegistry::Find("ObjectAvailableCondition");
    ASSERT_NE(type, nullptr);
    EXPECT_NE(type->FindField("Invert"), nullptr);
}

TEST_F(SceneHelpersTest, RotatorTurnsByItsSpeedEveryFrameWhateverTheFrameTime) {
    SceneObject* object = SceneObject::Create("Spinner");
    Data fields = Data::Map();
    fields["m_speed"] = Floats({0, 90, 0});
    AddByName(*object, "SimpleRotator", fields);
    // The two frames last 0.01 and 0.05, yet each turns the object by the same 90 degrees, so the
    // speed is an amount per frame and is not scaled by time.
    world.RunFrame(0.01);
    EXPECT_LT(Math::Angle(object->LocalRotation(), Math::Euler(0, 90, 0)), 0.01f);
    world.RunFrame(0.05);
    EXPECT_LT(Math::Angle(object->LocalRotation(), Math::Euler(0, 180, 0)), 0.01f);
}

TEST_F(SceneHelpersTest, ForwardSerializerKeepsDirectionAndFoldedAngles) {
    SceneObject* object = SceneObject::Create("Pointer");
    object->SetLocalEulerAngles({270, 90, 0});
    auto* serializer = object->AddComponent<ForwardSeializer>();
    world.RunFrame(0.016);
    EXPECT_TRUE(Math::Approximately(serializer->Forward(), object->Forward()));
    Vec3 folded(FieldChannel(*serializer, "m_forward2", 0), FieldChannel(*serializer, "m_forward2", 1),
                FieldChannel(*serializer, "m_forward2", 2));
    // Angles above 180 are folded by taking off 360 and the result is divided by 180: 270 becomes
    // -90 and then -0.5, while 90 becomes 0.5.
    EXPECT_NEAR(folded.x, -0.5f, 1e-4f);
    EXPECT_NEAR(folded.y, 0.0f, 1e-4f);
    EXPECT_NEAR(folded.z, 0.5f, 1e-4f);
}

TEST_F(SceneHelpersTest, LocalPoseChangersApplyTheirValuesBeforeTheFirstFrame) {
    SceneObject* object = SceneObject::Create("Moved");
    Data position = Data::Map();
    position["m_targetLocalPos"] = Floats({1, 2, 3});
    Data rotation = Data::Map();
    rotation["m_targetLocalRot"] = Floats({0, 45, 0});
    AddByName(*object, "ChangeLocalPosition", position);
    AddByName(*object, "ChangeLocalRotation", rotation);
    world.RunFrame(0.016);
    EXPECT_TRUE(Math::Approximately(object->LocalPosition(), Vec3(1, 2, 3)));
    EXPECT_LT(Math::Angle(object->LocalRotation(), Math::Euler(0, 45, 0)), 0.01f);
    // Moves the object away from the target; a component that applied its value every frame would
    // pull it back to (1, 2, 3) in the next one.
    object->SetLocalPosition(Vec3(0));
    world.RunFrame(0.016);  // once only
    EXPECT_TRUE(Math::Approximately(object->LocalPosition(), Vec3(0)));
}

struct CreationCounter : Component {
    static inline int created = 0;
    void OnCreate() override { ++created; }
};

TEST_F(SceneHelpersTest, TemplateInstancerCopiesItsTemplateUnderItselfOnCreation) {
    Scene& live = world.ActiveScene();
    // New objects go into the active scene, so the template scene is made active just for creating
    // the prototype. The live scene has to be active again before the holder is made.
    world.SetActiveScene(world.TemplateScene());
    SceneObject* prototype = SceneObject::Create("Lamp");
    world.SetActiveScene(live);
    prototype->SetLocalPosition({0, 1, 0});
    prototype->SetLocalScale({2, 2, 2});
    TypeRegistry::Register<CreationCounter>("Tests.CreationCounter");
    prototype->AddComponent<CreationCounter>();
    // Reset after the prototype has its counter, so the count at the end covers only what happens
    // from here on.
    CreationCounter::created = 0;

    SceneObject* holder = SceneObject::Create("Holder");
    // Keeps the creation hook from running when the component is attached, which is why there are
    // no children yet. Switching the holder on then makes the copy at once, without a frame.
    holder->SetActive(false);
    holder->SetLocalPosition({5, 0, 0});
    Data fields = Data::Map();
    fields["m_template"] = Data::String("Lamp");
    AddByName(*holder, "SimpleTemplateInstancer", fields, PointAt(prototype));
    EXPECT_EQ(holder->ChildCount(), 0u);

    holder->SetActive(true);
    ASSERT_EQ(holder->ChildCount(), 1u);
    SceneObject* copy = holder->Child(0);
    EXPECT_EQ(copy->Name(), "Lamp");
    // The holder stands at (5, 0, 0), but the copy keeps the prototype's local pose, so it is
    // placed relative to its new parent and not at the prototype's place in the world.
    EXPECT_TRUE(Math::Approximately(copy->LocalPosition(), Vec3(0, 1, 0)));
    EXPECT_TRUE(Math::Approximately(copy->LocalScale(), Vec3(2, 2, 2)));
    EXPECT_EQ(CreationCounter::created, 1);  // the copy's hooks run, the template's never
}

}  // namespace
