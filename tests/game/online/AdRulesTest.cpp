// The spacing of interstitials and the adverts' volume.
#include <gtest/gtest.h>

#include "game/online/AdRules.h"

namespace {

// The arguments are the time now, the time of the last one and the spacing. The comparison is
// strict: exactly 60 seconds is not enough, 60.5 is.
TEST(AdRulesTest, AnInterstitialNeedsMoreThanAMinuteSinceTheLast) {
    EXPECT_TRUE(game::InterstitialDue(0.0, -60.0, 59.9));
    EXPECT_FALSE(game::InterstitialDue(0.0, -60.0, 60.0));
    EXPECT_TRUE(game::InterstitialDue(130.5, 70.0, 60.0));
    EXPECT_FALSE(game::InterstitialDue(100.0, 70.0, 60.0));
}

// The volume is 0.51 of the music's, held between 0.2 and 1: 0.1 gives 0.051, raised to 0.2.
TEST(AdRulesTest, TheVolumeFollowsTheMusicWithinItsBounds) {
    EXPECT_FLOAT_EQ(game::AdVolume(0.5f), 0.255f);
    EXPECT_FLOAT_EQ(game::AdVolume(0.1f), 0.2f);
    EXPECT_FLOAT_EQ(game::AdVolume(0.0f), 0.2f);
    EXPECT_FLOAT_EQ(game::AdVolume(1.0f), 0.51f);
    EXPECT_FLOAT_EQ(game::AdVolume(3.0f), 1.0f);
}

}  // namespace
