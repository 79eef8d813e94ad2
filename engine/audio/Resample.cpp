#include "engine/audio/Resample.h"

#include <SDL.h>

#include <climits>
#include <cstring>
#include <vector>

#include "engine/core/Log.h"

namespace engine {
namespace {

AudioClipRef Failed(const AudioClip& clip, const std::string& why) {
    LogError("Audio: cannot convert clip '" + clip.name() + "': " + why);
    return nullptr;
}

}  // namespace

// The whole clip in one call: SDL's audio stream, fed and then flushed, drops the last block's worth
// of what its resampler holds back (23 ms of a 22.05 kHz clip made 44.1 kHz).
AudioClipRef Resampled(const AudioClip& clip, int frequency) {
    const auto channels = static_cast<Uint8>(clip.channels());
    SDL_AudioCVT convert;
    if (SDL_BuildAudioCVT(&convert, AUDIO_S16SYS, channels, clip.frequency(), AUDIO_S16SYS, channels,
                          frequency) < 0) {
        return Failed(clip, SDL_GetError());
    }
    const std::size_t bytes = clip.pcm().size() * sizeof(std::int16_t);
    if (bytes > static_cast<std::size_t>(INT_MAX / convert.len_mult)) return Failed(clip, "it is too long");
    // Converted in place, in a buffer large enough for every step of the conversion.
    std::vector<std::int16_t> samples(clip.pcm().size() * static_cast<std::size_t>(convert.len_mult));
    std::memcpy(samples.data(), clip.pcm().data(), bytes);
    convert.buf = reinterpret_cast<Uint8*>(samples.data());
    convert.len = static_cast<int>(bytes);
    if (SDL_ConvertAudio(&convert) != 0) return Failed(clip, SDL_GetError());
    samples.resize(static_cast<std::size_t>(convert.len_cvt) / sizeof(std::int16_t));
    return AudioClip::FromPcm16(clip.name(), samples, clip.channels(), frequency);
}

}  // namespace engine
