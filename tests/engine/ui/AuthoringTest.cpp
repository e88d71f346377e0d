/*
 * Builds interface components the way a screen file does, from maps of field names to text, and
 * checks the typed values that arrive. Authored looks a type up by its registered name, creates
 * and attaches the component, and lets the type's description read the map into it. A key that
 * matches no field has to fail the read.
 */
#include "engine/Engine.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Type.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"

#include <gtest/gtest.h>

namespace {

// Scalars are handed over as text, even numbers and switches; the type of the field decides how
// the text is converted.
Data Value(const char* value) {
    return Data::String(value);
}

/// Reads authored fields, as a screen file gives them, into a new component of a registered type.
template <typename T>
T* Authored(SceneObject* object, const char* typeName, Data fields) {
    // typeName is the registered name, which can differ from the C++ one: UiImage is found as
    // "Image".
    const TypeInfo* type = TypeRegistry::Find(typeName);
    EXPECT_TRUE(type && type->create) << typeName;
    Component* component = object->AddComponent(type->create());
    ReadContext context;
    type->Read(type->fromObject(component), fields, context);
    // Gives null when the registered type is not a T, which the callers' ASSERT_TRUE catches
    // before using the pointer.
    return dynamic_cast<T*>(component);
}

TEST(AuthoringTest, InterfaceComponentsReadTheirFieldsByName) {
    Engine engine(EngineOptions{.graphics = false});
    SceneObject* object = SceneObject::Create("Widget");

    Data label = Data::Map();
    label["text"] = Value("Hi");
    // Enumerations are authored by the name of the enumerator.
    label["alignment"] = Value("LowerRight");
    label["verticalOverflow"] = Value("Overflow");
    label["color"] = Value("#FF7A45");
    auto* text = Authored<Text>(object, "Text", label);
    ASSERT_TRUE(text);
    EXPECT_EQ(text->alignment, Alignment::LowerRight);
    EXPECT_EQ(text->verticalOverflow, VerticalOverflow::Overflow);
    EXPECT_EQ(text->color, Color::FromHex("#FF7A45"));

    Data picture = Data::Map();
    picture["type"] = Value("Filled");
    picture["fillMethod"] = Value("Radial");
    picture["cornerRadius"] = Value("12");
    auto* image = Authored<UiImage>(SceneObject::Create("Picture"), "Image", picture);
    ASSERT_TRUE(image);
    EXPECT_EQ(image->fillMethod, FillMethod::Radial);
    EXPECT_EQ(image->cornerRadius, 12);

    Data press = Data::Map();
    press["interactable"] = Value("false");
    press["pressScale"] = Value("0.9");
    auto* button = Authored<Button>(SceneObject::Create("Press"), "Button", press);
    ASSERT_TRUE(button);
    EXPECT_FALSE(button->interactable);
    EXPECT_FLOAT_EQ(button->pressScale, 0.9f);

    Data column = Data::Map();
    // Padding is a record of its own, so its value is a nested map rather than a text.
    column["padding"] = Data::Map();
    column["padding"]["top"] = Value("16");
    column["childAlignment"] = Value("MiddleCenter");
    auto* group = Authored<VerticalLayoutGroup>(SceneObject::Create("Column"), "VerticalLayoutGroup", column);
    ASSERT_TRUE(group);
    EXPECT_EQ(group->padding.top, 16);
    EXPECT_EQ(group->childAlignment, Alignment::MiddleCenter);

    Data wrong = Data::Map();
    // No field has this name. The read throws AssetError from inside Authored, so a typing slip is
    // reported instead of silently leaving the default in place.
    wrong["fontSise"] = Value("20");
    EXPECT_THROW(Authored<Text>(SceneObject::Create("Typo"), "Text", wrong), AssetError);
}

}  // namespace
