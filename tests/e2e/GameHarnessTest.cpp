// The harness says clearly why it could not do what a test asked: a wait that ran out, a click on
// something hidden or covered.
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include "tests/support/GameHarness.h"

namespace {

using support::GameHarness;

TEST(GameHarnessTest, AWaitThatRunsOutFailsNamingWhatItWaitedFor) {
    GameHarness game;
    bool came = true;
    EXPECT_NONFATAL_FAILURE(came = game.RunUntil([] { return false; }, 30, "a miracle"),
                            "waited 30 frames for a miracle");
    EXPECT_FALSE(came);
    EXPECT_NEAR(game.GameSeconds(), 30.0 / GameHarness::kFramesPerSecond, 1e-6);
}

TEST(GameHarnessTest, AClickOnWhatIsNotShowingOrIsCoveredFailsNamingIt) {
    GameHarness game;
    // The black layer the logo rises out of lies over it.
    EXPECT_NONFATAL_FAILURE(
        game.Click("Canvas/Parent/Logo"),
        "cannot click Canvas/Parent/Logo: Canvas/Parent/BlackFade is what lies under its centre");
    ASSERT_TRUE(game.RunUntilMainMenu());
    EXPECT_NONFATAL_FAILURE(game.Click("Canvas/A/Settings/ResetGameBtn"),
                            "cannot click Canvas/A/Settings/ResetGameBtn: it is not showing");
}

}  // namespace
