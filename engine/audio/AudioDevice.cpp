/*
 * Turns a failed SDL open into a warning that carries the reason written to the error string, so
 * both paths hand back a non-null backend.
 */
#include "engine/audio/AudioDevice.h"

#include <string>

#include "engine/audio/NullAudioBackend.h"
#include "engine/audio/SdlAudioBackend.h"
#include "engine/core/Log.h"

namespace engine {

std::unique_ptr<AudioBackend> OpenAudioDevice(const Clock& clock) {
    std::string error;
    if (std::unique_ptr<SdlAudioBackend> device = SdlAudioBackend::Open(error)) return device;
    LogWarning("Audio: " + error + "; the game goes on without sound");
    return std::make_unique<NullAudioBackend>(clock);
}

}  // namespace engine
