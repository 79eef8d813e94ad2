// Music and sound effects: three channels (the controller's own for effects, the music, and the
// positional cushion channel), clips from ResourcesTavrin, and the settings soundEnabled and
// musicVolVal of the save record.
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/platform/Engine.h"
#include "engine/scene/Transform.h"
#include "game/core/MainScript.h"
#include "game/persistence/SaveSystem.h"
#include "game/presentation/ResourcesTavrin.h"
#include "game/presentation/Sounds.h"

namespace game {
namespace {

// Hands back the same set so that callers can index it at once; an empty one throws with its name
// in the message.
const std::vector<engine::AudioClipRef>& NonEmpty(const std::vector<engine::AudioClipRef>& clips,
                                                  std::string_view set) {
    if (clips.empty()) throw std::runtime_error("the clip set " + std::string(set) + " is empty");
    return clips;
}

}  // namespace

// The result refers into `clips`, so it lasts no longer than that set.
const engine::AudioClipRef& DrawClip(const std::vector<engine::AudioClipRef>& clips, std::string_view set) {
    const int count = static_cast<int>(NonEmpty(clips, set).size());
    return clips[static_cast<std::size_t>(engine::Rng().Range(0, count))];
}

// With three tracks and curMusicTrack 2, track 2 starts and the next index wraps to 0. While music
// plays or its volume is zero, nothing starts and the index stays.
PlaylistStep StepPlaylist(float musicVolVal, bool musicPlaying, int curMusicTrack, int trackCount) {
    if (musicVolVal <= 0.0f || musicPlaying) return {std::nullopt, curMusicTrack};
    const int next = curMusicTrack + 1;
    return {curMusicTrack, next > trackCount - 1 ? 0 : next};
}

void MainScript::PlaySoundFX(const engine::AudioClipRef& clip, float vol) {
    if (!SaveSystem::saveData.soundEnabled) return;
    thisAudioSource->volume = vol;
    thisAudioSource->PlayOneShot(clip);
}

// The clip is drawn before PlaySoundFX looks at soundEnabled, so the shared random generator moves
// on alike with sound on or off.
void MainScript::PlayBallHitSound(float vol) {
    PlaySoundFX(DrawClip(resourcesComp->ballsHitSound, "ballsHitSound"), vol);
}

void MainScript::PlayRailHitSound(const engine::Vec3& position, float vol) {
    // One cushion sound at a time: a thud that comes while another plays is dropped, so the
    // channel is not moved or made louder midway.
    if (!SaveSystem::saveData.soundEnabled || railHitAudioComponent->isPlaying()) return;
    railHitAudioTransform->SetPosition(position);
    railHitAudioComponent->volume = vol;
    railHitAudioComponent->PlayOneShot(resourcesComp->railHitSoundClip);
}

void MainScript::HolesSoundTriggerOnEnter() {
    PlaySoundFX(DrawClip(resourcesComp->ballPocketSounds, "ballPocketSounds"), 1.0f);
}

void MainScript::PlayGameWinSoundInvoke() { PlaySoundFX(resourcesComp->gameWinSound, 1.0f); }

// The multiplier scales the player's setting without changing it: 0.5 on a setting of 0.8 plays at
// 0.4.
void MainScript::SetMusicVol(float multiplier) {
    musicAudioSource->volume = SaveSystem::saveData.musicVolVal * multiplier;
}

void MainScript::MusicPlayerUpdate() {
    const std::vector<engine::AudioClipRef>& tracks = NonEmpty(resourcesComp->musicsArray, "musicsArray");
    const PlaylistStep step = StepPlaylist(SaveSystem::saveData.musicVolVal, musicAudioSource->isPlaying(),
                                           curMusicTrack, static_cast<int>(tracks.size()));
    // Stored before the early return, which is harmless: when nothing starts, step.next is the old
    // index. Otherwise it already names the track after the one started below.
    curMusicTrack = step.next;
    if (!step.start) return;
    musicAudioSource->clip = tracks[static_cast<std::size_t>(*step.start)];
    musicAudioSource->Play();
}

}  // namespace game
