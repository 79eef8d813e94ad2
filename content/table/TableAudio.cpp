// The holders of the game's sounds: "ResourcesObj" for the clip sets, the music channel on "MusicObj"
// and the cushion channel on "railHitAudioObj", which is moved to each cushion contact and so heard
// from there.
#include "content/audio/GameSounds.h"
#include "content/table/TableParts.h"
#include "engine/audio/AudioSource.h"
#include "game/presentation/ResourcesTavrin.h"

namespace content {

void AddTableAudio(engine::Scene& scene) {
    audio::MakeGameSounds(scene.CreateObject("ResourcesObj").AddComponent<game::ResourcesTavrin>());
    scene.CreateObject("MusicObj").AddComponent<engine::AudioSource>();
    auto& rail = scene.CreateObject("railHitAudioObj").AddComponent<engine::AudioSource>();
    rail.spatialBlend = 1.0f;
    // The cushion is heard at full level within a ball's length or so of the listener's table side.
    rail.minDistance = 10.0f;
    rail.maxDistance = 150.0f;
}

}  // namespace content
