#include <gtest/gtest.h>

#include "engine/scene/SceneManager.h"
#include "tests/support/HeadlessLoop.h"
#include "tests/support/LogCapture.h"

namespace {

class SceneManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        scenes.Register("main", [](engine::Scene& scene) {
            engine::GameObject& canvas = scene.CreateObject("Canvas");
            engine::GameObject& a = canvas.AddChild("A");
            a.AddChild("MainMenu");
            a.AddChild("Settings").SetActive(false);
            // Same name twice: the path goes on through the one that has the rest.
            canvas.AddChild("B");
            canvas.AddChild("B").AddChild("Deep");
        });
        scenes.Register("tavrin", [](engine::Scene& scene) {
            scene.CreateObject("BallsParent").AddChild("pool").AddChild("1");
        });
        scenes.AddSceneLoadedListener([this](engine::Scene& scene, engine::LoadSceneMode mode) {
            loaded.push_back(scene.name() + (mode == engine::LoadSceneMode::Additive ? " +" : ""));
        });
    }

    support::HeadlessLoop loop;
    engine::SceneManager& scenes = loop.engine.scenes;
    std::vector<std::string> loaded;
};

TEST_F(SceneManagerTest, FindsByPathAcrossAdditiveScenesIncludingInactiveObjects) {
    scenes.LoadScene("main");
    scenes.LoadScene("tavrin", engine::LoadSceneMode::Additive);
    EXPECT_EQ(loaded, (std::vector<std::string>{"main", "tavrin +"}));
    EXPECT_EQ(scenes.activeScene()->name(), "main");

    EXPECT_EQ(engine::Find("Canvas/A/MainMenu").Path(), "Canvas/A/MainMenu");
    EXPECT_FALSE(engine::Find("Canvas/A/Settings").activeSelf());
    EXPECT_EQ(engine::Find("/BallsParent/pool/1").scene().name(), "tavrin");
    EXPECT_EQ(engine::Find("Canvas/B/Deep").name(), "Deep");
    EXPECT_EQ(engine::Find("Canvas").Child("A/MainMenu").name(), "MainMenu");
}

TEST_F(SceneManagerTest, MissingPathIsAnErrorThatNamesIt) {
    scenes.LoadScene("main");
    const struct {
        const char* path;
        const char* named;
    } cases[] = {{"Canvas/A/Missing", "\"Canvas/A/Missing\""}, {"Nothing", "\"Nothing\""}, {"", "\"\""}};
    for (const auto& c : cases) {
        EXPECT_EQ(scenes.TryFind(c.path), nullptr);
        try {
            engine::Find(c.path);
            ADD_FAILURE() << "no error for " << c.path;
        } catch (const engine::MissingObjectError& error) {
            EXPECT_NE(std::string(error.what()).find(c.named), std::string::npos) << error.what();
        }
    }
    EXPECT_THROW(engine::Find("Canvas").Child("A/Gone"), engine::MissingObjectError);
}

TEST_F(SceneManagerTest, UnknownSceneIsLoggedAndChangesNothing) {
    support::LogCapture log;
    scenes.LoadScene("main");
    EXPECT_FALSE(scenes.LoadScene("nowhere"));
    EXPECT_EQ(scenes.LoadSceneAsync("nowhere"), nullptr);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "\"nowhere\""));
    EXPECT_EQ(scenes.sceneCount(), 1u);
}

TEST_F(SceneManagerTest, AsyncLoadHoldsAtNineTenthsUntilAllowed) {
    scenes.LoadScene("main");
    auto load = scenes.LoadSceneAsync("tavrin", engine::LoadSceneMode::Additive);
    load->allowSceneActivation = false;
    loop.RunFrames(5);
    EXPECT_FLOAT_EQ(load->progress(), 0.9f);
    EXPECT_FALSE(load->isDone());
    EXPECT_EQ(scenes.TryFind("BallsParent"), nullptr);

    load->allowSceneActivation = true;
    loop.RunFrames(1);
    EXPECT_TRUE(load->isDone());
    EXPECT_FLOAT_EQ(load->progress(), 1.0f);
    EXPECT_NE(scenes.TryFind("BallsParent/pool/1"), nullptr);
    EXPECT_EQ(loaded.back(), "tavrin +");
}

TEST_F(SceneManagerTest, LoadAskedForDuringAFrameHappensAtItsEnd) {
    scenes.LoadScene("main");
    struct Loader : engine::Component {
        bool sawTable = true;
        void Update() override {
            engine::Scenes().LoadScene("tavrin", engine::LoadSceneMode::Additive);
            sawTable = engine::Scenes().TryFind("BallsParent") != nullptr;
            SetEnabled(false);
        }
    };
    auto& loader = engine::Find("Canvas").AddComponent<Loader>();
    loop.RunFrames(1);
    EXPECT_FALSE(loader.sawTable);
    EXPECT_NE(scenes.TryFind("BallsParent"), nullptr);
}

TEST_F(SceneManagerTest, TimeSinceLevelLoadRestartsWithEachLoad) {
    scenes.LoadScene("main");
    loop.RunFrames(60);
    EXPECT_NEAR(engine::GetTime().timeSinceLevelLoad, 1.0, 1e-4);
    scenes.LoadScene("tavrin", engine::LoadSceneMode::Additive);
    loop.RunFrames(30);
    EXPECT_NEAR(engine::GetTime().timeSinceLevelLoad, 0.5, 1e-4);
    EXPECT_NEAR(engine::GetTime().time, 1.5, 1e-4);
}

TEST_F(SceneManagerTest, ActiveSceneCanBeChangedAndFollowsUnloads) {
    scenes.LoadScene("main");
    scenes.LoadScene("tavrin", engine::LoadSceneMode::Additive);
    scenes.SetActiveScene(*scenes.GetSceneByName("tavrin"));
    EXPECT_EQ(scenes.CreateObject("runtime").scene().name(), "tavrin");
    scenes.LoadScene("main");
    EXPECT_EQ(scenes.activeScene()->name(), "main");
    EXPECT_EQ(scenes.GetSceneByName("tavrin"), nullptr);
}

}  // namespace
