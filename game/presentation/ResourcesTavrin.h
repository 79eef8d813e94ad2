#pragma once
// The holder of the game's sounds and textures, on the table scene's "ResourcesObj": the controller
// finds it once at start-up and the audio and table-look code take their clips and pictures from it.
#include "engine/scene/Component.h"

namespace game {

class ResourcesTavrin : public engine::Component {};

}  // namespace game
