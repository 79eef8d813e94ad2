// Routines through the real frame loop (one frame = 1/60 s).
#include <gtest/gtest.h>

#include "engine/time/Routine.h"
#include "tests/support/HeadlessLoop.h"

namespace {

using engine::Routine;

// Sets a flag when the coroutine frame holding it is destroyed.
struct Sentinel {
    bool& destroyed;
    ~Sentinel() { destroyed = true; }
};

class RoutineTest : public ::testing::Test {
protected:
    void SetUp() override {
        loop.app.hooks.render3D = [this] { events.push_back("render"); };
    }

    // The frame (from 1) at which each event happened.
    std::vector<std::string> EventsInFrames(int frames) {
        std::vector<std::string> byFrame;
        for (int frame = 1; frame <= frames; ++frame) {
            loop.RunFrames(1);
            for (const std::string& event : std::exchange(events, {})) {
                if (event != "render") byFrame.push_back(std::to_string(frame) + " " + event);
            }
        }
        return byFrame;
    }

    Routine Steps() {
        events.push_back("start");
        co_await engine::NextFrame();
        events.push_back("next frame");
        co_await engine::Seconds(0.09f);
        events.push_back("0.09 s");
        co_await engine::EndOfFrame();
        events.push_back("end of frame");
    }

    Routine WaitGameAndRealTime() {
        co_await engine::SecondsRealtime(0.49f);
        events.push_back("real 0.49 s");
    }

    Routine Child() {
        events.push_back("child start");
        co_await engine::NextFrame();
        events.push_back("child end");
    }

    Routine Parent() {
        co_await Child();
        events.push_back("parent resumed");
    }

    Routine Forever(bool& destroyed) {
        Sentinel sentinel{destroyed};
        while (true) {
            events.push_back("tick");
            co_await engine::NextFrame();
        }
    }

    // Before the loop, which may still end routines that write to it.
    std::vector<std::string> events;
    int owner = 0;
    support::HeadlessLoop loop;
};

TEST_F(RoutineTest, EachWaitResumesWhereTheFrameOrderSays) {
    engine::StartRoutine(&owner, Steps());
    // It runs at once to its first wait.
    EXPECT_EQ(events, (std::vector<std::string>{"start"}));
    events.clear();
    // Started before frame 1, so frame 1 is its next frame; 0.09 s after t = 1/60 is frame 7
    // (t = 0.117); the end of that same frame follows.
    EXPECT_EQ(EventsInFrames(9), (std::vector<std::string>{"1 next frame", "7 0.09 s", "7 end of frame"}));
    EXPECT_EQ(loop.engine.routines.runningCount(), 0u);
}

TEST_F(RoutineTest, EndOfFrameComesAfterRendering) {
    auto endOfFrame = [this]() -> Routine {
        co_await engine::EndOfFrame();
        events.push_back("end of frame");
    };
    loop.RunFrames(1);
    events.clear();
    engine::StartRoutine(&owner, endOfFrame());
    loop.RunFrames(1);
    EXPECT_EQ(events, (std::vector<std::string>{"render", "end of frame"}));
}

TEST_F(RoutineTest, RealTimeWaitRunsOnWhileGameTimeIsFrozen) {
    engine::SetTimeScale(0.0f);
    engine::StartRoutine(&owner, WaitGameAndRealTime());
    auto gameTime = [this]() -> Routine {
        co_await engine::Seconds(0.01f);
        events.push_back("game 0.01 s");
    };
    engine::StartRoutine(&owner, gameTime());
    // 0.49 s of real time is reached on frame 30; game time never moves.
    EXPECT_EQ(EventsInFrames(120), (std::vector<std::string>{"30 real 0.49 s"}));
    engine::SetTimeScale(1.0f);
    EXPECT_EQ(EventsInFrames(1), (std::vector<std::string>{"1 game 0.01 s"}));
}

TEST_F(RoutineTest, StopDestroysTheRoutineAndItsLocals) {
    bool destroyed = false;
    const engine::RoutineHandle handle = engine::StartRoutine(&owner, Forever(destroyed));
    loop.RunFrames(3);
    EXPECT_TRUE(loop.engine.routines.IsRunning(handle));
    engine::StopRoutine(handle);
    EXPECT_TRUE(destroyed);
    EXPECT_FALSE(loop.engine.routines.IsRunning(handle));
    events.clear();
    loop.RunFrames(3);
    EXPECT_TRUE(std::find(events.begin(), events.end(), "tick") == events.end());
}

// State first and the Component part second, as the game's controller is built: the component
// part then does not start at the object's address.
struct GameState {
    int score[4]{};
    virtual ~GameState() = default;
};
struct Controller : GameState, engine::Component {
    void Noop() {}
};

TEST_F(RoutineTest, RoutinesAndCallsEndWithTheirOwnerComponent) {
    engine::GameObject& object = loop.engine.scenes.CreateObject("owner");
    Controller& component = object.AddComponent<Controller>();
    ASSERT_NE(static_cast<const void*>(&component),
              static_cast<const void*>(static_cast<engine::Component*>(&component)));
    bool destroyed = false;
    engine::StartRoutine(&component, Forever(destroyed));
    engine::Invoke(&component, &Controller::Noop, 1.0f);
    engine::InvokeRepeating(&component, &Controller::Noop, 0.5f, 0.5f);
    EXPECT_TRUE(engine::IsInvoking(&component));
    loop.RunFrames(2);
    engine::Destroy(object);
    EXPECT_TRUE(destroyed);
    EXPECT_EQ(loop.engine.routines.runningCount(), 0u);
    EXPECT_EQ(loop.engine.scheduler.pendingCount(), 0u);
}

TEST_F(RoutineTest, AwaitingARoutineRunsItAsAChild) {
    engine::StartRoutine(&owner, Parent());
    EXPECT_EQ(events, (std::vector<std::string>{"child start"}));
    events.clear();
    EXPECT_EQ(EventsInFrames(2), (std::vector<std::string>{"1 child end", "1 parent resumed"}));
    EXPECT_EQ(loop.engine.routines.runningCount(), 0u);
}

TEST_F(RoutineTest, StoppingAParentStopsItsChild) {
    const engine::RoutineHandle handle = engine::StartRoutine(&owner, Parent());
    EXPECT_EQ(loop.engine.routines.runningCount(), 2u);
    engine::StopRoutine(handle);
    EXPECT_EQ(loop.engine.routines.runningCount(), 0u);
    events.clear();
    loop.RunFrames(3);
    EXPECT_TRUE(events.empty() || events == std::vector<std::string>(events.size(), "render"));
}

}  // namespace
