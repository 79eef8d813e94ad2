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
    // A digest of everything the list would put on screen (the quads, their textures and the
    // versions of those textures' pictures): equal digests, equal pictures.
    std::uint64_t Digest() const;

private:
    // The object's graphics, then its children in order, depth first; cut to `clip` (window
    // pixels) when a mask above clips them.
    void AddObject(const GameObject& object, const RectPlacement* parent, const Rect* clip, float groupAlpha,
                   float pixelsPerUnit);
    void Append(const Texture* texture, const ScreenQuad& quad);

    std::vector<ScreenQuad> quads_;
    std::vector<Run> runs_;
    // Reused by every graphic, so that a running UI allocates nothing.
    UiMesh mesh_;
};

}  // namespace engine
