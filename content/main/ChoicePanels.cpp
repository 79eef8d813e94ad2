// The two choices the options screen leads to: the avatars as a grid of round pictures (with their
// names under them when they suggest the second player's name), and the cues as six rows over the
// picture of the cues turning.
#include <string>

#include "content/main/MainSceneParts.h"
#include "content/main/PanelLayout.h"
#include "content/table/CueDisplay.h"
#include "content/ui/UiKit.h"
#include "engine/ui/image/RawImage.h"
#include "engine/ui/sprites/SpriteLibrary.h"
#include "game/core/SharedConstants.h"
#include "game/ui/UISetParentSmooth.h"
#include "game/ui/UiState.h"

namespace content {
namespace {

using engine::Vec2;

constexpr float kAvatarPitch = 128.0f;
constexpr int kAvatarsInFirstRow = 6;
constexpr float kAvatarRowPitch = 134.0f;
// The grid's designed place; the game lifts it a little when the names show.
constexpr float kAvatarGridY = 20.0f;
// Measured from a picture's centre down to the centre of its name.
constexpr float kNameDrop = 66.0f;
constexpr float kCuesY = -100.0f;

// Where avatar `i` stands in the grid: two rows, the second one short and centred.
Vec2 AvatarOffset(int i) {
    const int row = i < kAvatarsInFirstRow ? 0 : 1;
    // The second row holds whatever the first leaves over, so a change in the number of avatars
    // centres itself.
    const int inRow =
        row == 0 ? kAvatarsInFirstRow : game::SharedConstants::TOTAL_AVATARS - kAvatarsInFirstRow;
    const int column = row == 0 ? i : i - kAvatarsInFirstRow;
    // Centres the row on x 0. With eleven avatars, number 0 is at (0 - 2.5) × 128 = -320 and
    // number 5 at 320; number 6 opens the row of five at (0 - 2) × 128 = -256.
    const float x = (static_cast<float>(column) - static_cast<float>(inRow - 1) / 2) * kAvatarPitch;
    return {x, -70.0f - kAvatarRowPitch * static_cast<float>(row)};
}

}  // namespace

void AddSelectAvatar(engine::GameObject& panel) {
    AddTitleOverBar(panel, "");
    engine::GameObject& grid =
        AddElement(panel, "Avatars", Place::Centre({0.0f, kAvatarGridY}, {800.0f, 320.0f}));
    // The names are a group apart from the pictures, so they can be shown or moved on their own.
    engine::GameObject& names =
        AddElement(panel, "Names", Place::Centre({0.0f, kAvatarGridY + 13.0f}, {800.0f, 320.0f}));
    for (int i = 0; i < game::SharedConstants::TOTAL_AVATARS; ++i) {
        const Vec2 at = AvatarOffset(i);
        // The ring is added before its picture, to lie under it, and is 8 larger, so 4 units of
        // gold show all round. Its name has a prefix because the bare number belongs to the
        // picture.
        engine::Image& ring = AddSolid(grid, "Ring" + std::to_string(i),
                                       Place::Centre(at, Vec2(kAvatarSize + 8)), palette::kGoldDark);
        ring.sprite = &engine::SpriteLibrary::Get().Circle();
        ring.raycastTarget = false;
        engine::Image& picture =
            AddSolid(grid, std::to_string(i), Place::Centre(at, Vec2(kAvatarSize)), palette::kWhite);
        picture.gameObject().AddComponent<engine::Button>().targetGraphic = &picture;
        Pop(picture.gameObject());
        AddLabel(names, std::to_string(i), Place::Centre(at - Vec2(0.0f, kNameDrop), {kAvatarPitch, 24.0f}),
                 std::string(game::UiState::avatarNames[static_cast<std::size_t>(i)]), 17.0f, palette::kMuted)
            .raycastTarget = false;
    }
}

void AddSelectCue(engine::GameObject& panel) {
    AddTitleOverBar(panel, "");
    engine::GameObject& bg = AddElement(panel, "BG", Place::Centre({0.0f, kCuesY}, kCuePictureSize));
    engine::GameObject& group = AddElement(bg, "Group", Place::Fill());
    for (int i = 0; i < kCueRows; ++i) {
        // Rows count down from the top: the upper edge of row 0 meets the upper edge of the cue
        // picture, and each later row is one pitch lower.
        const float y = kCuePictureSize.y / 2 - kCueRowHeight / 2 - kCueRowPitch * static_cast<float>(i);
        engine::RoundedPanel& slot = AddPanel(
            group, std::to_string(i), Place::Centre({0.0f, y}, {kCuePictureSize.x + 40.0f, kCueRowHeight}),
            palette::kNavyLight, 14.0f);
        slot.shadowSize = 0.0f;
        slot.borderWidth = 1.0f;
        slot.borderColor = palette::kCardEdge;
        slot.gameObject().AddComponent<engine::Button>().targetGraphic = &slot;
        // Rows are named from 0 but numbered from 1 for the player: slot "0" shows 1.
        AddLabel(slot.gameObject(), "Number", Place::At({0.0f, 0.5f}, {-4.0f, 0.0f}, {40.0f, 30.0f}),
                 std::to_string(i + 1), 18.0f, palette::kMuted)
            .raycastTarget = false;
    }
    // Starts as a child of row "0", so the loop above must have run. The negative margin makes it
    // stand 4 units out round the row.
    engine::RoundedPanel& marker =
        AddPanel(group.Child("0"), "Selected", Place::Fill(-4.0f),
                 engine::Vec4(palette::kGold.r, palette::kGold.g, palette::kGold.b, 0.2f), 16.0f);
    marker.shadowSize = 0.0f;
    marker.borderWidth = 3.0f;
    marker.borderColor = palette::kGold;
    marker.raycastTarget = false;
    marker.gameObject().AddComponent<game::UISetParentSmooth>();
    // Added after the rows so that the cues are drawn over them; with raycasts off, a press on a
    // cue still reaches the row's button beneath.
    engine::RawImage& cues = AddElement(bg, "Cues", Place::Fill()).AddComponent<engine::RawImage>();
    cues.raycastTarget = false;
    Pop(bg);
}

}  // namespace content
