// Every object the game finds in the table scene by path is there, with the component it takes.
#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "tests/content/TableSceneFixture.h"

namespace content_test {
namespace {

// Lists the scene paths the game looks up and checks the loaded table scene against them: first
// that each exists, then that some carry the components the game takes, then which ball looks are
// visible. The numbered paths are built in loops, giving 155 in all: 20 fixed, 4 for each of 21
// balls, 3 looks for each of 15 reds, and 6 pockets. A path missing from this list is not covered
// by the existence test.
std::vector<std::string> PathsTheGameFinds() {
    std::vector<std::string> paths = {
        "cueBall",
        "cueBall/parent",
        "cueBall/parent/meshParent",
        "cueBall/parent/meshParent/type0",
        "cueBall/parent/meshParent/type1",
        "MusicObj",
        "railHitAudioObj",
        "ResourcesObj",
        "Camera",
        "CameraReflection",
        "cameraParentMainMenu",
        "cameraParentInGame",
        "cameraParentTop",
        "cameraParentNextAI",
        "cameraParentNextAI/cameraParentAI",
        "cameraParentCustomize",
        "LevelParent/Table/tableTop",
        "LevelParent/Table/tableP1",
        "LevelParent/Table/tableP2",
        "LevelParent/Table/tableLegShadow",
    };
    for (int n = 1; n <= 21; ++n) {
        const std::string ball = "BallsParent/pool/" + std::to_string(n);
        paths.insert(paths.end(),
                     {ball, ball + "/in", ball + "/in/r", "BallSnookerPositions/" + std::to_string(n)});
        // Only balls 1 to 15 have looks to switch between; for 16 to 21, the colours, none are
        // listed.
        if (n <= 15) {
            for (int look = 0; look < 3; ++look) paths.push_back(ball + "/in/r/type" + std::to_string(look));
        }
    }
    for (int i = 0; i < 6; ++i) paths.push_back("holePoses/holePos" + std::to_string(i));
    return paths;
}

TEST_F(TableSceneTest, EveryPathTheGameFindsExists) {
    ASSERT_TRUE(loaded);
    // TryFind gives null for a missing path, and EXPECT carries on, so one run names every path
    // that is gone.
    for (const std::string& path : PathsTheGameFinds())
        EXPECT_NE(loop.engine.scenes.TryFind(path), nullptr) << "missing: " << path;
}

TEST_F(TableSceneTest, TheFoundObjectsCarryWhatTheGameTakesFromThem) {
    ASSERT_TRUE(loaded);
    EXPECT_NE(Find("cueBall").GetComponent<engine::RigidBody>(), nullptr);
    for (int n = 1; n <= 21; ++n)
        EXPECT_NE(Find("BallsParent/pool/" + std::to_string(n)).GetComponent<engine::RigidBody>(), nullptr)
            << n;
    EXPECT_NE(Find("MusicObj").GetComponent<engine::AudioSource>(), nullptr);
    EXPECT_NE(Find("railHitAudioObj").GetComponent<engine::AudioSource>(), nullptr);
    for (const char* path :
         {"LevelParent/Table/tableTop", "LevelParent/Table/tableP1", "LevelParent/Table/tableP2"})
        EXPECT_NE(Find(path).GetComponent<engine::MeshRenderer>(), nullptr) << path;

    engine::GameObject& camera = Find("Camera");
    EXPECT_EQ(camera.tag, "MainCamera");
    // Stops the test here, since the next line dereferences the component.
    ASSERT_NE(camera.GetComponent<engine::Camera>(), nullptr);
    EXPECT_TRUE(camera.GetComponent<engine::Camera>()->enabled());
    // The reflection camera draws only when the cloth's reflection calls on it.
    ASSERT_NE(Find("CameraReflection").GetComponent<engine::Camera>(), nullptr);
    EXPECT_FALSE(Find("CameraReflection").GetComponent<engine::Camera>()->enabled());
}

// Snooker shows the red look of balls 1-15 and the white cue ball; the other looks stay hidden.
TEST_F(TableSceneTest, TheSnookerLooksAreTheOnesShown) {
    ASSERT_TRUE(loaded);
    for (int n = 1; n <= 15; ++n) {
        const std::string looks = "BallsParent/pool/" + std::to_string(n) + "/in/r/type";
        // A hidden look must be switched off itself, not merely sit under an inactive parent. The
        // shown look is checked through the hierarchy, because its own flag could be on while a
        // parent hides it.
        EXPECT_FALSE(Find(looks + "0").activeSelf()) << n;
        EXPECT_FALSE(Find(looks + "1").activeSelf()) << n;
        EXPECT_TRUE(Find(looks + "2").activeInHierarchy()) << n;
    }
    EXPECT_FALSE(Find("cueBall/parent/meshParent/type0").activeSelf());
    // The cue ball has two looks and shows type1, whereas the reds show type2 of three.
    EXPECT_TRUE(Find("cueBall/parent/meshParent/type1").activeInHierarchy());
}

}  // namespace
}  // namespace content_test
