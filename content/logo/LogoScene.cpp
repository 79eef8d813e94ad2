// The logo is drawn by code: a gold-ringed emblem of cloth with a cue ball, the name under it. Below
// it a thin progress track; over everything the black layer the logo rises out of.
#include "content/logo/LogoScene.h"

#include "content/ui/UiKit.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/sprites/SpriteLibrary.h"
#include "game/core/Logo.h"

namespace content {
namespace {

using engine::Vec2;
using engine::Vec4;

// The other discs of the emblem are sized from this one, so changing it scales neither the ball
// nor the widths of the bands.
constexpr float kEmblemDiameter = 236.0f;

engine::Image& AddLogoDisc(engine::GameObject& parent, const std::string& name, const Place& place,
                           Vec4 colour) {
    engine::Image& disc = AddSolid(parent, name, place, colour);
    disc.sprite = &engine::SpriteLibrary::Get().Circle();
    return disc;
}

// A gold-ringed disc of cloth with a cue ball on it, and the name under it.
void AddLogo(engine::GameObject& parent) {
    engine::GameObject& logo = AddElement(parent, "Logo", Place::Centre({0.0f, 50.0f}, {720.0f, 440.0f}));
    // One group over the whole logo lets its pieces be faded together.
    logo.AddComponent<engine::CanvasGroup>();
    const Vec2 emblemCentre{0.0f, 90.0f};
    AddLogoDisc(logo, "Glow", Place::Centre(emblemCentre, Vec2(kEmblemDiameter + 70.0f)),
                Vec4(palette::kGold.x, palette::kGold.y, palette::kGold.z, 0.12f));
    // The discs share a centre and are stacked from largest to smallest, so each shows only as a
    // band round the next: gold (236 - 220) / 2 = 8 wide, navy (220 - 188) / 2 = 16. Added in
    // another order, the larger would hide the smaller.
    AddLogoDisc(logo, "Ring", Place::Centre(emblemCentre, Vec2(kEmblemDiameter)), palette::kGold);
    AddLogoDisc(logo, "Emblem", Place::Centre(emblemCentre, Vec2(kEmblemDiameter - 16.0f)), palette::kNavy);
    AddLogoDisc(logo, "Cloth", Place::Centre(emblemCentre, Vec2(kEmblemDiameter - 48.0f)), palette::kGreen);
    AddLogoDisc(logo, "Ball", Place::Centre(emblemCentre + Vec2(34.0f, 30.0f), Vec2(58.0f)), palette::kWhite);
    engine::Text& name = AddLabel(logo, "Name", Place::Centre({0.0f, -108.0f}, {720.0f, 110.0f}), "TAVRIN",
                                  104.0f, palette::kWhite);
    name.shadow = engine::TextShadow{{3.0f, -4.0f}, {0.0f, 0.0f, 0.0f, 0.6f}};
    AddLabel(logo, "Maker", Place::Centre({0.0f, -186.0f}, {720.0f, 40.0f}), "G A M E S", 28.0f,
             palette::kGold);
}

void AddLoadingBar(engine::GameObject& parent) {
    engine::GameObject& group =
        AddElement(parent, "LoadingGroup", Place::At({0.5f, 0.0f}, {0.0f, 110.0f}, {420.0f, 14.0f}));
    // The radius of 7 is half the group's height of 14, which rounds the ends fully.
    engine::RoundedPanel& back = AddPanel(group, "LoadingBack", Place::Fill(), palette::kNavyLight, 7.0f);
    back.shadowSize = 0.0f;
    engine::Image& progress =
        AddSolid(back.gameObject(), "LoadingProgress", Place::Fill(3.0f), palette::kGold);
    progress.type = engine::Image::Type::Filled;
    progress.fillMethod = engine::FillMethod::Horizontal;
    // The bar starts empty. Progress is shown by the fill amount, so its rectangle keeps its full
    // size throughout.
    progress.SetFillAmount(0.0f);
}

}  // namespace

void BuildLogoScene(engine::Scene& scene) {
    engine::GameObject& canvas = AddCanvas(scene, "Canvas");
    engine::GameObject& parent = AddElement(canvas, "Parent", Place::Fill());
    AddSolid(parent, "Background", Place::Fill(), {0.02f, 0.04f, 0.07f, 1.0f});
    AddLogo(parent);
    AddLoadingBar(parent);
    // Added after the logo and the bar so that it covers both, with a group of its own so that it
    // fades apart from the logo.
    AddSolid(parent, "BlackFade", Place::Fill(), palette::kBlack)
        .gameObject()
        .AddComponent<engine::CanvasGroup>();
    // Created once the whole tree stands, outside the canvas, and handed no pointers to the pieces
    // above.
    scene.CreateObject("LogoController").AddComponent<game::Logo>();
}

}  // namespace content
