#pragma once
// The device of headless runs: takes every pass and draws nothing, so the whole render path (culling
// masks, callbacks, reflection cameras) still runs and keeps its state.
#include "engine/render/RenderDevice.h"

namespace engine {

class NullDevice final : public RenderDevice {
public:
    std::string description() const override { return "null"; }
    void BeginFrame(PixelSize, PictureQuality) override {}
    void DrawCamera(const CameraPass&) override {}
    void EndFrame(const Vec4&) override {}
    void ShowLastPicture(const Vec4&) override {}
    void DrawScreenQuads(std::span<const ScreenQuad>, const Texture*) override {}
    ImageData ReadScreen() override { return {}; }
    ImageData ReadTexture(const RenderTexture&) override { return {}; }
    bool draws() const override { return false; }
};

}  // namespace engine
