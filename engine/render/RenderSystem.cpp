#include "engine/render/RenderSystem.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

#include "engine/math/StableSort.h"
#include "engine/render/BlurEffect.h"
#include "engine/render/Camera.h"
#include "engine/render/FrameHash.h"
#include "engine/render/Frustum.h"
#include "engine/render/Light.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/NullDevice.h"
#include "engine/render/WillRenderObjectListener.h"
#include "engine/scene/GameObject.h"

namespace engine {
namespace {

template <typename T>
void AddOnce(std::vector<T*>& list, T& item) {
    if (std::find(list.begin(), list.end(), &item) == list.end()) list.push_back(&item);
}

template <typename T>
void RemoveFrom(std::vector<T*>& list, T& item) {
    list.erase(std::remove(list.begin(), list.end(), &item), list.end());
}

bool InMask(LayerMask mask, int layer) { return layer >= 0 && layer < 32 && (mask >> layer) & 1u; }

float ViewDepth(const Mat4& view, const Vec3& world) { return -(view * Vec4(world, 1.0f)).z; }

// The mesh's bounds as a world sphere around their centre, grown by the largest scale.
bool InView(const Frustum& frustum, const MeshRenderer& renderer) {
    const Mesh& mesh = *renderer.mesh;
    const Vec3 centre = (mesh.boundsMin() + mesh.boundsMax()) * 0.5f;
    const Vec3 scale = glm::abs(renderer.transform().lossyScale());
    const float radius = glm::length(mesh.boundsMax() - centre) * std::max({scale.x, scale.y, scale.z});
    return frustum.IntersectsSphere(renderer.transform().TransformPoint(centre), radius);
}

}  // namespace

RenderSystem::RenderSystem()
    : device_(std::make_unique<NullDevice>()),
      defaultLineMaterial_(std::make_shared<Material>(ShaderKind::UnlitTransparent, "Default-Line")) {}

RenderSystem::~RenderSystem() = default;

void RenderSystem::SetDevice(std::unique_ptr<RenderDevice> device) {
    device_ = device ? std::move(device) : std::make_unique<NullDevice>();
}

bool RenderSystem::RenderFrame(PixelSize screen, const Vec4& background, bool force) {
    orderedCameras_ = cameras_;
    StableSort(orderedCameras_, cameraScratch_,
               [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
    passCount_ = 0;
    collecting_ = true;
    for (Camera* camera : orderedCameras_) {
        // An earlier camera's listeners may have switched this one off.
        if (camera->isActiveAndEnabled()) RenderCamera(*camera);
    }
    collecting_ = false;
    // Without a GPU nothing is ever seen: what matters is that the passes were collected.
    if (!device_->draws()) return false;

    const std::uint64_t scene = SceneDigest(screen);
    const std::uint64_t views = ViewDigest();
    // Settling is judged frame to frame, what to draw against the picture on screen: a camera
    // creeping to rest by less than the tolerance is not drawn, and once it stops, the picture is
    // drawn again at full quality where it stopped.
    const bool steady = drewBefore_ && scene == lastSceneDigest_ && views == lastViewDigest_;
    lastSceneDigest_ = scene;
    lastViewDigest_ = views;
    unchangedFrames_ = steady ? unchangedFrames_ + 1 : 0;
    const bool exact = drewBefore_ && scene == drawnSceneDigest_ && views == drawnViewDigest_;
    const bool same = exact || (drewBefore_ && scene == drawnSceneDigest_ && CamerasNearlyAsDrawn());
    const bool settled = unchangedFrames_ >= kSettleFrames;
    // The frame on screen is this one: it is drawn again only to make a moving picture a still one,
    // once it has kept still long enough.
    if (same && !force && (lastQuality_ == PictureQuality::Still || !settled)) {
        ++framesSkipped_;
        return false;
    }
    // A frame without a sharp picture on screen (no screen camera, or one under a blur, which is
    // drawn single-sampled anyway), or on a device that draws every picture at full quality, looks
    // the same still as moving: it is drawn once, as still.
    const bool sharpOnScreen =
        std::any_of(passes_.begin(), passes_.begin() + static_cast<std::ptrdiff_t>(passCount_),
                    [](const auto& pass) { return !pass->target && !pass->blur; });
    const bool stillIsBetter = sharpOnScreen && device_->drawsStillBetter();
    const bool still = (same && settled) || (exact && force);
    const PictureQuality quality = still || !stillIsBetter ? PictureQuality::Still : PictureQuality::Moving;
    device_->BeginFrame(screen, quality);
    drawnViewProjections_.resize(passCount_);
    for (std::size_t i = 0; i < passCount_; ++i) {
        device_->DrawCamera(*passes_[i]);
        drawnViewProjections_[i] = passes_[i]->projection * passes_[i]->view;
    }
    device_->EndFrame(background);
    drawnSceneDigest_ = scene;
    drawnViewDigest_ = views;
    lastQuality_ = quality;
    drewBefore_ = true;
    ++framesDrawn_;
    return true;
}

void RenderSystem::DrawScreenQuads(std::span<const ScreenQuad> quads, const Texture* texture) {
    device_->DrawScreenQuads(quads, texture);
}

CameraPass& RenderSystem::NextPass() {
    if (passes_.size() <= passCount_) passes_.push_back(std::make_unique<CameraPass>());
    return *passes_[passCount_++];
}

namespace {

void AddMaterial(FrameHash& hash, const Material& material) {
    hash.Add(&material);
    hash.Add(material.version());
    hash.Add(material.shader);
    material.ForEachTexture([&hash](const Texture& texture) {
        hash.Add(&texture);
        hash.Add(texture.gpu.version);
    });
}

void AddDraws(FrameHash& hash, const std::vector<MeshDraw>& draws) {
    hash.Add(draws.size());
    for (const MeshDraw& draw : draws) {
        hash.Add(draw.mesh);
        hash.Add(draw.mesh->gpu.version);
        AddMaterial(hash, *draw.material);
        hash.Add(draw.model);
    }
}

// Where a world point lands on a target of `size`, in pixels; nothing behind the eye.
std::optional<Vec2> OnTarget(const Mat4& viewProjection, const Vec3& world, PixelSize size) {
    const Vec4 clip = viewProjection * Vec4(world, 1.0f);
    if (clip.w <= 1e-4f) return std::nullopt;
    return (Vec2(clip) / clip.w * 0.5f + 0.5f) * Vec2(size.width, size.height);
}

// How far a world point moved on a target of `size` from one view to the other, in pixels; a point
// crossing the eye's plane moved as far as can be.
float Shift(const Vec3& world, const Mat4& drawn, const Mat4& now, PixelSize size) {
    const std::optional<Vec2> before = OnTarget(drawn, world, size);
    const std::optional<Vec2> after = OnTarget(now, world, size);
    if (before.has_value() != after.has_value()) return std::numeric_limits<float>::infinity();
    return before ? glm::length(*after - *before) : 0.0f;
}

// The largest shift of the corners of the draws' bounds and of the lines' vertices, from where the
// picture on screen showed them to now.
float LargestShift(const CameraPass& pass, const Mat4& drawn, const Mat4& now) {
    float largest = 0.0f;
    for (const auto* draws : {&pass.opaque, &pass.transparent}) {
        for (const MeshDraw& draw : *draws) {
            const Vec3 low = draw.mesh->boundsMin();
            const Vec3 high = draw.mesh->boundsMax();
            for (int corner = 0; corner < 8; ++corner) {
                const Vec3 local{corner & 1 ? high.x : low.x, corner & 2 ? high.y : low.y,
                                 corner & 4 ? high.z : low.z};
                const Vec3 world(draw.model * Vec4(local, 1.0f));
                largest = std::max(largest, Shift(world, drawn, now, pass.targetSize));
            }
        }
    }
    for (const LineVertex& vertex : pass.lineVertices)
        largest = std::max(largest, Shift(vertex.position, drawn, now, pass.targetSize));
    return largest;
}

}  // namespace

bool RenderSystem::CamerasNearlyAsDrawn() const {
    if (drawnViewProjections_.size() != passCount_) return false;
    for (std::size_t i = 0; i < passCount_; ++i) {
        const CameraPass& pass = *passes_[i];
        const Mat4 now = pass.projection * pass.view;
        const Mat4& drawn = drawnViewProjections_[i];
        if (now != drawn && !(LargestShift(pass, drawn, now) < kShownTolerance)) return false;
    }
    return true;
}

std::uint64_t RenderSystem::ViewDigest() const {
    FrameHash hash;
    for (std::size_t i = 0; i < passCount_; ++i) {
        hash.Add(passes_[i]->view);
        hash.Add(passes_[i]->projection);
    }
    return hash.value();
}

// Everything a pass hands the device that can change what it draws, but for its camera's place.
std::uint64_t RenderSystem::SceneDigest(PixelSize screen) const {
    FrameHash hash;
    hash.Add(screen);
    for (std::size_t i = 0; i < passCount_; ++i) {
        const CameraPass& pass = *passes_[i];
        hash.Add(pass.target);
        hash.Add(pass.targetSize);
        hash.Add(pass.clearFlags);
        hash.Add(pass.clearColour);
        hash.Add(pass.invertCulling);
        hash.Add(pass.lighting.hasLight);
        hash.Add(pass.lighting.direction);
        hash.Add(pass.lighting.colour);
        hash.Add(pass.lighting.settings);
        AddDraws(hash, pass.opaque);
        AddDraws(hash, pass.transparent);
        // The ribbons turn to face the camera: what they are built from is what counts.
        hash.Add(pass.lineSourceDigest);
        for (const LineDraw& line : pass.lines) {
            AddMaterial(hash, *line.material);
            hash.Add(line.firstIndex);
            hash.Add(line.indexCount);
        }
        hash.Add(pass.blur.has_value());
        if (pass.blur) {
            hash.Add(pass.blur->downsample);
            hash.Add(pass.blur->blurSize);
            hash.Add(pass.blur->iterations);
        }
    }
    return hash.value();
}

void RenderSystem::RenderCamera(Camera& camera) {
    // A listener may render another camera from inside this one.
    if (visibleLists_.size() <= nesting_) visibleLists_.emplace_back();
    std::vector<MeshRenderer*>& visible = visibleLists_[nesting_];
    CollectVisible(camera, visible);
    ++nesting_;
    AnnounceToListeners(visible, camera);
    --nesting_;

    CameraPass& pass = NextPass();
    pass.view = camera.worldToCameraMatrix();
    pass.projection = camera.projectionMatrix();
    pass.eye = Vec3(glm::inverse(pass.view)[3]);
    pass.target = camera.targetTexture.get();
    pass.targetSize = {camera.pixelWidth(), camera.pixelHeight()};
    pass.clearFlags = camera.clearFlags;
    pass.clearColour = camera.backgroundColor;
    pass.invertCulling = invertCulling;
    pass.lighting = CurrentLighting();
    // Without a GPU the pass's draws would go nowhere; the listeners above have heard all the same.
    if (device_->draws()) {
        CollectMeshes(visible, pass);
        CollectLines(camera, pass);
    }
    pass.blur.reset();
    if (const BlurEffect* blur = camera.gameObject().GetComponent<BlurEffect>();
        blur && blur->isActiveAndEnabled()) {
        pass.blur =
            BlurSettings{blur->clampedDownsample(), blur->clampedBlurSize(), blur->clampedIterations()};
    }
    if (collecting_) return;
    device_->DrawCamera(pass);
    --passCount_;
}

void RenderSystem::CollectVisible(const Camera& camera, std::vector<MeshRenderer*>& visible) const {
    const Frustum frustum(camera.projectionMatrix() * camera.worldToCameraMatrix());
    visible.clear();
    for (MeshRenderer* renderer : renderers_) {
        if (renderer->mesh && renderer->sharedMaterial && InMask(camera.cullingMask, renderer->layer()) &&
            InView(frustum, *renderer)) {
            visible.push_back(renderer);
        }
    }
}

void RenderSystem::AnnounceToListeners(const std::vector<MeshRenderer*>& renderers, Camera& camera) {
    for (MeshRenderer* renderer : renderers) {
        // A listener may switch renderers off, which takes them out of the registry.
        if (std::find(renderers_.begin(), renderers_.end(), renderer) == renderers_.end()) continue;
        for (const auto& component : renderer->gameObject().components()) {
            auto* listener = dynamic_cast<WillRenderObjectListener*>(component.get());
            if (listener && component->isActiveAndEnabled()) listener->OnWillRenderObject(camera);
        }
    }
}

void RenderSystem::CollectMeshes(const std::vector<MeshRenderer*>& renderers, CameraPass& pass) {
    pass.opaque.clear();
    pass.transparent.clear();
    for (MeshRenderer* renderer : renderers) {
        if (std::find(renderers_.begin(), renderers_.end(), renderer) == renderers_.end()) continue;
        if (!renderer->mesh || !renderer->sharedMaterial) continue;
        const Mat4 model = renderer->transform().localToWorldMatrix();
        const Vec3 centre = (renderer->mesh->boundsMin() + renderer->mesh->boundsMax()) * 0.5f;
        const MeshDraw draw{renderer->mesh.get(), renderer->sharedMaterial.get(), model,
                            ViewDepth(pass.view, Vec3(model * Vec4(centre, 1.0f)))};
        (draw.material->transparent() ? pass.transparent : pass.opaque).push_back(draw);
    }
    // Opaque nearest first, so hidden pixels fail the depth test before they are shaded; transparent
    // farthest first, so they blend over what is behind them.
    StableSort(pass.opaque, drawScratch_,
               [](const MeshDraw& a, const MeshDraw& b) { return a.viewDepth < b.viewDepth; });
    StableSort(pass.transparent, drawScratch_,
               [](const MeshDraw& a, const MeshDraw& b) { return a.viewDepth > b.viewDepth; });
}

void RenderSystem::CollectLines(const Camera& camera, CameraPass& pass) {
    pass.lineVertices.clear();
    pass.lineIndices.clear();
    pass.lines.clear();
    // From the matrices, not the transform: a mirror camera or an explicit projection holds the truth.
    const Vec3 forward(glm::inverse(pass.view) * Vec4(0.0f, 0.0f, -1.0f, 0.0f));
    const bool orthographic = std::abs(pass.projection[2][3]) < 1e-6f;
    const LineViewer viewer{pass.eye, glm::normalize(forward), orthographic};
    FrameHash sources;
    for (const LineRenderer* line : lines_) {
        if (!InMask(camera.cullingMask, line->gameObject().layer) || line->positionCount() < 2) continue;
        line->WorldPoints(linePoints_);
        sources.AddAll(std::span<const Vec3>(linePoints_));
        sources.Add(line->style());
        const auto firstIndex = static_cast<std::uint32_t>(pass.lineIndices.size());
        AppendLineRibbon(linePoints_, line->style(), viewer, pass.lineVertices, pass.lineIndices);
        const Material* material =
            line->sharedMaterial ? line->sharedMaterial.get() : defaultLineMaterial_.get();
        pass.lines.push_back({material, firstIndex,
                              static_cast<std::uint32_t>(pass.lineIndices.size()) - firstIndex,
                              ViewDepth(pass.view, linePoints_.front())});
    }
    pass.lineSourceDigest = sources.value();
    StableSort(pass.lines, lineScratch_,
               [](const LineDraw& a, const LineDraw& b) { return a.viewDepth > b.viewDepth; });
}

Lighting RenderSystem::CurrentLighting() const {
    Lighting lighting;
    lighting.settings = settings;
    if (const Light* sun = light()) {
        lighting.hasLight = true;
        lighting.direction = sun->direction();
        lighting.colour = Vec4(Vec3(sun->color) * sun->intensity, 1.0f);
    }
    return lighting;
}

Camera* RenderSystem::mainCamera() const {
    for (Camera* camera : cameras_) {
        if (camera->gameObject().CompareTag("MainCamera")) return camera;
    }
    return nullptr;
}

void RenderSystem::Register(Camera& camera) { AddOnce(cameras_, camera); }
void RenderSystem::Unregister(Camera& camera) { RemoveFrom(cameras_, camera); }
void RenderSystem::Register(MeshRenderer& renderer) { AddOnce(renderers_, renderer); }
void RenderSystem::Unregister(MeshRenderer& renderer) { RemoveFrom(renderers_, renderer); }
void RenderSystem::Register(LineRenderer& line) { AddOnce(lines_, line); }
void RenderSystem::Unregister(LineRenderer& line) { RemoveFrom(lines_, line); }
void RenderSystem::Register(Light& light) { AddOnce(lights_, light); }
void RenderSystem::Unregister(Light& light) { RemoveFrom(lights_, light); }

}  // namespace engine
