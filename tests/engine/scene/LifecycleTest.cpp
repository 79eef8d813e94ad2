// The order and the conditions of the calls components get, through the real frame loop.
#include <gtest/gtest.h>

#include <algorithm>

#include "tests/support/HeadlessLoop.h"
#include "tests/support/Recorder.h"

namespace {

using support::Journal;
using support::Recorder;

class LifecycleTest : public ::testing::Test {
protected:
    // "table" holds a ball with a recorder, and an inactive "menu" whose child has one too.
    void SetUp() override {
        loop.engine.scenes.Register("table", [this](engine::Scene& scene) {
            engine::GameObject& ball = scene.CreateObject("ball");
            ball.AddComponent<Recorder>(journal, "ball");
            engine::GameObject& menu = scene.CreateObject("menu");
            menu.SetActive(false);
            menu.AddChild("button").AddComponent<Recorder>(journal, "button");
            // Built but not yet awake: nothing may have been called.
            journal.push_back(scene.root(0).components().front()->isActiveAndEnabled() ? "live early"
                                                                                       : "built");
        });
        loop.engine.scenes.AddSceneLoadedListener([this](engine::Scene& scene, engine::LoadSceneMode) {
            journal.push_back("loaded " + scene.name());
        });
    }

    std::vector<std::string> Take() { return std::exchange(journal, {}); }

    // Before the loop: the scenes' last calls at teardown still write to it.
    Journal journal;
    support::HeadlessLoop loop;
};

TEST_F(LifecycleTest, SceneWakesAfterItsBuildThenStartsBeforeTheFirstUpdate) {
    loop.engine.scenes.LoadScene("table");
    EXPECT_EQ(Take(), (Journal{"built", "ball.Awake", "ball.OnEnable", "loaded table"}));

    // 1/60 s banks no 0.02 s step on the first frame; the second frame runs one.
    loop.RunFrames(1);
    EXPECT_EQ(Take(), (Journal{"ball.Start", "ball.Update", "ball.LateUpdate"}));
    loop.RunFrames(1);
    EXPECT_EQ(Take(), (Journal{"ball.FixedUpdate", "ball.Update", "ball.LateUpdate"}));
}

TEST_F(LifecycleTest, ActivationWakesOnceAndDeactivationStopsTheCalls) {
    loop.engine.scenes.LoadScene("table");
    loop.RunFrames(1);
    Take();

    engine::GameObject& menu = engine::Find("menu");
    menu.SetActive(true);
    EXPECT_EQ(Take(), (Journal{"button.Awake", "button.OnEnable"}));
    menu.SetActive(false);
    EXPECT_EQ(Take(), (Journal{"button.OnDisable"}));
    loop.RunFrames(1);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "button.Update"), 0);
    Take();

    // Awake belongs to the first activation only; Start to the first frame the component is live.
    menu.SetActive(true);
    EXPECT_EQ(Take(), (Journal{"button.OnEnable"}));
    loop.RunFrames(2);
    const Journal frames = Take();
    EXPECT_EQ(std::count(frames.begin(), frames.end(), "button.Start"), 1);
    EXPECT_EQ(std::count(frames.begin(), frames.end(), "button.Update"), 2);
}

TEST_F(LifecycleTest, DisabledComponentIsAwakeButNeverUpdated) {
    loop.engine.scenes.LoadScene("table");
    Take();
    engine::GameObject& ball = engine::Find("ball");
    auto& extra = ball.AddComponent<Recorder>(journal, "extra");
    EXPECT_EQ(Take(), (Journal{"extra.Awake", "extra.OnEnable"}));
    extra.SetEnabled(false);
    loop.RunFrames(2);
    for (const std::string& entry : Take())
        EXPECT_FALSE(entry.starts_with("extra.") && entry != "extra.OnDisable");
    extra.SetEnabled(true);
    EXPECT_EQ(Take(), (Journal{"extra.OnEnable"}));
}

TEST_F(LifecycleTest, DestroyWaitsForTheEndOfTheFrame) {
    loop.engine.scenes.LoadScene("table");
    engine::GameObject& ball = engine::Find("ball");
    struct Destroyer : engine::Component {
        void Update() override { engine::Destroy(gameObject()); }
    };
    ball.AddComponent<Destroyer>();
    Take();
    loop.RunFrames(1);
    // The ball's own recorder still finishes the frame it was destroyed in.
    EXPECT_EQ(Take(),
              (Journal{"ball.Start", "ball.Update", "ball.LateUpdate", "ball.OnDisable", "ball.OnDestroy"}));
    EXPECT_EQ(loop.engine.scenes.TryFind("ball"), nullptr);
}

TEST_F(LifecycleTest, SingleLoadTearsDownThePreviousScenes) {
    loop.engine.scenes.Register("other", [](engine::Scene& scene) { scene.CreateObject("lamp"); });
    loop.engine.scenes.LoadScene("table");
    engine::Find("menu").SetActive(true);
    Take();
    loop.engine.scenes.LoadScene("other");
    const Journal events = Take();
    for (const char* expected :
         {"ball.OnDisable", "ball.OnDestroy", "button.OnDisable", "button.OnDestroy"}) {
        EXPECT_NE(std::find(events.begin(), events.end(), expected), events.end()) << expected;
    }
    EXPECT_EQ(events.back(), "loaded other");
    EXPECT_EQ(loop.engine.scenes.sceneCount(), 1u);
    EXPECT_EQ(loop.engine.scenes.activeScene()->name(), "other");
}

}  // namespace
