// The playlist's decision for one frame, on its own: when a track starts and which comes next.
#include <gtest/gtest.h>

#include <optional>

#include "game/presentation/Sounds.h"

namespace {

// A started track moves the index on by one, modulo the count: of 3 tracks, 2 starts and 0 comes
// next. When nothing starts the index must stay, or a track would be skipped while the music is
// silent or busy.
TEST(PlaylistTest, ATrackStartsOnlyWhenAudibleAndIdleAndTheListWraps) {
    struct Case {
        const char* what;
        float musicVolVal;
        bool playing;
        int cur;
        int count;
        // Empty when no track is to start; index 0 could not say so, as it is a real track.
        std::optional<int> start;
        int next;
    };
    const Case cases[] = {
        {"the first track at start-up", 0.75f, false, 0, 3, 0, 1},
        {"the next in order", 0.75f, false, 1, 3, 1, 2},
        {"the last wraps to the first", 0.75f, false, 2, 3, 2, 0},
        {"one track repeats", 0.75f, false, 0, 1, 0, 0},
        {"a track still playing is left alone", 0.75f, true, 1, 3, std::nullopt, 1},
        {"silent music starts nothing", 0.0f, false, 1, 3, std::nullopt, 1},
        {"a volume below zero is silent too", -0.1f, false, 1, 3, std::nullopt, 1},
        {"the quietest audible volume plays", 0.001f, false, 1, 3, 1, 2},
    };
    for (const Case& c : cases) {
        const game::PlaylistStep step = game::StepPlaylist(c.musicVolVal, c.playing, c.cur, c.count);
        EXPECT_EQ(step.start, c.start) << c.what;
        EXPECT_EQ(step.next, c.next) << c.what;
    }
}

}  // namespace
