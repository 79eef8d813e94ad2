#pragma once
// Every voice, a click or a track, played straight from its clip's 16-bit samples into the device's
// buffer, a block at a time on the audio thread, so that no copy of a clip in the device's format is
// ever made: a minute of stereo sound at 44.1 kHz would be 10 MB, and an effect twice its mono
// samples on a stereo device. Clips come at the device's rate. The audio thread and the frame loop
// share the voices under one lock, held only while a block is mixed or a voice changes.
#include <cstddef>
#include <cstdint>
#include <mutex>
#include <unordered_map>

#include "engine/audio/AudioBackend.h"

namespace engine {

// The device's sample formats that voices mix into.
enum class StreamFormat { S16, F32 };

class StreamedVoices {
public:
    StreamedVoices(StreamFormat format, int speakers);

    void Start(VoiceId id, AudioClipRef clip, const VoiceMix& mix, bool loop);
    // False for a voice that is not here.
    bool SetMix(VoiceId id, const VoiceMix& mix);
    bool Stop(VoiceId id);
    bool Has(VoiceId id) const;
    bool IsPlaying(VoiceId id) const;
    // Voices held, ended ones not yet dropped included.
    std::size_t Count() const;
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
    template <typename Sample>
    void MixRun(const Voice& voice, Sample* out, std::size_t frames) const;

    StreamFormat format_;
    int speakers_;
    mutable std::mutex lock_;
    std::unordered_map<VoiceId, Voice> voices_;
};

}  // namespace engine
