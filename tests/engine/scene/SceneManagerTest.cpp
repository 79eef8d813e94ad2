/*
 * Runs the scene manager through a headless frame loop, with small scenes made by registered build
 * functions. Outside a frame LoadScene builds at once, so objects can be looked up on the next
 * line; during a frame the load waits for the end, and an async load needs frames to advance. The
 * fixture's listener notes each finished load in `loaded`, while the other checks go through path
 * lookups, the active scene and the clock. The last test follows one hierarchy through a chain of
 * changes and compares which components were updated.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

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
    // Refers into loop, so it must stay declared after it.
    engine::SceneManager& scenes = loop.engine.scenes;
    std::vector<std::string> loaded;
};

TEST_F(SceneManagerTest, FindsByPathAcrossAdditiveScenesIncludingInactiveObjects) {
    scenes.LoadScene("main");
    scenes.LoadScene("tavrin", engine::LoadSceneMode::Additive);
    EXPECT_EQ(loaded, (std::vector<std::string>{"main", "tavrin +"}));
    // An additive load leaves the active scene as it was.
    EXPECT_EQ(scenes.activeScene()->name(), "main");

    EXPECT_EQ(engine::Find("Canvas/A/MainMenu").Path(), "Canvas/A/MainMenu");
    EXPECT_FALSE(engine::Find("Canvas/A/Settings").activeSelf());
    // A leading slash is accepted, and the search covers the roots of every loaded scene, not just
    // the active one.
    EXPECT_EQ(engine::Find("/BallsParent/pool/1").scene().name(), "tavrin");
    // The first "B" has no children, so the search must go back and try its namesake rather than
    // give up.
    EXPECT_EQ(engine::Find("Canvas/B/Deep").name(), "Deep");
    EXPECT_EQ(engine::Find("Canvas").Child("A/MainMenu").name(), "MainMenu");
}

TEST_F(SceneManagerTest, MissingPathIsAnErrorThatNamesIt) {
    scenes.LoadScene("main");
    const struct {
        const char* path;
        const char* named;
    } cases[] = {{"Canvas/A/Missing", "\"Canvas/A/Missing\""}, {"Nothing", "\"Nothing\""}, {"", "\"\""}};
    // The same missing path gives null from TryFind and an exception from Find, whose message
    // quotes the path; the empty path counts as missing too.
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
    // Holds the load just before activation: progress stops at 0.9 however many frames pass, and
    // none of the scene's objects can be found yet.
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
        // Starts as true so that the test also fails if Update never runs.
        bool sawTable = true;
        void Update() override {
            engine::Scenes().LoadScene("tavrin", engine::LoadSceneMode::Additive);
            sawTable = engine::Scenes().TryFind("BallsParent") != nullptr;
            // Keeps the component from asking for another load in a later frame.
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
    // At 1/60 s a frame, 60 frames make one second. The additive load then restarts the level
    // clock, which reads 0.5 after 30 more, while the total time runs on to 1.5.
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
    // New objects go into the active scene, as the next check shows.
    scenes.SetActiveScene(*scenes.GetSceneByName("tavrin"));
    EXPECT_EQ(scenes.CreateObject("runtime").scene().name(), "tavrin");
    // A single load replaces both loaded scenes, the active one included, so the new "main" must
    // take over as active.
    scenes.LoadScene("main");
    EXPECT_EQ(scenes.activeScene()->name(), "main");
    EXPECT_EQ(scenes.GetSceneByName("tavrin"), nullptr);
}

// Writes its object's name into a shared list at each update.
class UpdateWitness final : public engine::Component {
public:
    // The list belongs to the test body and is gone before the fixture's loop is torn down, so
    // writing to it from OnDisable or OnDestroy would reach a dead object.
    explicit UpdateWitness(std::vector<std::string>& heard) : heard_(heard) {}
    void Update() override { heard_.push_back(gameObject().name()); }

private:
    std::vector<std::string>& heard_;
};

// The phases keep the live components between frames while nothing changes; each kind of change
// shows in the very next frame, in hierarchy order.
TEST_F(SceneManagerTest, UpdatesFollowEveryChangeToTheHierarchyInTheNextFrame) {
    std::vector<std::string> heard;
    scenes.Register("witnessed", [&heard](engine::Scene& scene) {
        engine::GameObject& root = scene.CreateObject("root");
        for (const char* name : {"a", "b", "c"}) root.AddChild(name).AddComponent<UpdateWitness>(heard);
    });
    scenes.LoadScene("witnessed");
    // Looks the object up afresh at each use, since the cases move objects and their paths change.
    auto object = [](const char* path) -> engine::GameObject& { return engine::Find(path); };
    auto witness = [&](const char* path) -> engine::Component& {
        return *object(path).GetComponent<UpdateWitness>();
    };
    // Set by the case that adds "d" and used by the one after it, which destroys that component.
    engine::Component* added = nullptr;
    const struct {
        const char* change;
        std::function<void()> make;
        std::vector<std::string> updated;
    } cases[] = {
        {"nothing", [] {}, {"a", "b", "c"}},
        {"a component switched off", [&] { witness("root/b").SetEnabled(false); }, {"a", "c"}},
        {"and on again", [&] { witness("root/b").SetEnabled(true); }, {"a", "b", "c"}},
        {"an object switched off", [&] { object("root/a").SetActive(false); }, {"b", "c"}},
        {"and on again", [&] { object("root/a").SetActive(true); }, {"a", "b", "c"}},
        {"moved to the front", [&] { object("root/c").SetAsFirstSibling(); }, {"c", "a", "b"}},
        {"put under another", [&] { object("root/c").SetParent(&object("root/b")); }, {"a", "b", "c"}},
        {"made a root", [&] { object("root/b/c").SetParent(nullptr); }, {"a", "b", "c"}},
        {"a child added",
         [&] { added = &object("root/a").AddChild("d").AddComponent<UpdateWitness>(heard); },
         {"a", "d", "b", "c"}},
        {"its component destroyed", [&] { scenes.Destroy(*added); }, {"a", "b", "c"}},
        {"an object destroyed", [&] { scenes.Destroy(object("root/b")); }, {"a", "c"}},
        {"a scene added",
         [&] { scenes.LoadScene("witnessed", engine::LoadSceneMode::Additive); },
         {"a", "c", "a", "b", "c"}},
    };
    // Each case starts from the hierarchy the previous one left, so they can't be reordered or run
    // alone. By the last one, the first scene has "a" under its root and "c" as a root of its own;
    // the added scene follows with its full set, giving a, c, a, b, c.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.change);
        c.make();
        // One frame only: a change that took effect a frame late would show up as a wrong list.
        loop.RunFrames(1);
        EXPECT_EQ(heard, c.updated);
        heard.clear();
    }
}

}  // namespace
