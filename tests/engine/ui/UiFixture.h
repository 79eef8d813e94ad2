#pragma once
// A headless game with one canvas on a 1280 × 720 window (so a pixel is a canvas unit), and a
// plain solid rectangle as the graphic: what the UI's own tests build their screens from.
#include <gtest/gtest.h>

#include <string>

#include "engine/input/ScriptedInput.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "tests/support/HeadlessLoop.h"

namespace ui_test {

class SolidRect : public engine::Graphic {
public:
    void PopulateMesh(engine::UiMesh& mesh, const engine::UiDrawContext& context) const override {
        mesh.AddRect(texture, context.rect, engine::Rect{{0, 0}, {1, 1}}, color);
    }

    // nullptr: plain colour.
    const engine::Texture* texture = nullptr;
};

// A solid rectangle pinned at the bottom left of its parent, covering `area` of the parent's space.
inline engine::GameObject& AddRect(engine::GameObject& parent, const std::string& name, engine::Rect area,
                                   engine::Vec4 colour = engine::Vec4(1.0f)) {
    engine::GameObject& object = parent.AddChild(name);
    auto& rect = object.AddComponent<engine::RectTransform>();
    rect.anchorMin = rect.anchorMax = rect.pivot = engine::Vec2(0.0f);
    rect.anchoredPosition = area.min;
    rect.sizeDelta = area.size();
    object.AddComponent<SolidRect>().color = colour;
    return object;
}

class UiFixture : public ::testing::Test {
protected:
    static engine::GameObject& AddRect(engine::GameObject& parent, const std::string& name, engine::Rect area,
                                       engine::Vec4 colour = engine::Vec4(1.0f)) {
        return ui_test::AddRect(parent, name, area, colour);
    }

    engine::RectTransform& Element(engine::GameObject& parent, const std::string& name) {
        return parent.AddChild(name).AddComponent<engine::RectTransform>();
    }

    support::HeadlessLoop loop;
    engine::ScriptedInput script{loop.engine.input};
    engine::GameObject& canvasObject = loop.engine.scenes.CreateObject("Canvas");
    engine::Canvas& canvas = canvasObject.AddComponent<engine::Canvas>();
};

}  // namespace ui_test
