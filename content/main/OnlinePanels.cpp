// The online services' screens: the rating prompt's card and the desktop's house advert, a
// full-screen card for the game whose close button comes after five seconds.
#include "content/main/MainSceneParts.h"
#include "content/ui/UiKit.h"
#include "game/online/AdMobScript.h"
#include "game/online/HouseAdSdk.h"

namespace content {
namespace {

using engine::Vec2;
using engine::Vec4;

}  // namespace

// Fills the "Box" card that AddPanels has already made for the rating panel. The two buttons, each
// 300 wide and centred 190 to either side, leave a gap of 80 between them, from -40 to 40.
void AddRateGameContents(engine::GameObject& box) {
    // Starts blank, and wraps so that a long message breaks at 700 units instead of running past
    // the card.
    AddLabel(box, "Message", Place::Centre({0.0f, -5.0f}, {700.0f, 160.0f}), "", 32.0f, palette::kWhite)
        .horizontalOverflow = engine::HorizontalWrapMode::Wrap;
    engine::Image& stars =
        AddIcon(box, "Stars", Place::Centre({0.0f, 100.0f}, Vec2(60.0f)), engine::Icon::Star, palette::kGold);
    stars.raycastTarget = false;
    AddButton(box, "Later", Place::Centre({-190.0f, -170.0f}, {300.0f, 62.0f}), "LATER", ButtonStyle::Quiet);
    AddButton(box, "RateNow", Place::Centre({190.0f, -170.0f}, {300.0f, 62.0f}), "RATE NOW",
              ButtonStyle::Primary);
}

// The component returned sits on the full-screen object, not on the card, so it stands for the
// whole advert.
game::HouseAdPanel& AddHouseAd(engine::GameObject& root) {
    engine::GameObject& ad = AddSolid(root, "HouseAd", Place::Fill(), palette::kGround).gameObject();
    engine::RoundedPanel& card =
        AddPanel(ad, "Card", Place::Centre(Vec2(0.0f), {1000.0f, 560.0f}), palette::kNavy, 36.0f);
    card.borderWidth = 4.0f;
    card.borderColor = palette::kGold;
    engine::GameObject& c = card.gameObject();
    AddIcon(c, "Trophy", Place::Centre({0.0f, 170.0f}, Vec2(120.0f)), engine::Icon::Trophy, palette::kGold);
    AddLabel(c, "Title", Place::Centre({0.0f, 60.0f}, {900.0f, 90.0f}), "TAVRIN SNOOKER", 72.0f,
             palette::kGold);
    AddLabel(c, "Line", Place::Centre({0.0f, -30.0f}, {900.0f, 50.0f}),
             "Real 3D physics. Three computer levels. Matches of up to five frames.", 28.0f, palette::kMuted,
             engine::TextAnchor::MiddleCenter, false);
    AddLabel(c, "Call", Place::Centre({0.0f, -150.0f}, {900.0f, 60.0f}), "CHALLENGE A FRIEND ON ONE DEVICE",
             34.0f, palette::kWhite);
    const engine::Icon close = engine::Icon::Close;
    // Hung on the full-screen object, so its 60-unit inset runs from the screen's corner and not
    // the card's. The icon goes by address because null stands for none.
    AddButton(ad, "CloseBtn", Place::At({1.0f, 1.0f}, {-60.0f, -60.0f}, Vec2(72.0f)), "", ButtonStyle::Quiet,
              &close);
    return ad.AddComponent<game::HouseAdPanel>();
}

// The component takes ownership of the SDK object, which gets the panel by reference, so
// AddHouseAd has to run first.
void AddAds(engine::Scene& scene, game::HouseAdPanel& houseAd) {
    scene.CreateObject("AdsObj").AddComponent<game::AdMobScript>(std::make_unique<game::HouseAdSdk>(houseAd));
}

}  // namespace content
