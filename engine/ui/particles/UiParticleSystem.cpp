/*
 * Simulates an effect's particles and draws each as a quad. Play opens a cycle with its burst;
 * Update then feeds each frame's time to Simulate, which ages the living, emits what the rate has
 * earned and restarts or ends the cycle. When emission ends, playing_ stays set until the last
 * particle dies, so those already born live out their time. PopulateMesh only reads the particles,
 * working out their look from their age.
 */
#include "engine/ui/particles/UiParticleSystem.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/constants.hpp>

#include "engine/platform/Engine.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/sprites/SpriteLibrary.h"

namespace engine {

namespace {

// Radians a second of a star's twinkle and of a paper's turning over.
constexpr float kTwinkleRate = 28.0f;
constexpr float kFlutterRate = 7.0f;
// A paper piece is this much as high as it is wide.
constexpr float kPaperAspect = 0.6f;

// How a particle appears at one moment: a factor for its colour's alpha, and its width and height.
struct Look {
    float alpha;
    Vec2 size;
};

Look StarLook(const UiParticle& p, float life) {
    const float twinkle = 0.5f + 0.5f * std::sin(p.phase + p.age * kTwinkleRate);
    // Fades in over the first tenth of its life and out over the last four tenths.
    const float fade = std::min(1.0f, life / 0.1f) * (1.0f - glm::smoothstep(0.6f, 1.0f, life));
    // Halfway through life at full twinkle, this is 0.8 of the particle's size.
    const float size = p.size * (1.0f - 0.4f * life) * (0.75f + 0.25f * twinkle);
    return {fade * (0.6f + 0.4f * twinkle), Vec2(size)};
}

Look PaperLook(const UiParticle& p, float life) {
    // The width follows the cosine like a card turning about its upright axis; the floor of 0.1
    // below keeps a piece seen edge-on from vanishing.
    const float turn = std::abs(std::cos(p.phase + p.age * kFlutterRate));
    return {1.0f - glm::smoothstep(0.8f, 1.0f, life),
            Vec2(p.size * std::max(turn, 0.1f), p.size * kPaperAspect)};
}

}  // namespace

UiParticleSystem::UiParticleSystem(UiParticleSettings settings, std::uint64_t seed)
    : settings(std::move(settings)), random_(seed) {
    // Effects decorate; a touch goes through them to what is below.
    raycastTarget = false;
}

// Particles still alive are kept, so playing again adds a new burst to them, within maxParticles.
void UiParticleSystem::Play() {
    playing_ = true;
    emitting_ = true;
    cycleTime_ = 0.0f;
    owed_ = 0.0f;
    Emit(settings.burst);
}

// Removes the living particles at once, with no fading out.
void UiParticleSystem::Stop() {
    playing_ = false;
    emitting_ = false;
    particles_.clear();
}

void UiParticleSystem::OnEnable() {
    if (settings.playOnEnable) Play();
}

void UiParticleSystem::Update() {
    const Time& time = GetTime();
    Simulate(settings.useUnscaledTime ? time.unscaledDeltaTime : time.deltaTime);
}

void UiParticleSystem::Simulate(float seconds) {
    if (!playing_ || seconds <= 0.0f) return;
    // Ageing comes first so that the dead free their room before new ones are born, and newborns
    // are not moved by time that passed before their birth.
    Age(seconds);
    if (emitting_) {
        const float cycle = std::max(settings.duration, 1e-3f);
        // A single cycle earns particles only for the time left in it: with 0.1 s left at a rate
        // of 24, a step of 0.5 s adds 2.4, not 12.
        const float emittingFor = std::min(seconds, std::max(cycle - cycleTime_, 0.0f));
        owed_ += settings.rate * (settings.loop ? seconds : emittingFor);
        const int due = static_cast<int>(owed_);
        // The fraction is carried over, or low rates would emit nothing: at 0.4 a step, the third
        // step owes 1.2, emits one and keeps 0.2.
        owed_ -= static_cast<float>(due);
        Emit(due);
        cycleTime_ += seconds;
        // A long step may cross several cycles, each giving its burst: from 0, a step of 0.7 s
        // over cycles of 0.3 s gives two bursts and leaves 0.1 s.
        while (cycleTime_ >= cycle && emitting_) {
            if (settings.loop) {
                cycleTime_ -= cycle;
                Emit(settings.burst);
            } else {
                emitting_ = false;
            }
        }
    }
    if (!emitting_ && particles_.empty()) playing_ = false;
}

void UiParticleSystem::Age(float seconds) {
    std::erase_if(particles_, [&](UiParticle& p) {
        p.age += seconds;
        if (p.age >= p.lifetime) return true;
        p.velocity += settings.gravity * seconds;
        // The exponential stays positive however long the step, so drag slows a particle without
        // ever turning it back.
        p.velocity *= std::exp(-settings.drag * seconds);
        p.position += p.velocity * seconds;
        p.rotation += p.spin * seconds;
        return false;
    });
}

void UiParticleSystem::Emit(int count) {
    // Held at 0 in case maxParticles was lowered below the number alive. Particles that find no
    // room are dropped, not owed for later.
    const int room = std::max(settings.maxParticles - static_cast<int>(particles_.size()), 0);
    for (int i = 0; i < std::min(count, room); ++i) particles_.push_back(Born());
}

UiParticle UiParticleSystem::Born() {
    UiParticle p;
    if (settings.emitFromRect) {
        const Rect rect = rectTransform().rect();
        p.position = rect.min + rect.size() * Vec2(random_.Value(), random_.Value());
    } else {
        const float angle = random_.Range(0.0f, 360.0f);
        // The square root spreads births evenly over the disc; a plain even draw would crowd them
        // at the centre, with half of them in the inner quarter of the area.
        const float distance = settings.emitRadius * std::sqrt(random_.Value());
        p.position = distance * Vec2(std::cos(glm::radians(angle)), std::sin(glm::radians(angle)));
    }
    const float heading = glm::radians(settings.direction + random_.Range(-settings.spread, settings.spread));
    p.velocity =
        random_.Range(settings.speedMin, settings.speedMax) * Vec2(std::cos(heading), std::sin(heading));
    // QuadOf divides by the lifetime, so it must not be 0.
    p.lifetime = std::max(random_.Range(settings.lifetimeMin, settings.lifetimeMax), 1e-3f);
    p.size = random_.Range(settings.sizeMin, settings.sizeMax);
    p.rotation = random_.Range(0.0f, 360.0f);
    p.spin = random_.Range(settings.spinMin, settings.spinMax);
    // A phase of its own keeps particles of one burst from twinkling or fluttering in step.
    p.phase = random_.Range(0.0f, glm::two_pi<float>());
    p.colour = settings.startColor;
    if (!settings.palette.empty())
        p.colour *= settings.palette[static_cast<std::size_t>(
            random_.Range(0, static_cast<int>(settings.palette.size())))];
    return p;
}

ScreenQuad UiParticleSystem::QuadOf(const UiParticle& p) const {
    // Stays below 1, since Age removes a particle once its age reaches its lifetime.
    const float life = p.age / p.lifetime;
    const Look look = settings.look == ParticleLook::Star ? StarLook(p, life) : PaperLook(p, life);
    const float radians = glm::radians(p.rotation);
    // Half the width and half the height as vectors at right angles. A 10 by 6 piece turned 90°
    // has across (0, 5) and up (-3, 0).
    const Vec2 across = 0.5f * look.size.x * Vec2(std::cos(radians), std::sin(radians));
    const Vec2 up = 0.5f * look.size.y * Vec2(-std::sin(radians), std::cos(radians));
    ScreenQuad quad;
    quad.corners = {p.position - across - up, p.position + across - up, p.position + across + up,
                    p.position - across + up};
    // The graphic's own colour is applied here, at drawing, so changing it also affects particles
    // already born.
    quad.colour = p.colour * color * Vec4(1.0f, 1.0f, 1.0f, look.alpha);
    return quad;
}

void UiParticleSystem::PopulateMesh(UiMesh& mesh, const UiDrawContext&) const {
    const Sprite* star =
        settings.look == ParticleLook::Star ? &SpriteLibrary::Get().IconSprite(Icon::Star) : nullptr;
    for (const UiParticle& p : particles_) {
        ScreenQuad quad = QuadOf(p);
        // The uv corners follow the order of QuadOf's corners: bottom left, bottom right, top
        // right, top left. Paper has no texture and leaves them as they are.
        if (star)
            quad.uvs = {star->uv.min, Vec2(star->uv.max.x, star->uv.min.y), star->uv.max,
                        Vec2(star->uv.min.x, star->uv.max.y)};
        mesh.Add(star ? star->texture.get() : nullptr, quad);
    }
}

}  // namespace engine
