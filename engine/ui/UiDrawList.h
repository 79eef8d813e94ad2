#pragma once
// One frame of UI as the screen gets it: every quad in window pixels with its final alpha, in
// drawing order, cut into runs that share a texture, so each run is one draw call. Built without a
// GPU, so what the UI would draw can be read in any run.
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/render/ScreenQuad.h"
#include "engine/ui/Rect.h"
#include "engine/ui/UiMesh.h"

namespace engine {

class Canvas;
struct RectPlacement;
class GameObject;
class Texture;

class UiDrawList {
public:
    struct Run {
        const Texture* texture = nullptr;
        // The texture's picture as the run was made: a picture changed in place draws differently.
        std::uint64_t version = 0;
        std::size_t first = 0;
        std::size_t count = 0;
    };

    void Clear();
    // Everything the canvas shows, drawn after what is already in the list.
    void AddCanvas(const Canvas& canvas);

    std::span<const ScreenQuad> quads() const { return quads_; }
    std::span<const Run> runs() const { return runs_; }
    std::span<const ScreenQuad> QuadsOf(const Run& run) const {
        return quads().subspan(run.first, run.count);
    }
    // Where on the window `now` draws otherwise than `before` did, in window pixels: the bounds, where
    // they were and where they are, of every quad that differs in place, colour, texture or picture
    // or in its turn to draw. Empty when both put the same on screen.
    friend Rect ChangedArea(const UiDrawList& before, const UiDrawList& now);
    // This list becomes the quads of `list` that reach into `area` (window pixels), in their order:
    // all a redraw held to that area shows, without the draws that would land outside it.
    void TakeReaching(const UiDrawList& list, const Rect& area);

private:
    // The object's graphics, then its children in order, depth first; cut to `clip` (window
    // pixels) when a mask above clips them.
    void AddObject(const GameObject& object, const RectPlacement* parent, const Rect* clip, float groupAlpha,
                   float pixelsPerUnit);
    // One quad of a graphic, from its own space into window pixels, faded by the groups above and
    // cut to the clip.
    void AddQuad(const Texture* texture, ScreenQuad quad, const Mat3& toPixels, const Rect* clip,
                 float groupAlpha);
    void Append(const Texture* texture, const ScreenQuad& quad);

    std::vector<ScreenQuad> quads_;
    std::vector<Run> runs_;
    // Reused by every graphic, so that a running UI allocates nothing.
    UiMesh mesh_;
};

}  // namespace engine
