/*
 * Fills the resource object with rendered clips: pitch variants for cue hits, ball clicks and
 * pocket drops, single clips for the cushion, the win and the button, then the music. One
 * generator is passed through the effects in turn, so adding, dropping or moving a call can change
 * the sounds made after it. The lists are appended to and not cleared first, so a second call on
 * the same object would add every variant again.
 */
#include "content/audio/GameSounds.h"

#include <string>

#include "content/audio/Effects.h"
#include "content/audio/Music.h"
#include "engine/audio/synth/Render.h"
#include "game/presentation/ResourcesTavrin.h"

namespace content::audio {
namespace {

// The sounds' own generator, apart from the game's, so that they never change with its seed.
constexpr std::uint64_t kSoundSeed = 2024;

// Names count from one: index 0 gives "cueballHit1".
std::string Numbered(const char* name, std::size_t index) { return name + std::to_string(index + 1); }

}  // namespace

void MakeGameSounds(game::ResourcesTavrin& resources) {
    using engine::synth::RenderClip;
    engine::Random random(kSoundSeed);
    constexpr float kCuePitches[] = {0.96f, 1.0f, 1.05f};
    for (float pitch : kCuePitches) {
        resources.cueballHitSounds.push_back(RenderClip(
            CueTipKnock(random, pitch), Numbered("cueballHit", resources.cueballHitSounds.size())));
    }
    constexpr float kBallPitches[] = {0.93f, 0.98f, 1.03f, 1.08f};
    for (float pitch : kBallPitches) {
        resources.ballsHitSound.push_back(
            RenderClip(BallClick(random, pitch), Numbered("ballsHit", resources.ballsHitSound.size())));
    }
    constexpr struct {
        int rattles;
        float pitch;
    } kDrops[] = {{3, 1.0f}, {2, 0.94f}, {4, 1.05f}};
    for (const auto& drop : kDrops) {
        resources.ballPocketSounds.push_back(
            RenderClip(PocketDrop(random, drop.rattles, drop.pitch),
                       Numbered("ballPocket", resources.ballPocketSounds.size())));
    }
    resources.railHitSoundClip = RenderClip(CushionThud(random), "railHit");
    resources.gameWinSound = RenderClip(WinFanfare(), "gameWin");
    resources.buttonClickSound = RenderClip(ButtonClick(random), "buttonClick");
    // The list is a temporary that lives as long as the loop, so each signal can be moved out.
    for (engine::synth::Signal& loop : MusicLoops()) {
        resources.musicsArray.push_back(
            RenderClip(std::move(loop), Numbered("music", resources.musicsArray.size())));
    }
}

}  // namespace content::audio
