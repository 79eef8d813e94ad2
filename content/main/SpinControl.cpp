// The spin controls of the in-game panel: the spin and place-cue buttons in the column of side
// buttons, and the spin control itself, a large cue ball on which the player drags the point the
// cue will strike. The spin button shows the same ball with the chosen point small inside it.
#include <algorithm>
#include <cmath>
#include <memory>

#include "content/main/MainSceneParts.h"
#include "content/ui/UiKit.h"
#include "engine/render/Texture.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/image/RawImage.h"
#include "engine/ui/sprites/SpriteLibrary.h"
#include "game/ui/UIAnimatorSpinControl.h"

namespace content {
namespace {

using engine::Vec2;
using engine::Vec3;

// The point travels 100 units from the centre; the ball is drawn a little larger, so the point at
// its limit still sits on the ball.
constexpr float kSpinBallDiameter = 250.0f;
constexpr float kThumbDiameter = 30.0f;
// The button's ball, and its point at a sixth of the travel.
constexpr float kButtonBallDiameter = 56.0f;
constexpr float kButtonThumbDiameter = 10.0f;
constexpr engine::Vec4 kThumbRed{0.86f, 0.09f, 0.10f, 1.0f};

// An ivory ball lit from the upper left, with a soft highlight and an edge that fades out over a
// pixel; outside it is clear.
engine::ImageData CueBallPicture(int size) {
    engine::ImageData picture(size, size);
    const Vec3 light = glm::normalize(Vec3{-0.45f, 0.55f, 0.7f});
    const Vec3 ivory{0.97f, 0.95f, 0.88f};
    const float radius = 0.5f * static_cast<float>(size);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const Vec2 p{(x + 0.5f - radius) / radius, (radius - y - 0.5f) / radius};
            const float r = glm::length(p);
            const float coverage = std::clamp((1.0f - r) * radius, 0.0f, 1.0f);
            const Vec3 normal{p.x, p.y, std::sqrt(std::max(0.0f, 1.0f - r * r))};
            const float diffuse = std::max(0.0f, glm::dot(normal, light));
            const float highlight =
                std::pow(std::max(0.0f, glm::dot(normal, glm::normalize(light + Vec3{0, 0, 1}))), 90.0f);
            const Vec3 colour =
                glm::min(ivory * (0.38f + 0.68f * diffuse) + Vec3(0.8f * highlight), Vec3(1.0f));
            picture.at(x, y) = {
                static_cast<std::uint8_t>(255.0f * colour.r), static_cast<std::uint8_t>(255.0f * colour.g),
                static_cast<std::uint8_t>(255.0f * colour.b), static_cast<std::uint8_t>(255.0f * coverage)};
        }
    }
    return picture;
}

void AddBallPicture(engine::GameObject& parent, const std::string& name, float diameter,
                    const std::shared_ptr<engine::Texture>& picture) {
    auto& ball =
        AddElement(parent, name, Place::Centre(Vec2(0.0f), Vec2(diameter))).AddComponent<engine::RawImage>();
    ball.texture = picture;
    ball.raycastTarget = false;
}

engine::Image& AddDot(engine::GameObject& parent, const std::string& name, float diameter,
                      const engine::Vec4& colour, Vec2 offset = Vec2(0.0f)) {
    engine::Image& dot = AddSolid(parent, name, Place::Centre(offset, Vec2(diameter)), colour);
    dot.sprite = &engine::SpriteLibrary::Get().Circle();
    dot.raycastTarget = false;
    return dot;
}

void AddSideButtons(engine::GameObject& panel, const std::shared_ptr<engine::Texture>& picture) {
    // The column of side buttons, which the panel's other side buttons may already stand in.
    engine::GameObject* found = panel.FindChild("LSB");
    engine::GameObject& side = found ? *found : AddElement(panel, "LSB", Place::Fill());
    AddIconButton(AddElement(side, "CameraBtn", Place::Fill()), "Btn", {0.5f, 0.5f}, {0.0f, 180.0f},
                  engine::Icon::Camera, "");
    AddIconButton(AddElement(side, "PlaceCueBtn", Place::Fill()), "Btn", {0.5f, 0.5f}, {0.0f, 60.0f},
                  engine::Icon::PlaceBall, "")
        .gameObject()
        .SetActive(false);
    engine::Button& spin = AddRoundButton(AddElement(side, "SpinBtn", Place::Fill()), "Btn", {0.5f, 0.5f},
                                          {0.0f, -60.0f}, "SPIN");
    engine::GameObject& anchor =
        AddElement(spin.gameObject(), "Anchor", Place::Centre(Vec2(0.0f), Vec2(0.0f)));
    AddBallPicture(anchor, "Ball", kButtonBallDiameter, picture);
    AddDot(anchor, "Thumb", kButtonThumbDiameter, kThumbRed);
    spin.gameObject().SetActive(false);
}

void AddSpinBall(engine::GameObject& group, const std::shared_ptr<engine::Texture>& picture) {
    engine::GameObject& ball =
        AddElement(group, "SpinBall", Place::Centre({0.0f, 30.0f}, Vec2(kSpinBallDiameter)));
    AddBallPicture(ball, "Picture", kSpinBallDiameter, picture);
    // Faint cross hairs through the centre, for aiming the point straight above or beside it.
    const engine::Vec4 hair{0.35f, 0.35f, 0.38f, 0.35f};
    AddSolid(ball, "HairH", Place::Centre(Vec2(0.0f), {kSpinBallDiameter * 0.8f, 2.0f}), hair).raycastTarget =
        false;
    AddSolid(ball, "HairV", Place::Centre(Vec2(0.0f), {2.0f, kSpinBallDiameter * 0.8f}), hair).raycastTarget =
        false;
    engine::Image& thumb = AddDot(ball, "SpinThumb", kThumbDiameter, kThumbRed);
    AddDot(thumb.gameObject(), "Shine", kThumbDiameter * 0.35f, {1.0f, 0.75f, 0.75f, 0.8f},
           Vec2{-0.15f, 0.15f} * kThumbDiameter);
}

}  // namespace

void AddSpinControl(engine::GameObject& panel) {
    const std::shared_ptr<engine::Texture> picture = engine::MakeDrawnTexture(CueBallPicture(256));
    AddSideButtons(panel, picture);
    engine::GameObject& control = AddElement(panel, "SpinControl", Place::Fill());
    // At the spot its animator brings it to, low on the left for a right-handed player.
    engine::RoundedPanel& card = AddPanel(
        control, "Group", Place::At(Vec2(0.0f), {290.0f, 285.0f}, {330.0f, 420.0f}), palette::kNavy, 28.0f);
    card.borderWidth = 3.0f;
    card.borderColor = palette::kGoldDark;
    engine::GameObject& group = card.gameObject();
    AddLabel(group, "Title", Place::At({0.5f, 1.0f}, {0.0f, -34.0f}, {300.0f, 40.0f}), "SPIN", 28.0f,
             palette::kGold);
    AddSpinBall(group, picture);
    AddButton(group, "OkBtn", Place::At({0.5f, 0.0f}, {0.0f, 50.0f}, {200.0f, 60.0f}), "OK",
              ButtonStyle::Primary);
    group.AddComponent<engine::CanvasGroup>();
    group.AddComponent<game::UIAnimatorSpinControl>();
    group.SetActive(false);
}

}  // namespace content
