#pragma once
// The table scene loaded into a headless engine, as the game loads it: by name, from the registered
// scenes.
#include <gtest/gtest.h>

#include <string>

#include "content/Scenes.h"
#include "engine/physics/Collider.h"
#include "tests/support/HeadlessLoop.h"

namespace content_test {

// Where a ball's centre stands on the cloth, as the table is measured.
inline constexpr float kBallY = 13.95f;

struct LoadedTable {
    LoadedTable() {
        content::RegisterScenes(loop.engine.scenes);
        loaded = loop.engine.scenes.LoadScene("tavrin");
    }

    engine::GameObject& Find(const std::string& path) { return loop.engine.scenes.Find(path); }
    engine::Vec3 PositionOf(const std::string& path) { return Find(path).transform().position(); }

    support::HeadlessLoop loop;
    bool loaded = false;
};

class TableSceneTest : public ::testing::Test, public LoadedTable {};

}  // namespace content_test
