// The logo is drawn by code: a gold-ringed navy emblem with a cue ball and the name over it. Under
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

constexpr float kEmblemDiameter = 300.0f;

engine::Image& AddDisc(engine::GameObject& parent, const std::string& name, const Place& place, Vec4 colour) {
    engine::Image& disc = AddSolid(parent, name, place, colour);
    disc.sprite = &engine::SpriteLibrary::Get().Circle();
    return disc;
}

void AddLogo(engine::GameObject& parent) {
    engine::GameObject& logo = AddElement(parent, "Logo", Place::Centre({0.0f, 40.0f}, {720.0f, 360.0f}));
    logo.AddComponent<engine::CanvasGroup>();
    const Vec2 emblemCentre{0.0f, 20.0f};
    AddDisc(logo, "Glow", Place::Centre(emblemCentre, Vec2(kEmblemDiameter + 60.0f)),
            Vec4(palette::kGold.x, palette::kGold.y, palette::kGold.z, 0.12f));
    AddDisc(logo, "Ring", Place::Centre(emblemCentre, Vec2(kEmblemDiameter)), palette::kGold);
    AddDisc(logo, "Emblem", Place::Centre(emblemCentre, Vec2(kEmblemDiameter - 16.0f)), palette::kNavy);
    AddDisc(logo, "Cloth", Place::Centre(emblemCentre, Vec2(kEmblemDiameter - 56.0f)), palette::kGreen);
    AddDisc(logo, "Ball", Place::Centre(emblemCentre + Vec2(70.0f, 62.0f), Vec2(54.0f)), palette::kWhite);
    engine::Text& name = AddLabel(logo, "Name", Place::Centre({0.0f, 14.0f}, {720.0f, 140.0f}), "TAVRIN",
                                  128.0f, palette::kWhite);
    name.shadow = engine::TextShadow{{3.0f, -4.0f}, {0.0f, 0.0f, 0.0f, 0.6f}};
    AddLabel(logo, "Maker", Place::Centre({0.0f, -168.0f}, {720.0f, 40.0f}), "GAMES", 30.0f, palette::kGold);
}

void AddLoadingBar(engine::GameObject& parent) {
    engine::GameObject& group =
        AddElement(parent, "LoadingGroup", Place::At({0.5f, 0.0f}, {0.0f, 110.0f}, {420.0f, 14.0f}));
    engine::RoundedPanel& back = AddPanel(group, "LoadingBack", Place::Fill(), palette::kNavyLight, 7.0f);
    back.shadowSize = 0.0f;
    engine::Image& progress =
        AddSolid(back.gameObject(), "LoadingProgress", Place::Fill(3.0f), palette::kGold);
    progress.type = engine::Image::Type::Filled;
    progress.fillMethod = engine::FillMethod::Horizontal;
    progress.SetFillAmount(0.0f);
}

}  // namespace

void BuildLogoScene(engine::Scene& scene) {
    engine::GameObject& canvas = AddCanvas(scene, "Canvas");
    engine::GameObject& parent = AddElement(canvas, "Parent", Place::Fill());
    AddSolid(parent, "Background", Place::Fill(), {0.02f, 0.04f, 0.07f, 1.0f});
    AddLogo(parent);
    AddLoadingBar(parent);
    AddSolid(parent, "BlackFade", Place::Fill(), palette::kBlack)
        .gameObject()
        .AddComponent<engine::CanvasGroup>();
    scene.CreateObject("LogoController").AddComponent<game::Logo>();
}

}  // namespace content
