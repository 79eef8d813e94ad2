// A shot is heard as it plays: the cue tip on the strike, a click where the cue ball meets a ball, a
// thud on a cushion and the drop into a pocket, each once, from the clip set it belongs to.
#include <algorithm>
#include <vector>

#include "engine/audio/NullAudioBackend.h"
#include "game/presentation/ResourcesTavrin.h"
#include "tests/e2e/TableInPlay.h"

namespace {

using e2e::kCueBall;
using e2e::OnCloth;
using e2e::TableInPlay;
using engine::AudioClipRef;

struct Heard {
    int cueTip = 0;
    int clicks = 0;
    int thuds = 0;
    int drops = 0;
};

bool In(const std::vector<AudioClipRef>& set, const AudioClipRef& clip) {
    return std::find(set.begin(), set.end(), clip) != set.end();
}

Heard EffectsSince(const TableInPlay& table, std::size_t from) {
    const auto& backend = dynamic_cast<const engine::NullAudioBackend&>(table.game.engine.audio.backend());
    const game::ResourcesTavrin& clips = *table.main().resourcesComp;
    Heard heard;
    for (std::size_t i = from; i < backend.played().size(); ++i) {
        const AudioClipRef& clip = backend.played()[i].clip;
        heard.cueTip += In(clips.cueballHitSounds, clip);
        heard.clicks += In(clips.ballsHitSound, clip);
        heard.thuds += clip == clips.railHitSoundClip;
        heard.drops += In(clips.ballPocketSounds, clip);
    }
    return heard;
}

std::size_t PlayedCount(const TableInPlay& table) {
    return dynamic_cast<const engine::NullAudioBackend&>(table.game.engine.audio.backend()).played().size();
}

TEST(ShotSoundsTest, AStraightPotIsHeardFromTheTipToTheDrop) {
    TableInPlay table;
    ASSERT_TRUE(table.started);
    table.game.ClearTableBut({21});
    // The black straight between the cue ball and the top left pocket.
    const engine::Vec3 pocket = table.PocketPoint(2);
    const engine::Vec3 cueBall = OnCloth(0.0f, 0.0f);
    const engine::Vec3 along = glm::normalize(pocket - cueBall);
    table.game.PlaceBall(kCueBall, {cueBall.x, cueBall.z});
    const engine::Vec3 black = cueBall + along * 10.0f;
    table.game.PlaceBall(21, {black.x, black.z});
    table.game.RunFrames(2);
    const std::size_t before = PlayedCount(table);
    table.game.Strike(glm::degrees(std::atan2(along.x, along.z)), 0.3f);
    ASSERT_TRUE(table.game.RunUntilRest());
    // With a red on the black is a foul and goes back on its spot; that it dropped is counted.
    ASSERT_EQ(table.main().ballsPottedCount, 1) << "the black went down";
    const Heard heard = EffectsSince(table, before);
    EXPECT_EQ(heard.cueTip, 1);
    EXPECT_EQ(heard.clicks, 1);
    EXPECT_EQ(heard.drops, 1);
}

TEST(ShotSoundsTest, ACueBallDrivenSquareIntoACushionThudsAndOneRollingAlongItIsSilent) {
    TableInPlay table;
    ASSERT_TRUE(table.started);
    table.game.ClearTableBut({});
    const struct {
        const char* what;
        engine::Vec3 from;
        engine::Vec3 velocity;
        int thuds;
    } cases[] = {
        {"square into the side cushion", OnCloth(10.0f, -15.0f), {30.0f, 0.0f, 0.0f}, 1},
        {"along the side cushion", OnCloth(e2e::kCentreHalfWidth, -28.0f), {0.0f, 0.0f, 6.0f}, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::size_t before = PlayedCount(table);
        table.Roll(kCueBall, c.from, c.velocity);
        table.game.RunFrames(40);
        EXPECT_EQ(EffectsSince(table, before).thuds, c.thuds);
        ASSERT_TRUE(table.game.RunUntilRest());
    }
}

}  // namespace
