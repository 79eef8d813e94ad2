// The UI particle effect: bursts that end, loops that go on, the start colour reaching what is
// drawn, its own generator (same seed, same show; the game's draws untouched) and unscaled time.
#include <gtest/gtest.h>

#include "engine/math/Random.h"
#include "engine/ui/particles/UiParticleSystem.h"
#include "tests/engine/ui/UiFixture.h"

namespace {

using engine::UiMesh;
using engine::UiParticleSettings;
using engine::UiParticleSystem;

// 1/60 s steps, as the frame loop gives them.
void Simulate(UiParticleSystem& effect, float seconds) {
    // Time moves only in whole steps, so a run rounds up: 0.04 s would take three steps and
    // advance 0.05 s. Checks on ages and counts therefore leave some slack.
    for (float t = 0.0f; t < seconds; t += 1.0f / 60.0f) effect.Simulate(1.0f / 60.0f);
}

UiMesh Mesh(const UiParticleSystem& effect) {
    UiMesh mesh;
    // Asks the effect for its quads directly, with no frame run, so looking at the mesh does not
    // age the particles.
    effect.PopulateMesh(mesh, {1.0f, effect.rectTransform().rect()});
    return mesh;
}

class UiParticleSystemTest : public ui_test::UiFixture {
protected:
    UiParticleSystem& Add(UiParticleSettings settings, std::uint64_t seed = UiParticleSystem::kDefaultSeed) {
        // Set before the component is made, so that nothing is emitted until a test calls Play and
        // the particles seen then are newly born.
        settings.playOnEnable = false;
        engine::RectTransform& rect = Element(canvasObject, "effect" + std::to_string(++count_));
        rect.sizeDelta = {400, 100};
        return rect.gameObject().AddComponent<UiParticleSystem>(std::move(settings), seed);
    }

private:
    int count_ = 0;
};

TEST_F(UiParticleSystemTest, ABurstEmitsAgesAndEnds) {
    for (const UiParticleSettings& preset : {UiParticleSettings::Sparkle(), UiParticleSettings::Confetti()}) {
        UiParticleSystem& effect = Add(preset);
        EXPECT_FALSE(effect.isPlaying());
        effect.Play();
        EXPECT_TRUE(effect.isPlaying());
        // Play emits the whole burst itself; no step has run yet.
        ASSERT_EQ(effect.particles().size(), static_cast<std::size_t>(preset.burst));
        // A copy, because the simulation goes on to change the particle it was read from.
        const engine::Vec2 bornAt = effect.particles()[0].position;
        Simulate(effect, 0.1f);
        EXPECT_GT(effect.particles()[0].age, 0.09f);
        EXPECT_NE(effect.particles()[0].position, bornAt) << "particles move";
        EXPECT_EQ(Mesh(effect).entries().size(), effect.particles().size());
        // A particle born at the very end of the emission can live lifetimeMax more, so the sum of
        // the two bounds the show; the extra 0.1 s absorbs the rounding of steps.
        Simulate(effect, preset.duration + preset.lifetimeMax + 0.1f);
        EXPECT_TRUE(effect.particles().empty());
        EXPECT_FALSE(effect.isPlaying());
        EXPECT_TRUE(Mesh(effect).entries().empty());
    }
}

TEST_F(UiParticleSystemTest, ConfettiFallsAndSparklesSpreadFromThePivot) {
    UiParticleSystem& confetti = Add(UiParticleSettings::Confetti());
    confetti.Play();
    // Read before any step, so these are the positions and velocities at birth.
    for (const engine::UiParticle& p : confetti.particles()) {
        EXPECT_TRUE(confetti.rectTransform().rect().Contains(p.position)) << "born in the rectangle";
        EXPECT_GT(p.velocity.y, 0.0f) << "thrown up";
    }
    Simulate(confetti, 2.0f);
    int old = 0;
    for (const engine::UiParticle& p : confetti.particles()) {
        // Pieces born late in the emission may still be rising, so only those a second old or more
        // are judged.
        if (p.age < 1.0f) continue;
        ++old;
        EXPECT_LT(p.velocity.y, 0.0f) << "then falling";
    }
    // Without this count the loop above would also pass with no old particle at all. It also
    // requires the opening burst to be still alive after 2 s.
    EXPECT_GE(old, confetti.settings.burst);

    UiParticleSystem& sparkle = Add(UiParticleSettings::Sparkle());
    sparkle.Play();
    // Positions are relative to the pivot, so their length is the distance from it; the small
    // margin allows for float rounding.
    for (const engine::UiParticle& p : sparkle.particles())
        EXPECT_LE(glm::length(p.position), sparkle.settings.emitRadius + 1e-4f);
}

TEST_F(UiParticleSystemTest, ALoopKeepsEmittingUntilStoppedAndStopClears) {
    UiParticleSettings settings = UiParticleSettings::Sparkle();
    settings.loop = true;
    settings.burst = 2;
    settings.rate = 30.0f;
    UiParticleSystem& effect = Add(settings);
    effect.Play();
    // Many times the longest life, so the number alive has settled, and an effect that did not
    // loop would have ended.
    Simulate(effect, 5.0f);
    EXPECT_TRUE(effect.isPlaying());
    // Born at 30 a second plus a burst each 0.3 s cycle, living 0.35 to 0.7 s.
    EXPECT_GT(effect.particles().size(), 10u);
    // The stream keeps 30 × 0.35 to 30 × 0.7 alive, about 10 to 21, and two more each 0.3 s add
    // about 2 to 5. The expected count is thus roughly 13 to 26, well inside both bounds.
    EXPECT_LT(effect.particles().size(), 40u);

    effect.Stop();
    EXPECT_FALSE(effect.isPlaying());
    EXPECT_TRUE(effect.particles().empty());
    // Steps after Stop must not start a new cycle, even though the loop setting is still on.
    Simulate(effect, 1.0f);
    EXPECT_TRUE(effect.particles().empty()) << "stopped stays stopped";
}

TEST_F(UiParticleSystemTest, TheStartColoursAlphaReachesTheQuadsOfParticlesBornAfter) {
    UiParticleSettings settings = UiParticleSettings::Sparkle();
    settings.startColor = {1.0f, 1.0f, 1.0f, 0.0f};
    UiParticleSystem& effect = Add(settings);
    effect.Play();
    Simulate(effect, 0.05f);
    // Held in a local so that the mesh outlives the loop over its entries.
    const UiMesh unseen = Mesh(effect);
    for (const UiMesh::Entry& entry : unseen.entries()) EXPECT_EQ(entry.quad.colour.a, 0.0f);

    effect.Stop();
    // The start colour is taken at birth, so the effect is stopped to clear the transparent
    // particles and played again to bear new ones.
    effect.settings.startColor.a = 0.5f;
    effect.Play();
    Simulate(effect, 0.05f);
    const UiMesh mesh = Mesh(effect);
    ASSERT_FALSE(mesh.entries().empty());
    for (const UiMesh::Entry& entry : mesh.entries()) {
        // A particle's alpha may vary over its life, so the quad is held to a range under the
        // start value of 0.5 and not to 0.5 itself.
        EXPECT_GT(entry.quad.colour.a, 0.1f);
        EXPECT_LE(entry.quad.colour.a, 0.5f);
        EXPECT_NE(entry.texture, nullptr) << "stars come from the atlas";
    }
}

TEST_F(UiParticleSystemTest, TheSameSeedGivesTheSameParticlesAndTheGamesGeneratorIsUntouched) {
    // A twin of the game's generator from the same seed. If the effects drew even one number from
    // the game's, the two would be out of step at the final comparison.
    engine::Random expected(loop.engine.random.seed());
    UiParticleSystem& first = Add(UiParticleSettings::Confetti(), 7);
    UiParticleSystem& second = Add(UiParticleSettings::Confetti(), 7);
    UiParticleSystem& other = Add(UiParticleSettings::Confetti(), 8);
    // Each effect runs to its end before the next begins, so the two with seed 7 can agree only if
    // they share no generator.
    for (UiParticleSystem* effect : {&first, &second, &other}) {
        effect->Play();
        Simulate(*effect, 1.0f);
    }
    // Stops the test here on a mismatch, since the loop below uses the first effect's count to
    // index the second.
    ASSERT_EQ(first.particles().size(), second.particles().size());
    bool differs = false;
    for (std::size_t i = 0; i < first.particles().size(); ++i) {
        EXPECT_EQ(first.particles()[i].position, second.particles()[i].position);
        EXPECT_EQ(first.particles()[i].colour, second.particles()[i].colour);
        // One differing position is enough; single particles may coincide.
        differs = differs || first.particles()[i].position != other.particles()[i].position;
    }
    EXPECT_TRUE(differs) << "another seed, another show";
    EXPECT_EQ(loop.engine.random.Value(), expected.Value())
        << "the game's next draw is what it would have been";
}

TEST_F(UiParticleSystemTest, RunsOnUnscaledTimeWhileTheGameIsPaused) {
    UiParticleSettings settings = UiParticleSettings::Sparkle();
    settings.playOnEnable = true;
    engine::RectTransform& rect = Element(canvasObject, "paused effect");
    // Made without Add, which would switch playOnEnable off.
    auto& effect = rect.gameObject().AddComponent<UiParticleSystem>(settings);
    loop.engine.clock.SetTimeScale(0.0f);
    // Six frames of 1/60 s are 0.1 s of unscaled time, comfortably past the age of 0.05 s checked
    // below.
    loop.RunFrames(6);
    ASSERT_TRUE(effect.isPlaying()) << "played as it was enabled";
    ASSERT_FALSE(effect.particles().empty());
    EXPECT_GT(effect.particles()[0].age, 0.05f);

    effect.settings.useUnscaledTime = false;
    const float age = effect.particles()[0].age;
    loop.RunFrames(3);
    // Exact equality holds because at time scale 0 the game time added is zero.
    EXPECT_EQ(effect.particles()[0].age, age) << "on game time it waits";
}

}  // namespace
