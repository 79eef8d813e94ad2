#pragma once
// The game's clocks. Scaled time drives play, fixed steps, game-time waits and scheduled calls;
// unscaled time keeps menus, transitions and real-time waits going while the game is paused at
// time scale 0. A long frame counts as at most `maximumDeltaTime`, so a stall never fires a burst
// of physics steps.
#include <cstdint>

namespace engine {

struct Time {
    // Seconds of game time this frame (the fixed step inside FixedUpdate).
    float deltaTime = 0.0f;
    float unscaledDeltaTime = 0.0f;
    // Game time since start-up.
    double time = 0.0;
    double unscaledTime = 0.0;
    double realtimeSinceStartup = 0.0;
    // Game time since the latest scene finished loading.
    double timeSinceLevelLoad = 0.0;
    float timeScale = 1.0f;
    // The app is paused, as a phone pauses it behind a full-screen advert: game time stands still
    // whatever the time scale, while real time and what runs on it go on.
    bool appPaused = false;
    float fixedDeltaTime = 0.02f;
    float maximumDeltaTime = 1.0f / 3.0f;
    std::uint64_t frameCount = 0;
    bool inFixedTimeStep = false;
    // Frames a second the loop aims for where the display does not pace it.
    int targetFrameRate = 60;
};

class Clock {
public:
    const Time& time() const { return time_; }

    // Negative scales are treated as 0.
    void SetTimeScale(float scale);
    void SetTargetFrameRate(int framesPerSecond);
    void SetAppPaused(bool paused) { time_.appPaused = paused; }

    // Starts a frame that began `realSeconds` after the previous one.
    void BeginFrame(double realSeconds);
    // True while the accumulator holds another fixed step; deltaTime is then the fixed step.
    bool NextFixedStep();
    // How far scaled time has gone toward the next fixed step, 0 … 1.
    float FixedStepFraction() const;
    void MarkSceneLoaded() { levelLoadedAt_ = time_.time; }

private:
    // The time scale, or 0 while the app is paused.
    float RunningScale() const { return time_.appPaused ? 0.0f : time_.timeScale; }

    Time time_;
    double fixedAccumulator_ = 0.0;
    float frameDeltaTime_ = 0.0f;
    double levelLoadedAt_ = 0.0;
};

}  // namespace engine
