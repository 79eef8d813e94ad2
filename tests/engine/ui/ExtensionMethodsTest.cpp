// The one-coordinate helpers on a child of a moved, turned and scaled parent, so world and local
// values differ; the material alpha and the pointer triggers hung on UI objects.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/render/Material.h"
#include "engine/ui/ExtensionMethods.h"
#include "tests/engine/ui/UiFixture.h"
#include "tests/support/VectorExpect.h"

namespace {

using engine::Transform;
using engine::Vec3;

// One helper call, the value to look at afterwards and what it should be. Reading is separate from
// changing because a helper may work on world or on local values.
struct AxisCase {
    std::string name;
    std::function<void(Transform&)> change;
    std::function<Vec3(const Transform&)> read;
    Vec3 expected;
};

// GoogleTest finds this by the argument's namespace and prints the name in place of the struct's
// raw bytes.
void PrintTo(const AxisCase& c, std::ostream* out) { *out << c.name; }

// These give fields and methods the one signature that a case's read needs.
Vec3 WorldPosition(const Transform& t) { return t.position(); }
Vec3 LocalPosition(const Transform& t) { return t.localPosition; }
Vec3 WorldEuler(const Transform& t) { return t.eulerAngles(); }
Vec3 LocalEuler(const Transform& t) { return t.localEulerAngles(); }
Vec3 LocalScale(const Transform& t) { return t.localScale; }

// The child starts at world (12, 3, -1) with local (1, 3, 2), turned 30° about y (world 120°), scale
// (1, 2, 3).
std::vector<AxisCase> AxisCases() {
    using namespace engine;
    // Each expected vector differs from the start in the one coordinate named. The turns about y
    // add up across the parent, so adding 10 to the world's 120 gives 130, while taking 20 from
    // the local 30 gives 10.
    return {
        {"SetPositionX", [](Transform& t) { SetPositionX(t, 5); }, WorldPosition, {5, 3, -1}},
        {"SetPositionY", [](Transform& t) { SetPositionY(t, -1); }, WorldPosition, {12, -1, -1}},
        {"SetPositionZ", [](Transform& t) { SetPositionZ(t, 9); }, WorldPosition, {12, 3, 9}},
        {"AddPositionX", [](Transform& t) { AddPositionX(t, 1); }, WorldPosition, {13, 3, -1}},
        {"AddPositionZ", [](Transform& t) { AddPositionZ(t, -4); }, WorldPosition, {12, 3, -5}},
        {"SetLocalPositionX", [](Transform& t) { SetLocalPositionX(t, 7); }, LocalPosition, {7, 3, 2}},
        {"SetLocalPositionY", [](Transform& t) { SetLocalPositionY(t, 0); }, LocalPosition, {1, 0, 2}},
        {"AddLocalPositionZ", [](Transform& t) { AddLocalPositionZ(t, 1); }, LocalPosition, {1, 3, 3}},
        {"SetEulerAnglesY", [](Transform& t) { SetEulerAnglesY(t, 200); }, WorldEuler, {0, 200, 0}},
        {"AddEulerAnglesY", [](Transform& t) { AddEulerAnglesY(t, 10); }, WorldEuler, {0, 130, 0}},
        {"SetEulerAnglesZ", [](Transform& t) { SetEulerAnglesZ(t, 45); }, WorldEuler, {0, 120, 45}},
        {"SetLocalEulerAnglesX", [](Transform& t) { SetLocalEulerAnglesX(t, 20); }, LocalEuler, {20, 30, 0}},
        {"AddLocalEulerAnglesY", [](Transform& t) { AddLocalEulerAnglesY(t, -20); }, LocalEuler, {0, 10, 0}},
        {"SetLocalEulerAnglesZ", [](Transform& t) { SetLocalEulerAnglesZ(t, 90); }, LocalEuler, {0, 30, 90}},
        {"SetScaleX", [](Transform& t) { SetScaleX(t, 4); }, LocalScale, {4, 2, 3}},
        {"SetScaleZ", [](Transform& t) { SetScaleZ(t, 0); }, LocalScale, {1, 2, 0}},
        {"AddScaleY", [](Transform& t) { AddScaleY(t, 0.5f); }, LocalScale, {1, 2.5f, 3}},
    };
}

class ExtensionAxis : public ui_test::UiFixture, public ::testing::WithParamInterface<AxisCase> {};

// Reads back all three coordinates, so a helper that disturbs a neighbour fails as well as one
// that sets the wrong value.
TEST_P(ExtensionAxis, ChangesOneCoordinateAndKeepsTheOthers) {
    engine::GameObject& parent = loop.engine.scenes.CreateObject("parent");
    parent.transform().localPosition = {10, 0, 0};
    // Turned by 90°, the parent's z points along the world's x and its x along -z. A helper that
    // mixed up world and local would thus change the wrong axis.
    parent.transform().SetLocalEulerAngles({0, 90, 0});
    engine::GameObject& child = parent.AddChild("child");
    Transform& t = child.transform();
    t.localPosition = {1, 3, 2};
    t.SetLocalEulerAngles({0, 30, 0});
    t.localScale = {1, 2, 3};
    // Checks the start itself: local (1, 3, 2) turns to (2, 3, -1), and the parent's 10 makes it
    // (12, 3, -1).
    support::ExpectNear(t.position(), {12, 3, -1}, 1e-4f, "start");

    GetParam().change(t);
    support::ExpectNear(GetParam().read(t), GetParam().expected, 1e-3f, GetParam().name);
}

INSTANTIATE_TEST_SUITE_P(Cases, ExtensionAxis, ::testing::ValuesIn(AxisCases()),
                         [](const auto& info) { return info.param.name; });

using ExtensionMethodsTest = ui_test::UiFixture;

TEST_F(ExtensionMethodsTest, UiCoordinatesAndMaterialAlphaChangeOneValue) {
    engine::RectTransform& rect = Element(canvasObject, "element");
    // All four start values differ from those set below, so each helper has to do its work.
    rect.anchoredPosition = {1, 2};
    rect.sizeDelta = {3, 4};
    engine::SetAnchoredPositionX(rect, 10);
    engine::SetAnchoredPositionY(rect, 20);
    engine::SetSizeDeltaX(rect, 30);
    engine::SetSizeDeltaY(rect, 40);
    // The x set first must outlast the setting of y, and likewise for the size.
    EXPECT_EQ(rect.anchoredPosition, engine::Vec2(10, 20));
    EXPECT_EQ(rect.sizeDelta, engine::Vec2(30, 40));

    engine::Material material(engine::ShaderKind::Lit);
    material.SetColor("_InnerColor", {0.2f, 0.4f, 0.6f, 1.0f});
    engine::SetAlpha(material, "_InnerColor", 0.25f);
    // Colour parts must come back exactly as set, with the alpha alone replaced.
    EXPECT_EQ(material.GetColor("_InnerColor"), engine::Vec4(0.2f, 0.4f, 0.6f, 0.25f));
}

TEST_F(ExtensionMethodsTest, EventTriggersCallTheirHandlersForTheirKindOnly) {
    engine::GameObject& slider = AddRect(canvasObject, "slider", {{0, 0}, {200, 40}});
    std::vector<std::string> heard;
    // Makes a handler that adds its word to the list. The word is captured by value, since the
    // parameter is gone by the time an event arrives; the list is captured by reference, so all
    // handlers write to the same one.
    auto note = [&heard](std::string what) {
        return [&heard, what](const engine::PointerEventData&) { heard.push_back(what); };
    };
    // Kept as a reference so that the next call's result can be compared by address, which shows
    // that no second trigger was added.
    engine::EventTrigger& trigger =
        engine::AddEventTrigger(slider, engine::EventTriggerType::PointerDown, this, note("down"));
    // A second handler on the same object joins the same trigger.
    EXPECT_EQ(&engine::AddEventTrigger(slider, engine::EventTriggerType::PointerUp, this, note("up")),
              &trigger);
    engine::AddEventTrigger(slider, engine::EventTriggerType::Drag, this, note("drag"));
    engine::AddEventTrigger(slider, engine::EventTriggerType::PointerClick, this, note("click"));
    // Each handler has its own entry, four for four kinds, all in the one trigger.
    EXPECT_EQ(trigger.triggers.size(), 4u);

    // Press, move and release each get a frame of their own, so the UI sees them as separate
    // steps. The pointer goes from (10, 10) to (40, 10).
    script.Press(0, {10, 10});
    loop.RunFrames(1);
    script.MoveBy(0, {30, 0});
    loop.RunFrames(1);
    script.Release(0);
    loop.RunFrames(1);
    // Each handler is heard once and in this order: the release comes before the click, and the
    // drag in between does not cancel the click.
    EXPECT_EQ(heard, (std::vector<std::string>{"down", "drag", "up", "click"}));
}

}  // namespace
