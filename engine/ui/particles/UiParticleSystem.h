#pragma once
// A simple particle effect drawn as part of the UI: particles are born, move under gravity and
// drag, turn and fade, all in the element's own space (they move with it). It runs in Update, on
// unscaled time unless told otherwise. Each effect draws from its own generator, seeded when it is
// made, so effects never disturb the game's seeded draws and the same seed gives the same show.
#include <cstdint>
#include <span>
#include <vector>

#include "engine/math/Random.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/particles/UiParticleSettings.h"

namespace engine {

struct UiParticle {
    Vec2 position{0.0f};
    Vec2 velocity{0.0f};
    float age = 0.0f;
    float lifetime = 1.0f;
    float size = 1.0f;
    float rotation = 0.0f;
    float spin = 0.0f;
    // Where in its twinkle or flutter the particle started, radians.
    float phase = 0.0f;
    Vec4 colour{1.0f};
};

class UiParticleSystem : public Graphic {
public:
    static constexpr std::uint64_t kDefaultSeed = 0x5eed;

    explicit UiParticleSystem(UiParticleSettings settings = UiParticleSettings::Sparkle(),
                              std::uint64_t seed = kDefaultSeed);

    UiParticleSettings settings;

    // Starts a cycle of emission from its beginning (its burst at once); living particles go on.
    void Play();
    // Stops emitting and clears every particle.
    void Stop();
    // From Play until the last cycle has ended and its last particle died, or Stop.
    bool isPlaying() const { return playing_; }
    std::span<const UiParticle> particles() const { return particles_; }

    // Moves the effect on by `seconds`: what Update does with the frame's time.
    void Simulate(float seconds);

    void OnEnable() override;
    void Update() override;
    void PopulateMesh(UiMesh& mesh, const UiDrawContext& context) const override;

private:
    void Emit(int count);
    UiParticle Born();
    void Age(float seconds);
    // Colour and size as the particle looks now, after its fade and twinkle.
    ScreenQuad QuadOf(const UiParticle& particle) const;

    Random random_;
    std::vector<UiParticle> particles_;
    bool playing_ = false;
    bool emitting_ = false;
    float cycleTime_ = 0.0f;
    // Particles owed by the rate but not yet born, a fraction of one at most.
    float owed_ = 0.0f;
};

}  // namespace engine
