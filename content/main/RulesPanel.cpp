// The rules panel: six tabs along the top of the card and, under them, the page of the tab chosen,
// a sunk well of text that scrolls. The selected tab wears a gold rim with a pointer down to its
// page; the game moves it from tab to tab.
#include <iterator>
#include <string>

#include "content/main/MainSceneParts.h"
#include "content/main/PanelLayout.h"
#include "content/ui/UiControls.h"
#include "content/ui/UiKit.h"
#include "engine/ui/RectTransform.h"
#include "game/ui/UITabAnimate.h"

namespace content {
namespace {

using engine::Vec2;

// Builds the rules panel from one table of pages. Each entry gives a scrolling text page and a tab
// button, paired only by the number that ends their names. The pages are made first and share one
// place, then comes the row of tabs, and the first tab carries the marker of the selected one.
// Heights are measured down from the top of the card's body, so the row and the pages move
// together when that changes.
constexpr float kTabWidth = 124.0f;
constexpr float kTabHeight = 46.0f;
// Tab width plus a gap of 8. Six tabs span 5 * 132 + 124 = 784, about the width of the page below
// them.
constexpr float kTabStep = 132.0f;
constexpr float kRulesTabsY = kCardBodyTop - 42.0f;
constexpr Vec2 kPageSize{780.0f, 326.0f};
// Puts the page's top edge 84 under the top of the card's body. The tabs end 42 + 23 = 65 under
// it, which leaves a strip of 19 for the selected tab's pointer.
constexpr float kPageY = kCardBodyTop - 84.0f - kPageSize.y / 2;
constexpr float kPageTextSize = 21.0f;

// A heading in gold, then its lines.
#define HEAD(text) "<color=#F5C24A>" text "</color>\n"

// One tab with its page: the label on the button and the whole text of the page, headings and line
// breaks included.
struct RulesPage {
    const char* tab;
    const char* text;
};

// The order here is the order of the tabs from left to right, and an entry's index becomes the
// number in its object names. Neighbouring string literals join into one, so each page is a single
// constant string and HEAD accepts nothing but a literal. A seventh entry would widen the row to 6
// * 132 + 124 = 916, well past the page's 780.
constexpr RulesPage kPages[] = {
    {"THE GAME",
     HEAD("THE AIM") "Score more points than your opponent in a frame. A match is one frame, or the best of "
                     "three or five.\n\n" HEAD(
                         "THE BALLS") "15 reds (or 10, 6 or 3 in a shorter frame) worth 1 point each, and "
                                      "six colours: yellow 2, green 3, "
                                      "brown 4, blue 5, pink 6 and black 7. The white cue ball is the only "
                                      "ball you strike.\n\n" HEAD(
                                          "THE BALL ON") "The ball you must hit first is the ball on. The "
                                                         "marker at the top of the screen shows it, and the "
                                                         "aiming guide turns red when you aim at a ball that "
                                                         "is not on."},
    {"THE BREAK",
     HEAD("THE TOSS") "A toss decides who breaks. The breaker places the cue ball anywhere inside the D and "
                      "plays at the "
                      "reds.\n\n" HEAD(
                          "YOUR VISIT") "You stay at the table for as long as you pot a ball that is on "
                                        "without a foul. The points of one "
                                        "visit are your break.\n\n" HEAD(
                                            "BALL IN HAND") "When the cue ball drops into a pocket, the next "
                                                            "player places it inside the D before playing."},
    {"SCORING",
     HEAD("REDS AND COLOURS") "While reds remain, pot a red, then any colour, then a red again, and so on. A "
                              "potted colour comes "
                              "back to its spot.\n\n" HEAD(
                                  "THE FINAL COLOURS") "When the last red has gone, pot the colours in "
                                                       "order: yellow, green, brown, blue, pink and black. "
                                                       "From now on they stay down.\n\n" HEAD(
                                                           "POINTS") "A pot scores the value of the ball. A "
                                                                     "foul gives points to your opponent "
                                                                     "instead."},
    {"FOULS", HEAD("A FOUL IS") "- missing every ball\n"
                                "- hitting a ball that is not on first\n"
                                "- potting a ball that is not on\n"
                                "- potting the cue ball\n\n" HEAD(
                                    "THE PENALTY") "Your opponent scores the value of the ball on or of the "
                                                   "ball involved, whichever is higher: at "
                                                   "least 4 points and at most 7. The turn passes, and "
                                                   "colours potted in a foul come back to their "
                                                   "spots."},
    {"RE-SPOTS", HEAD("BACK ON THE SPOT") "A colour that comes back is put on its own spot.\n\n" HEAD(
                     "A SPOT TAKEN") "If another ball covers its spot, the colour goes on the highest free "
                                     "spot, starting from the black. "
                                     "If every spot is taken, it goes as close as it can behind its own "
                                     "spot, toward the top cushion.\n\n" HEAD(
                                         "PRACTICE") "In practice you can choose to have potted colours put "
                                                     "back while reds remain, to play long breaks."},
    {"WINNING",
     HEAD("THE LAST BLACK") "The frame ends when the black is potted in the final sequence. The higher score "
                            "wins it.\n\n" HEAD(
                                "A TIE") "If the scores are level, the black is put back on its spot and the "
                                         "player to strike next plays "
                                         "from the D. The next score wins.\n\n" HEAD(
                                             "CONCEDING") "A player who can no longer catch up may concede "
                                                          "from the pause menu. The computer may offer to "
                                                          "concede when it is too far behind."},
};

#undef HEAD

// The selected tab's green face with a gold rim, in the title bar's colours, and a pointer under it
// toward the page. Like the settings' marker, it grows out from its middle at each tab it moves to.
void AddSelectedArrow(engine::GameObject& tab) {
    // The negative inset makes the rim stand 3 outside the tab on every side. It is then 46 + 6 =
    // 52 high, and the radius of 26 keeps its ends fully round.
    engine::RoundedPanel& rim =
        AddPanel(tab, "SelectedArrow", Place::Fill(-3.0f), palette::kGreen, kTabHeight / 2 + 3.0f);
    rim.borderWidth = 3.0f;
    rim.borderColor = palette::kGold;
    // The rim covers the whole tab, so it stays out of hit testing and leaves presses to the
    // button under it.
    rim.raycastTarget = false;
    rim.gameObject().AddComponent<game::UITabAnimate>();
    // Centred 14 under the rim's lower edge, the pointer reaches from 4 to 24 below it. The gap to
    // the page is 16 there, so the tip overlaps the page by 8.
    engine::Image& pointer =
        AddIcon(rim.gameObject(), "Pointer", Place::At({0.5f, 0.0f}, {0.0f, -14.0f}, Vec2(20.0f)),
                engine::Icon::Chevron, palette::kGold);
    pointer.raycastTarget = false;
    // The chevron points right when unturned, and a quarter turn clockwise makes it point down.
    pointer.transform().SetLocalEulerAngles({0.0f, 0.0f, -90.0f});
}

// Every page takes the same rectangle, so the pages lie on top of one another, and nothing here
// hides those that are not selected.
void AddRulesPage(engine::GameObject& parent, int index, const char* text) {
    AddTextArea(parent, "Group" + std::to_string(index), Place::Centre({0.0f, kPageY}, kPageSize),
                kPageTextSize, false)
        .SetText(text);
}

}  // namespace

void AddRules(engine::GameObject& panel) {
    engine::GameObject& box = AddElement(panel, "Box", Place::Centre(kCardCentre, kCardSize));
    engine::GameObject& parent = AddElement(box, "Parent", Place::Fill());
    // The card's own centre is not the panel's: the tabs and pages are placed from the panel's.
    auto& parentRect = *parent.GetComponent<engine::RectTransform>();
    // The box is centred on kCardCentre, so moving its child back by the same amount puts the
    // child's middle on the panel's middle. A tab placed at (x, y) in the child then stands at (x,
    // y) from the panel's centre, which is what the constants above assume.
    parentRect.anchoredPosition = -kCardCentre;
    // Taken from the table, so the loops for pages and tabs cannot fall out of step with it or
    // with each other.
    constexpr int kPageCount = static_cast<int>(std::size(kPages));
    for (int i = 0; i < kPageCount; ++i) AddRulesPage(parent, i, kPages[i].text);
    // After the pages, so the selected tab's pointer lies over the page's edge.
    engine::GameObject& tabs = AddElement(parent, "TabGroup", Place::Fill());
    for (int i = 0; i < kPageCount; ++i) {
        // Spreads the row evenly about the middle: tab 0 stands at (0 - 2.5) * 132 = -330 and tab
        // 5 at 330. Dividing by 2.0f keeps the half that an integer division would drop for an
        // even count.
        const float x = (static_cast<float>(i) - (kPageCount - 1) / 2.0f) * kTabStep;
        engine::Button& tab = AddButton(tabs, "TabBtn" + std::to_string(i),
                                        Place::Centre({x, kRulesTabsY}, {kTabWidth, kTabHeight}),
                                        kPages[i].tab, ButtonStyle::Quiet);
        // There is one marker for the whole row, and it starts on the first tab.
        if (i == 0) AddSelectedArrow(tab.gameObject());
    }
    Pop(box);
}

}  // namespace content
