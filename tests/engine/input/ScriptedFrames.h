#pragma once
// A headless game whose input is played by a script, one frame at a time.
#include <gtest/gtest.h>

#include "engine/input/ScriptedInput.h"
#include "tests/support/HeadlessLoop.h"

namespace input_test {

class ScriptedFrames : public ::testing::Test {
protected:
    // Runs one frame and returns what the game reads in it.
    const engine::Input& Frame() {
        loop.RunFrames(1);
        return loop.engine.input;
    }

    support::HeadlessLoop loop;
    engine::ScriptedInput script{loop.engine.input};
};

}  // namespace input_test
