#pragma once
// The backend of headless runs and of a machine without a sound device: nothing is heard, but every
// voice is recorded (clip, mix, loop, one-shot, when) and ends when its clip would have, by the
// frame clock's unscaled time, so playing flags behave as they do with sound.
#include <optional>
#include <vector>

#include "engine/audio/AudioBackend.h"

namespace engine {

class Clock;

struct PlayedSound {
    VoiceId voice = 0;
    AudioClipRef clip;
    // The mix it started with; CurrentMix follows later changes.
    VoiceMix mix;
    bool loop = false;
    bool oneShot = false;
    // Unscaled seconds of the frame clock.
    double startTime = 0.0;
};

class NullAudioBackend final : public AudioBackend {
public:
    explicit NullAudioBackend(const Clock& clock) : clock_(clock) {}

    VoiceId Start(const VoiceStart& voice) override;
    void SetMix(VoiceId voice, const VoiceMix& mix) override;
    void Stop(VoiceId voice) override;
    bool IsPlaying(VoiceId voice) const override;

    // Every voice started, in order.
    const std::vector<PlayedSound>& played() const { return played_; }
    // The mix a voice has now; nullopt for a voice never started.
    std::optional<VoiceMix> CurrentMix(VoiceId voice) const;

private:
    struct Voice {
        VoiceMix mix;
        // When it ends, or stopped; unscaled seconds.
        double endTime = 0.0;
    };

    double Now() const;
    const Voice* Find(VoiceId voice) const;

    const Clock& clock_;
    std::vector<PlayedSound> played_;
    // Indexed by voice id - 1, so every voice started stays answerable.
    std::vector<Voice> voices_;
};

}  // namespace engine
