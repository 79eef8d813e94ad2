#pragma once
// Long clips (music) played straight from their 16-bit samples into the mixer's output, a block at
// a time on the audio thread, so that no copy of a track in the device's format is ever made: a
// minute of stereo sound at 44.1 kHz would be 10 MB. The audio thread and the frame loop share the
// voices under one lock, held only while a block is mixed or a voice changes.
#include <cstddef>
#include <cstdint>
#include <mutex>
#include <unordered_map>

#include "engine/audio/AudioBackend.h"

namespace engine {

// The device's sample formats that streams mix into.
enum class StreamFormat { S16, F32 };

class StreamedVoices {
public:
    StreamedVoices(StreamFormat format, int speakers);

    void Start(VoiceId id, AudioClipRef clip, const VoiceMix& mix, bool loop);
    // False for a voice that is not streamed here.
    bool SetMix(VoiceId id, const VoiceMix& mix);
    bool Stop(VoiceId id);
    bool Has(VoiceId id) const;
    bool IsPlaying(VoiceId id) const;
    // Lets go of the clips of voices that have ended.
    void DropFinished();

    // Adds the voices' next `bytes` of sound to `out`, which holds the device's format; on the
    // audio thread.
    void MixInto(std::uint8_t* out, std::size_t bytes);

private:
    struct Voice {
        AudioClipRef clip;
        std::size_t frame = 0;
        bool loop = false;
        bool finished = false;
        // The gain of a mono device, and of a stereo device's left and right speakers.
        float volume = 1.0f;
        float left = 1.0f;
        float right = 1.0f;
    };
    static void SetGains(Voice& voice, const VoiceMix& mix);
    template <typename Sample>
    void MixVoice(Voice& voice, Sample* out, std::size_t frames) const;

    StreamFormat format_;
    int speakers_;
    mutable std::mutex lock_;
    std::unordered_map<VoiceId, Voice> voices_;
};

}  // namespace engine
