/*
 * Checks that random signs replay from the game's seed and that debug messages reach the log with
 * the prefix and level of their type.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/math/KVUtils.h"
#include "tests/support/HeadlessLoop.h"
#include "tests/support/LogCapture.h"

namespace {

// The draw takes no generator, so the seeded loop must be built first and stay alive while
// drawing; a new loop per call restarts the sequence.
std::vector<int> Draws(std::uint64_t seed, int count) {
    support::HeadlessLoop loop(seed);
    std::vector<int> draws;
    for (int i = 0; i < count; ++i) draws.push_back(engine::KVUtils::GetRandomOneOrMinusOne());
    return draws;
}

TEST(KVUtils, RandomSignIsPlusOrMinusOneAndReplaysFromTheSeed) {
    const std::vector<int> draws = Draws(42, 400);
    int plus = 0;
    for (int draw : draws) {
        ASSERT_TRUE(draw == 1 || draw == -1) << draw;
        // The comparison adds 1 for a plus and 0 for a minus.
        plus += draw == 1;
    }
    // Fair enough: 400 draws land well inside 150..250 for any sane generator.
    EXPECT_GT(plus, 150);
    EXPECT_LT(plus, 250);
    EXPECT_EQ(Draws(42, 400), draws);
    EXPECT_NE(Draws(43, 400), draws);
}

TEST(KVUtils, DebugLogPrefixesByType) {
    support::LogCapture log;
    // Without a type the message is logged as Info.
    engine::KVUtils::DebugLog("Consent already saved");
    engine::KVUtils::DebugLog("no ball", engine::LogType::Error);
    ASSERT_EQ(log.entries().size(), 2u);
    EXPECT_EQ(log.entries()[0].level, engine::LogLevel::Info);
    EXPECT_EQ(log.entries()[0].message, "KV Debug: Consent already saved");
    EXPECT_EQ(log.entries()[1].level, engine::LogLevel::Error);
    EXPECT_EQ(log.entries()[1].message, "KV Error: no ball");
}

}  // namespace
