// What an opaque panel's face hides of its own shadow and border is left out of the UI's draw, and
// the picture stays the same to the bit: each panel is drawn by the UI, and again from every quad it
// makes, whole, over the same background on a real GL window, and the two read back alike.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/panel/RoundedPanel.h"
#include "tests/windowed/GlWindowTest.h"

namespace {

using engine::Vec2;
using engine::Vec4;

// The reference size: a canvas unit is a pixel.
constexpr engine::PixelSize kSize{1280, 720};
// Neither black nor white, so a quad left out or blended twice can shift a channel either way.
constexpr Vec4 kBackground{0.18f, 0.42f, 0.2f, 1.0f};

// One panel to draw and compare. The cases fill it by position, so a field added or moved in the
// middle shifts the values after it; the defaulted fields at the end may be left off, as "well"
// does after its colour.
struct PanelCase {
    const char* name;
    Vec2 min, size;
    float radius, border, shadow;
    Vec2 shadowOffset;
    Vec4 colour;
    // White at both: flat.
    Vec4 top = Vec4(1.0f), bottom = Vec4(1.0f);
    // The opacity of a group above it.
    float groupAlpha = 1.0f;
    // Whether the face hides part of what lies under it.
    bool trimmed = true;
};

// The in-game panels' shapes (a pill-shaped plate, a tall power well, round buttons), and others,
// at positions off the pixel grid.
const PanelCase kCases[] = {
    {"plate",
     {261.3f, 604.6f},
     {326, 94},
     47,
     3,
     14,
     {0, -4},
     {0.06f, 0.1f, 0.22f, 1},
     {1.3f, 1.3f, 1.3f, 1},
     {1, 1, 1, 1}},
    {"well", {1158.2f, 68.7f}, {52, 480}, 26, 2, 14, {0, -4}, {0.03f, 0.05f, 0.12f, 1}},
    {"button",
     {8.5f, 608.25f},
     {84, 84},
     42,
     3,
     14,
     {0, -4},
     {0.1f, 0.2f, 0.4f, 1},
     {1.2f, 1.2f, 1.2f, 1},
     {1, 1, 1, 1}},
    {"card", {400.4f, 200.1f}, {300, 200}, 16, 0, 20, {6, -8}, {0.9f, 0.75f, 0.3f, 1}},
    {"square", {760.7f, 380.3f}, {120, 90}, 0, 4, 10, {0, -4}, {0.5f, 0.1f, 0.1f, 1}},
    {"small", {900.5f, 100.5f}, {40, 30}, 4, 1, 6, {2, -2}, {0.8f, 0.8f, 0.9f, 1}},
    {"glass",
     {80.2f, 80.8f},
     {220, 120},
     24,
     2,
     16,
     {0, -6},
     {0.1f, 0.1f, 0.3f, 0.8f},
     {1, 1, 1, 1},
     {1, 1, 1, 1},
     1,
     false},
    {"faded",
     {760.6f, 150.4f},
     {100, 160},
     30,
     2,
     12,
     {0, -4},
     {0.2f, 0.3f, 0.6f, 1},
     {1, 1, 1, 1},
     {1, 1, 1, 1},
     0.5f,
     false},
};

// Both drawings of a case start from the same PanelCase: Add builds the panel in the scene for the
// UI to draw, and DrawWhole sends the same panel's mesh straight to the device.
class PanelCoverTest : public GlWindowTest {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(OpenWindow(kSize, "Tavrin panel cover test"));
        canvas = &engine->scenes.CreateObject("Canvas");
        canvas->AddComponent<engine::Canvas>();
    }

    // Puts the panel inside a group of its own, which carries the opacity and lets the test hide
    // the whole case through the panel's parent.
    engine::RoundedPanel& Add(const PanelCase& c) {
        engine::GameObject& group = canvas->AddChild(std::string(c.name) + " group");
        auto& groupRect = group.AddComponent<engine::RectTransform>();
        // Anchored to the canvas's opposite corners with no extra size, the group covers the
        // canvas exactly, so positions inside it count from the canvas's bottom left.
        groupRect.anchorMin = Vec2(0.0f);
        groupRect.anchorMax = Vec2(1.0f);
        groupRect.sizeDelta = Vec2(0.0f);
        group.AddComponent<engine::CanvasGroup>().alpha = c.groupAlpha;
        engine::GameObject& object = group.AddChild(c.name);
        auto& rect = object.AddComponent<engine::RectTransform>();
        // With anchors and pivot all at the bottom left, anchoredPosition is the panel's lower
        // left corner, the same offset DrawWhole moves the mesh by.
        rect.anchorMin = rect.anchorMax = rect.pivot = Vec2(0.0f);
        rect.anchoredPosition = c.min;
        rect.sizeDelta = c.size;
        auto& panel = object.AddComponent<engine::RoundedPanel>();
        panel.color = c.colour;
        panel.cornerRadius = c.radius;
        panel.borderWidth = c.border;
        panel.borderColor = {0.85f, 0.68f, 0.25f, 1.0f};
        panel.shadowSize = c.shadow;
        panel.shadowOffset = c.shadowOffset;
        panel.gradientTop = c.top;
        panel.gradientBottom = c.bottom;
        return panel;
    }

    // Every quad the panel makes, whole, in window pixels, drawn as the UI draws a run.
    void DrawWhole(const PanelCase& c, const engine::RoundedPanel& panel) {
        engine::UiMesh mesh;
        panel.PopulateMesh(mesh, {1.0f, {Vec2(0.0f), c.size}});
        const std::span<const engine::UiMesh::Entry> entries = mesh.entries();
        // Consecutive entries that share a texture go out in one call, in mesh order, since later
        // quads blend over earlier ones. The entry at `first` matches itself, so each run holds at
        // least one quad and the loop moves on.
        for (std::size_t first = 0; first < entries.size();) {
            std::vector<engine::ScreenQuad> run;
            std::size_t next = first;
            for (; next < entries.size() && entries[next].texture == entries[first].texture; ++next) {
                engine::ScreenQuad quad = entries[next].quad;
                // The mesh is filled here without going through the UI's draw list, so the group's
                // opacity is multiplied in by hand: "faded" halves each quad's alpha.
                quad.colour.a *= c.groupAlpha;
                for (Vec2& corner : quad.corners)
                    corner = Vec2(Translation(c.min) * engine::Vec3(corner, 1.0f));
                run.push_back(quad);
            }
            device->DrawScreenQuads(run, entries[first].texture);
            first = next;
        }
    }

    static engine::Mat3 Translation(Vec2 offset) {
        engine::Mat3 matrix(1.0f);
        // The third column is added to a corner whose third component is 1: for "plate", (0, 0)
        // goes to (261.3, 604.6).
        matrix[2] = engine::Vec3(offset, 1.0f);
        return matrix;
    }

    // Sums each quad's bounding box, counting overlaps again, so it measures how much is drawn and
    // not how much of the window is touched. The test totals the untrimmed mesh the same way,
    // which makes the two comparable.
    static double PixelsCovered(const engine::UiDrawList& list) {
        double area = 0.0;
        for (const engine::ScreenQuad& quad : list.quads()) {
            const engine::Rect bounds = engine::BoundsOf(quad.corners);
            area += static_cast<double>(bounds.width()) * bounds.height();
        }
        return area;
    }

    engine::GameObject* canvas = nullptr;
};

TEST_F(PanelCoverTest, WhatAnOpaqueFaceHidesIsNotDrawnAndThePictureIsTheSame) {
    for (const PanelCase& c : kCases) {
        SCOPED_TRACE(c.name);
        engine::RoundedPanel& panel = Add(c);
        engine::UiMesh mesh;
        panel.PopulateMesh(mesh, {1.0f, {Vec2(0.0f), c.size}});
        double whole = 0.0;
        for (const engine::UiMesh::Entry& entry : mesh.entries()) {
            const engine::Rect bounds = engine::BoundsOf(entry.quad.corners);
            whole += static_cast<double>(bounds.width()) * bounds.height();
        }

        // Both drawings must start from the same cleared background, because see-through pixels
        // take part of their colour from it.
        device->ClearScreen(kSize, kBackground);
        const engine::UiDrawList& list = engine->ui.BuildDrawList();
        const double drawn = PixelsCovered(list);
        engine::UiSystem::Draw(list, engine->render);
        const engine::ImageData trimmed = device->ReadScreen();

        device->ClearScreen(kSize, kBackground);
        DrawWhole(c, panel);
        const engine::ImageData reference = device->ReadScreen();

        if (c.trimmed) {
            // At least a tenth of the area has to go: a mesh of 50000 pixels must be drawn with
            // fewer than 45000.
            EXPECT_LT(drawn, whole * 0.9) << "the face's middle is drawn once";
        } else {
            EXPECT_DOUBLE_EQ(drawn, whole) << "a face seen through hides nothing";
        }
        int differing = 0;
        for (int y = 0; y < kSize.height; ++y) {
            for (int x = 0; x < kSize.width; ++x) {
                const engine::Rgba8 a = trimmed.at(x, y), b = reference.at(x, y);
                if (a.r == b.r && a.g == b.g && a.b == b.b) continue;
                // The count goes up for each differing pixel, but only the first is reported with
                // its place and colours, so a wholly wrong picture doesn't print a message per
                // pixel.
                if (differing++ == 0) {
                    ADD_FAILURE() << "first difference at " << x << ", " << y
                                  << " (from the top): " << int(a.r) << " " << int(a.g) << " " << int(a.b)
                                  << " against " << int(b.r) << " " << int(b.g) << " " << int(b.b);
                }
            }
        }
        EXPECT_EQ(differing, 0) << "pixels that differ";
        // Hides this case's group before the next. The draw list is built from the whole UI while
        // DrawWhole draws a single panel, so one left showing would add to the next case's area
        // and picture.
        panel.gameObject().parent()->SetActive(false);
    }
}

}  // namespace
