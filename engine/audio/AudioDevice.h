#pragma once
// The backend a windowed run plays through: the sound device when one opens, else silence with a
// logged line, so that a machine without sound still runs the game.
#include <memory>

#include "engine/audio/AudioBackend.h"

namespace engine {

class Clock;

// SDL's audio device; the null backend on `clock` when no device can be opened.
std::unique_ptr<AudioBackend> OpenAudioDevice(const Clock& clock);

}  // namespace engine
