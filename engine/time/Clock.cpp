/*
 * Turns real frame times into scaled game time and a number of fixed steps. Call BeginFrame once a
 * frame, then NextFixedStep until it returns false: that last call puts the frame's own deltaTime
 * back.
 */
#include "engine/time/Clock.h"

#include <algorithm>

namespace engine {

void Clock::SetTimeScale(float scale) { time_.timeScale = std::max(0.0f, scale); }

void Clock::SetTargetFrameRate(int framesPerSecond) { time_.targetFrameRate = std::max(1, framesPerSecond); }

void Clock::BeginFrame(double realSeconds) {
    realSeconds = std::max(0.0, realSeconds);
    // With a maximum of 0.1, a stall of 2 s advances game time by at most 0.1 s before scaling,
    // while realtimeSinceStartup gains the full 2.
    const float capped = std::min(static_cast<float>(realSeconds), time_.maximumDeltaTime);
    time_.frameCount += 1;
    time_.realtimeSinceStartup += realSeconds;
    time_.unscaledDeltaTime = capped;
    time_.unscaledTime += capped;
    frameDeltaTime_ = capped * RunningScale();
    time_.deltaTime = frameDeltaTime_;
    time_.time += frameDeltaTime_;
    time_.timeSinceLevelLoad = time_.time - levelLoadedAt_;
    fixedAccumulator_ += frameDeltaTime_;
}

bool Clock::NextFixedStep() {
    // A hair of slack so that 0.02 s of accumulated float time is not lost to rounding.
    constexpr double kSlack = 1e-7;
    // A frame of 0.05 s with steps of 0.02 s gives two steps and carries 0.01 s over. At a running
    // scale of 0 no step is taken, whatever has accumulated.
    if (RunningScale() > 0.0f && fixedAccumulator_ + kSlack >= time_.fixedDeltaTime) {
        fixedAccumulator_ -= time_.fixedDeltaTime;
        time_.inFixedTimeStep = true;
        time_.deltaTime = time_.fixedDeltaTime;
        return true;
    }
    time_.inFixedTimeStep = false;
    time_.deltaTime = frameDeltaTime_;
    return false;
}

float Clock::FixedStepFraction() const {
    // A remainder of 0.01 s of a 0.02 s step gives 0.5. The slack can leave the remainder just
    // below zero, which the clamp hides.
    return std::clamp(static_cast<float>(fixedAccumulator_ / time_.fixedDeltaTime), 0.0f, 1.0f);
}

}  // namespace engine
