#pragma once
// The frame loop, the only place that advances time and steps physics. One frame:
// (1) poll input, and the UI takes the touches that land on it, and move the HTTP transfers on; (2) while
// 0.02 s of scaled time is banked: FixedUpdate, then one physics step and its contact callbacks; (3) Update;
// (4) due scheduled calls; (5) routines whose wait is over; (6) LateUpdate; (7) render 3D, then the canvases,
// then the UI hook; (8) end-of-frame routines; (9) present. Destroys and scene loads asked for during the
// frame happen after it. Drawing is left out where it would repeat itself: a frame whose 3D and UI are as the
// last one's is neither drawn nor swapped, one where only the UI changed draws the UI over the kept 3D
// picture, and headless frames, which no one sees, collect nothing for the cameras and build no UI at all.
#include <chrono>
#include <cstdint>
#include <functional>

#include "engine/math/Vector.h"
#include "engine/ui/UiDrawList.h"

namespace engine {

class Engine;
class Window;

struct FrameHooks {
    // After the render system has collected (and, if they changed, drawn) every enabled camera.
    std::function<void()> render3D;
    // After the canvases have been drawn, or found unchanged.
    std::function<void()> renderUI;
};

class App {
public:
    App(Engine& engine, Window& window);

    FrameHooks hooks;
    Vec4 backgroundColour{0.02f, 0.05f, 0.04f, 1.0f};
    // Bodies are drawn between the last two physics steps, as far along as time has gone toward the
    // next: steps come 50 times a second and frames 60, and a ball drawn where the last step left it
    // would jerk. Only drawing sees those poses; everything else reads the exact ones.
    bool drawBodiesBetweenSteps = true;
    // Without a GPU the cameras' passes would be thrown away, and the renderers' listeners only draw
    // (a mirror renders its reflection): the scene is collected only where this asks for it, as a test
    // watching those listeners does.
    bool collectUnseenScene = false;

    // Frames until the player closes the window, the game quits, or `maxFrames` have run (0: no cap).
    void Run(std::uint64_t maxFrames = 0);
    // One frame; false once the loop should stop.
    bool RunFrame();
    // A plain black frame, shown as soon as the window can show one: the player sees the game's
    // window at once (the logo rises out of black) while start-up builds the first scene.
    void PresentBlank();
    // Draws the current state again, changed or not, without presenting it: what a screenshot reads.
    void Redraw() { Render(true); }
    // Frames drawn and shown, and frames left as they were because nothing changed.
    std::uint64_t framesShown() const { return framesShown_; }
    std::uint64_t framesUnchanged() const { return framesUnchanged_; }

    // When the first frame was presented, counted from `launch`; set by the first frame.
    void SetLaunchTime(std::chrono::steady_clock::time_point launch) { launch_ = launch; }

private:
    void RunFixedSteps();
    // True when something was drawn and the frame should be shown.
    bool Render(bool force);
    // The cameras' passes, collected and drawn unless unchanged; true when drawn.
    bool RenderScene(bool force);
    void ReportFirstFrame();
    // Hands the game's keep-awake choice to the window; done again only when the choice changes.
    void ApplyKeepAwake();

    Engine& engine_;
    Window& window_;
    std::chrono::steady_clock::time_point launch_ = std::chrono::steady_clock::now();
    bool firstFramePresented_ = false;
    bool keepAwakeApplied_ = false;
    // The UI as the window shows it, and whether it shows any.
    UiDrawList uiShown_;
    bool uiDrawn_ = false;
    // The part of the UI a frame held to the changed area draws; kept so that its storage is reused.
    UiDrawList uiReaching_;
    std::uint64_t framesShown_ = 0;
    std::uint64_t framesUnchanged_ = 0;
};

}  // namespace engine
