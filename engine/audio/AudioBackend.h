#pragma once
// Where sounds actually go. The audio system works out each voice's volume and pan and hands the
// voices to one backend: SDL's audio device with our own mixing, or the null backend that only keeps
// a record. Backends know nothing of sources, listeners or positions.
#include <cstdint>

#include "engine/audio/AudioClip.h"

namespace engine {

// 0 is never a voice: a Start that could not play returns it.
using VoiceId = std::uint64_t;

struct VoiceMix {
    // Linear gain in [0, 1], everything included (source volume, one-shot scale, distance, master).
    float volume = 1.0f;
    // -1 full left, 0 centre, +1 full right.
    float pan = 0.0f;
    bool operator==(const VoiceMix&) const = default;
};

struct VoiceStart {
    AudioClipRef clip;
    VoiceMix mix;
    bool loop = false;
    // Only for the record: a one-shot plays like any other voice.
    bool oneShot = false;
};

class AudioBackend {
public:
    virtual ~AudioBackend() = default;

    // 0 when the voice could not start.
    virtual VoiceId Start(const VoiceStart& voice) = 0;
    virtual void SetMix(VoiceId voice, const VoiceMix& mix) = 0;
    virtual void Stop(VoiceId voice) = 0;
    // False once the clip has ended or the voice was stopped.
    virtual bool IsPlaying(VoiceId voice) const = 0;
    // Once a frame, after the mixes are set: lets go of what finished voices held.
    virtual void Update() {}
};

}  // namespace engine
