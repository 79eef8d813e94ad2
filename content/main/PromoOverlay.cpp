// The promotion popup over everything: the picture in a gold frame with its close button, and the
// loading card that reports a failed fetch.
#include "content/main/MainSceneParts.h"
#include "content/ui/UiKit.h"
#include "engine/ui/image/RawImage.h"
#include "game/online/NewGamePromo.h"

namespace content {
namespace {

using engine::Vec2;
using engine::Vec4;

// Builds the promotion popup as one full-size object under the root, with a dark loading layer
// first, the picture layer next and the store button last, so that the later ones lie over the
// earlier. Both layers are left active here. The controlling component goes on the overlay once
// the whole tree stands.
constexpr Vec2 kPromoPictureSize{640.0f, 400.0f};
constexpr float kPromoFrame = 8.0f;

void AddPromoLoading(engine::GameObject& overlay) {
    engine::GameObject& loading =
        AddSolid(overlay, "Loading", Place::Fill(), Vec4(0.0f, 0.0f, 0.0f, 0.7f)).gameObject();
    AddLabel(loading, "Round", Place::Centre(Vec2(0.0f), {400.0f, 60.0f}), "LOADING...", 30.0f,
             palette::kGold);
    AddButton(loading, "TimeoutAbortBtn", Place::Centre({0.0f, -90.0f}, {260.0f, 64.0f}), "CANCEL",
              ButtonStyle::Quiet);
    // Shares the middle of the screen with the "LOADING..." label, so the two are readable only
    // one at a time. The close button is a child of this text and shows or hides with it.
    engine::Text& error = AddLabel(loading, "ErrorText", Place::Centre(Vec2(0.0f), {600.0f, 80.0f}),
                                   "THE OFFER COULD NOT BE LOADED.", 28.0f, palette::kMuted);
    AddButton(error.gameObject(), "CloseBtn", Place::Centre({0.0f, -90.0f}, {220.0f, 64.0f}), "CLOSE",
              ButtonStyle::Primary);
}

void AddPromoPicture(engine::GameObject& overlay) {
    engine::GameObject& back =
        AddSolid(overlay, "BGBlack", Place::Fill(), Vec4(0.0f, 0.0f, 0.0f, 0.8f)).gameObject();
    // The frame is the picture plus one rim on each side, 656 by 416. The image inset by the same
    // 8 comes back to 640 by 400.
    engine::RoundedPanel& frame =
        AddPanel(back, "ImagePlace", Place::Centre(Vec2(0.0f), kPromoPictureSize + Vec2(2.0f * kPromoFrame)),
                 palette::kGold, 14.0f);
    engine::GameObject& image = AddElement(frame.gameObject(), "Image", Place::Fill(kPromoFrame));
    image.AddComponent<engine::RawImage>();
    image.AddComponent<engine::Button>();
    const engine::Icon close = engine::Icon::Close;
    // Centred on the frame's top right corner, at (328, 208), so half of the button's width hangs
    // outside.
    AddButton(
        back, "CloseBtn",
        Place::Centre({kPromoPictureSize.x / 2.0f + kPromoFrame, kPromoPictureSize.y / 2.0f + kPromoFrame},
                      Vec2(64.0f)),
        "", ButtonStyle::Quiet, &close);
}

}  // namespace

void AddPromoOverlay(engine::GameObject& root) {
    engine::GameObject& overlay = AddElement(root, "NewGamePromo", Place::Fill());
    AddPromoLoading(overlay);
    AddPromoPicture(overlay);
    AddButton(overlay, "GoToStore", Place::At({0.5f, 0.0f}, {0.0f, 70.0f}, {300.0f, 70.0f}), "MORE GAMES",
              ButtonStyle::Primary);
    overlay.AddComponent<game::NewGamePromo>();
}

}  // namespace content
