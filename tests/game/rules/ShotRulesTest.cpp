/*
 * Checks the follow that an opening shot's power gives: 1 from 0.6 up, 0.3 at 0.5 and 0.3, none at
 * 0.2 or below.
 */
#include <gtest/gtest.h>

#include "game/rules/ShotRules.h"

namespace {

TEST(OpeningFollow, AFirmOpeningShotRunsOn) {
    const struct {
        float power, follow;
    } cases[] = {{1.0f, 1.0f}, {0.6f, 1.0f}, {0.5f, 0.3f}, {0.3f, 0.3f}, {0.2f, 0.0f}, {0.05f, 0.0f}};
    for (const auto& c : cases)
        EXPECT_FLOAT_EQ(game::OpeningFollow(c.power), c.follow) << "power " << c.power;
}

}  // namespace
