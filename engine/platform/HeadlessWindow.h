#pragma once
// No window, no GPU, no waiting: every frame is exactly 1/60 s of time, so a headless run is
// reproducible and goes as fast as the CPU allows.
#include "engine/platform/Window.h"

namespace engine {

class HeadlessWindow final : public Window {
public:
    explicit HeadlessWindow(PixelSize size = {});

    static constexpr double kFrameSeconds = 1.0 / 60.0;

    bool headless() const override { return true; }
    PixelSize size() const override { return size_; }
    // False once the process has been asked to stop (SIGINT, SIGTERM). A frame still running a
    // second after the signal, or a second signal, is not waited for: the signal then ends the
    // process as it does by default.
    bool PollEvents(Input&) override;
    double BeginFrame() override { return kFrameSeconds; }
    void Present(int, bool) override {}
    void SetKeepAwake(bool) override {}

private:
    PixelSize size_;
};

}  // namespace engine
