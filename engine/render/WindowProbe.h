#pragma once
// Whether the window, once a frame has gone to it, still holds that frame for the next one to draw
// over: what drawing only the changed part of a frame needs. A software rasteriser copies its one
// back buffer out and keeps it; a GPU's swap chain may hand back an older buffer, or an undefined
// one, and says so only through extensions the window does not reach. So the first frames tell:
// just before each goes to the window its corner pixel is stamped (the lowest bits of its blue set
// to a count, a change no eye sees), and before the next frame draws, the corner must still hold
// that stamp. A swap chain of two, three or four buffers hands back an older stamp, or none.
#include <optional>

#include "engine/render/ImageData.h"

namespace engine {

class WindowProbe {
public:
    // Told, one way or the other.
    bool settled() const { return answer_.has_value(); }
    // The window is known to keep each frame.
    bool keeps() const { return answer_.value_or(false); }
    // A stamp went to the window and is to be looked for.
    bool stamped() const { return stamp_.has_value(); }

    // Before a frame draws on the window: what its corner holds.
    void Found(Rgba8 corner);
    // Just before a frame goes to the window, its corner as drawn: the stamp to put there instead,
    // none once the answer is in.
    std::optional<Rgba8> StampFor(Rgba8 corner);

private:
    // Stamps that must come back, in a row; each carries its own count, so no older buffer's
    // stamp passes for it.
    static constexpr int kStamps = 3;
    int kept_ = 0;
    std::optional<Rgba8> stamp_;
    std::optional<bool> answer_;
};

}  // namespace engine
