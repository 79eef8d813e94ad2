#include "content/gallery/GalleryScene.h"

#include "content/gallery/GalleryCards.h"
#include "content/gallery/GalleryLook.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/image/Image.h"

namespace gallery {
namespace {

// Three columns of cards on the 1280 × 720 page, under a title band.
constexpr float kColumnWidth = 384.0f;
constexpr float kColumnX[] = {32.0f, 448.0f, 864.0f};
constexpr float kTop = 88.0f;

void Title(engine::GameObject& page) {
    Label(page, "Title", {32, 22, 600, 44}, "UI Gallery",
          {.size = 32, .colour = kGold, .font = engine::FontStyle::Bold});
    Label(page, "Subtitle", {648, 22, 600, 44}, "Every control and picture of the toolkit, drawn by code",
          {.size = 16, .colour = kMuted, .alignment = engine::TextAnchor::MiddleRight});
}

}  // namespace

void BuildGalleryScene(engine::Scene& scene) {
    engine::GameObject& canvasObject = scene.CreateObject("Canvas");
    canvasObject.AddComponent<engine::Canvas>();
    engine::GameObject& page = Stretched(canvasObject, "Page");
    auto& ground = page.AddComponent<engine::Image>();
    ground.color = kGround;
    Title(page);

    ButtonsCard(page, {kColumnX[0], kTop, kColumnWidth, 200});
    TogglesCard(page, {kColumnX[0], 304, kColumnWidth, 180});
    InputFieldsCard(page, {kColumnX[0], 500, kColumnWidth, 200});

    SlidersCard(page, {kColumnX[1], kTop, kColumnWidth, 300});
    FillsCard(page, {kColumnX[1], 404, kColumnWidth, 296});

    IconsCard(page, {kColumnX[2], kTop, kColumnWidth, 160});
    TextCard(page, {kColumnX[2], 264, kColumnWidth, 236});
    PicturesCard(page, {kColumnX[2], 516, kColumnWidth, 184});
}

}  // namespace gallery
