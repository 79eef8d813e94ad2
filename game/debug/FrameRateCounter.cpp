/*
 * Counts frames and real time over stretches of at least half a second, then writes the average
 * and starts again.
 */
#include "game/debug/FrameRateCounter.h"

#include <cmath>
#include <string>

#include "engine/platform/Engine.h"
#include "engine/ui/text/Text.h"

namespace game {
namespace {

constexpr float kShownEverySeconds = 0.5f;

}  // namespace

void FrameRateCounter::OnEnable() {
    frames_ = 0;
    seconds_ = 0.0f;
    text->text = "- FPS";
}

void FrameRateCounter::Update() {
    ++frames_;
    seconds_ += engine::GetTime().unscaledDeltaTime;
    if (seconds_ < kShownEverySeconds) return;
    // Divides by the time really passed: 18 frames in 0.6 s show 30.
    text->text = std::to_string(std::lround(static_cast<float>(frames_) / seconds_)) + " FPS";
    frames_ = 0;
    seconds_ = 0.0f;
}

}  // namespace game
