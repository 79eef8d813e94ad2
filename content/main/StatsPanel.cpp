// The statistics panel: six rows of lifetime figures, each a title on the left and its figure in
// gold on the right over a band of its own. The first row is built here as the prototype the game
// copies into the other five; the bands stand behind the rows, one for each.
#include <string>

#include "content/main/MainSceneParts.h"
#include "content/main/PanelLayout.h"
#include "content/ui/UiKit.h"
#include "engine/ui/Prototype.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "game/ui/StatsRows.h"
#include "game/ui/UiPaths.h"

namespace content {
namespace {

using engine::Vec2;

constexpr float kListWidth = 740.0f;
constexpr float kBandHeight = 54.0f;
// The title and its figure stand this far in from the band's ends.
constexpr float kRowInset = 30.0f;
constexpr float kRowTextSize = 24.0f;

// Hangs from the top of the content, as wide as it, `height` tall.
Place TopBand(float y, float inset, float height) {
    return {{0.0f, 1.0f}, {1.0f, 1.0f}, {0.5f, 1.0f}, {0.0f, y}, {-2.0f * inset, height}};
}

void BuildRow(engine::GameObject& row) {
    engine::Text& title = row.AddComponent<engine::Text>();
    title.fontSize = kRowTextSize;
    title.font = engine::FontStyle::Bold;
    title.color = palette::kWhite;
    title.alignment = engine::TextAnchor::MiddleLeft;
    title.horizontalOverflow = engine::HorizontalWrapMode::Overflow;
    title.verticalOverflow = engine::VerticalWrapMode::Overflow;
    AddLabel(row, game::ui_paths::kStatsRowValue, Place::Fill(), "", kRowTextSize + 2.0f, palette::kGold,
             engine::TextAnchor::MiddleRight);
}

}  // namespace

void AddStats(engine::GameObject& panel) {
    // The rows' block in the middle of the card's body.
    const float rowsHeight = game::kStatsRowStep * (game::kStatsRowCount - 1) + kBandHeight;
    const float top = kCardBodyTop - (kCardBodyHeight - rowsHeight) / 2;
    engine::GameObject& bg = AddElement(
        panel, "BG",
        {Vec2(0.5f), Vec2(0.5f), {0.5f, 1.0f}, {0.0f, top}, {kListWidth, game::kStatsContentHeight}});
    engine::Image& window = AddSolid(bg, "Group", Place::Fill(), engine::Vec4(0.0f));
    engine::GameObject& group = window.gameObject();
    group.AddComponent<engine::RectMask>();
    engine::GameObject& content =
        AddElement(group, "Content", TopBand(0.0f, 0.0f, game::kStatsContentHeight));
    group.AddComponent<engine::ScrollView>().content = content.GetComponent<engine::RectTransform>();

    for (int row = 0; row < game::kStatsRowCount; ++row) {
        engine::RoundedPanel& band = AddPanel(
            content, "Band" + std::to_string(row), TopBand(-game::kStatsRowStep * row, 0.0f, kBandHeight),
            row % 2 == 0 ? palette::kNavyLight : palette::kCard, kBandHeight / 2);
        band.raycastTarget = false;
        band.shadowSize = 0.0f;
    }
    engine::GameObject& first = AddElement(content, std::string(game::ui_paths::kStatsRowPrefix) + "0",
                                           TopBand(0.0f, kRowInset, kBandHeight));
    engine::MakePrototype(first, BuildRow);
    Pop(bg);
}

}  // namespace content
