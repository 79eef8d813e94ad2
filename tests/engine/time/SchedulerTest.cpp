// Scheduled calls through the real frame loop (one frame = 1/60 s).
#include <gtest/gtest.h>

#include "engine/time/Scheduler.h"
#include "tests/support/HeadlessLoop.h"
#include "tests/support/LogCapture.h"

namespace {

// An owner for scheduled calls that writes down each call's name. Two of them share one list, so
// the order across owners can be seen.
struct Table {
    std::vector<std::string>& calls;
    void Toss() { calls.push_back("Toss"); }
    void Rack() { calls.push_back("Rack"); }
    void Fade() { calls.push_back("Fade"); }
    // Asks for another call, due at once, while the scheduler is still running this one.
    void TossAgainNow() {
        calls.push_back("TossAgainNow");
        engine::Invoke(this, &Table::Toss, 0.0f);
    }
};

class SchedulerTest : public ::testing::Test {
protected:
    // The frame on which each call ran, counted from 1.
    std::vector<std::string> CallsInFrames(int frames) {
        std::vector<std::string> byFrame;
        for (int frame = 1; frame <= frames; ++frame) {
            loop.RunFrames(1);
            // The exchange empties the list each frame, so a call is counted under the frame it
            // ran in and not again later.
            for (const std::string& call : std::exchange(calls, {}))
                byFrame.push_back(std::to_string(frame) + " " + call);
        }
        return byFrame;
    }

    support::HeadlessLoop loop;
    // Comes before the tables, which bind a reference to it when they are built.
    std::vector<std::string> calls;
    Table table{calls};
    Table other{calls};
};

TEST_F(SchedulerTest, RunsInDueOrderThenInTheOrderAskedFor) {
    // Asked for first but due last, so the order of asking must not win over the due time.
    engine::Invoke(&table, &Table::Rack, 0.05f);
    engine::Invoke(&table, &Table::Toss, 0.02f);
    engine::Invoke(&other, &Table::Fade, 0.02f);
    // Due after 0.02 s: frame 2 (t = 0.033); after 0.05 s: frame 3 (t = 0.05).
    EXPECT_EQ(CallsInFrames(4), (std::vector<std::string>{"2 Toss", "2 Fade", "3 Rack"}));
    EXPECT_EQ(loop.engine.scheduler.pendingCount(), 0u);
}

TEST_F(SchedulerTest, CancelByNameLeavesOtherOperationsAndOwners) {
    engine::Invoke(&table, &Table::Toss, 0.1f);
    engine::Invoke(&table, &Table::Rack, 0.1f);
    engine::Invoke(&other, &Table::Toss, 0.1f);
    EXPECT_TRUE(engine::IsInvoking(&table, &Table::Toss));
    // A cancel matches both owner and method: the table's Rack and the other table's Toss stay
    // pending.
    engine::CancelInvoke(&table, &Table::Toss);
    EXPECT_FALSE(engine::IsInvoking(&table, &Table::Toss));
    EXPECT_TRUE(engine::IsInvoking(&table, &Table::Rack));
    EXPECT_TRUE(engine::IsInvoking(&other, &Table::Toss));
    loop.RunFrames(10);
    EXPECT_EQ(calls, (std::vector<std::string>{"Rack", "Toss"}));

    engine::Invoke(&table, &Table::Toss, 0.1f);
    engine::InvokeRepeating(&table, &Table::Fade, 0.0f, 0.05f);
    // Without a method it drops all of the owner's calls, the repeating one included, before a
    // frame could run them.
    engine::CancelInvoke(&table);
    EXPECT_FALSE(engine::IsInvoking(&table));
    loop.RunFrames(10);
    EXPECT_EQ(calls.size(), 2u);
}

TEST_F(SchedulerTest, RepeatsEveryPeriodUntilCancelled) {
    engine::InvokeRepeating(&table, &Table::Fade, 0.1f, 0.05f);
    loop.RunFrames(60);
    // At 0.1, 0.15, ... up to 1.0 s: 19 calls.
    EXPECT_EQ(calls.size(), 19u);
    engine::CancelInvoke(&table, &Table::Fade);
    loop.RunFrames(60);
    EXPECT_EQ(calls.size(), 19u);
}

TEST_F(SchedulerTest, FrozenAtTimeScaleZero) {
    engine::Invoke(&table, &Table::Toss, 0.1f);
    engine::SetTimeScale(0.0f);
    loop.RunFrames(120);
    EXPECT_TRUE(calls.empty());
    EXPECT_TRUE(engine::IsInvoking(&table, &Table::Toss));
    engine::SetTimeScale(1.0f);
    // Six frames make 0.1 s, the whole delay, since none of it passed in the 120 frozen frames.
    loop.RunFrames(6);
    EXPECT_EQ(calls, (std::vector<std::string>{"Toss"}));
}

TEST_F(SchedulerTest, CallAskedForByARunningCallWaitsForTheNextFrame) {
    engine::Invoke(&table, &Table::TossAgainNow, 0.0f);
    // Were it run in the same frame, a call that asks for itself with no delay could keep that
    // frame from ending.
    EXPECT_EQ(CallsInFrames(3), (std::vector<std::string>{"1 TossAgainNow", "2 Toss"}));
}

TEST_F(SchedulerTest, RepeatingWithoutAPeriodIsRefused) {
    support::LogCapture log;
    // With no period the next call would be due at the very moment of the last, so nothing is
    // scheduled and an error is logged.
    engine::InvokeRepeating(&table, &Table::Fade, 0.0f, 0.0f);
    EXPECT_FALSE(engine::IsInvoking(&table));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "period"));
}

}  // namespace
