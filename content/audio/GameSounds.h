#pragma once
// Every clip the game plays, synthesised when the table scene is built and handed to its
// ResourcesTavrin: the same sounds on every run, whatever the game's seed.
namespace game {
class ResourcesTavrin;
}

namespace content::audio {

void MakeGameSounds(game::ResourcesTavrin& resources);

}  // namespace content::audio
