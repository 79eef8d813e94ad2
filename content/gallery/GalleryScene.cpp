/*
 * Lays the gallery out as one fixed page: a canvas, a ground that fills it, a title band and eight
 * cards in three columns. Each card is a child of the page and gets its place from here, so moving
 * one means checking its neighbours by hand.
 */
#include "content/gallery/GalleryScene.h"

#include "content/gallery/GalleryCards.h"
#include "content/ui/UiKit.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

namespace gallery {
namespace {

using content::Place;
namespace palette = content::palette;

// Three columns of cards on the 1280 × 720 page, under a title band.
constexpr float kColumnWidth = 384.0f;
// Each column starts 32 after the last one ends: 32 + 384 + 32 = 448, then 864, whose right edge
// at 1248 leaves 32 again.
constexpr float kGalleryColumnX[] = {32.0f, 448.0f, 864.0f};
constexpr float kTop = 88.0f;

void Title(engine::GameObject& page) {
    content::AddLabel(page, "Title", Place::TopLeft(32, 22, 600, 44), "UI Gallery", 32.0f, palette::kGold,
                      engine::TextAnchor::MiddleLeft);
    content::AddLabel(page, "Subtitle", Place::TopLeft(648, 22, 600, 44),
                      "Every control and picture of the toolkit, drawn by code", 16.0f, palette::kMuted,
                      engine::TextAnchor::MiddleRight, false);
}

}  // namespace

void BuildGalleryScene(engine::Scene& scene) {
    engine::GameObject& canvas = content::AddCanvas(scene, "Canvas");
    engine::GameObject& page =
        content::AddSolid(canvas, "Page", Place::Fill(), palette::kGround).gameObject();
    Title(page);

    // Cards in a column stand 16 apart: this one ends at 88 + 200 = 288 and the next begins at
    // 304. All three columns end at 700.
    ButtonsCard(page, Place::TopLeft(kGalleryColumnX[0], kTop, kColumnWidth, 200));
    TogglesCard(page, Place::TopLeft(kGalleryColumnX[0], 304, kColumnWidth, 180));
    InputFieldsCard(page, Place::TopLeft(kGalleryColumnX[0], 500, kColumnWidth, 200));

    SlidersCard(page, Place::TopLeft(kGalleryColumnX[1], kTop, kColumnWidth, 300));
    FillsCard(page, Place::TopLeft(kGalleryColumnX[1], 404, kColumnWidth, 296));

    IconsCard(page, Place::TopLeft(kGalleryColumnX[2], kTop, kColumnWidth, 160));
    TextCard(page, Place::TopLeft(kGalleryColumnX[2], 264, kColumnWidth, 236));
    PicturesCard(page, Place::TopLeft(kGalleryColumnX[2], 516, kColumnWidth, 184));
}

}  // namespace gallery
