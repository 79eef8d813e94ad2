#pragma once
// Sound on a real device through SDL2_mixer. Each voice gets a mixer channel of its own (more are
// allocated as overlapping one-shots need them, up to 256); its volume goes to Mix_Volume and its
// pan to Mix_SetPanning. Short clips are converted to the device's format when they first play (a
// plain copy when they come at the device's rate, SDL_AudioStream otherwise) and stay converted
// while the clip lives. Long ones (music) at the device's rate are streamed from the clip through
// the mixer's music hook, with no copy; at another rate they are converted per play and let go
// when they end. Only one can be open at a time: the mixer's device is global.
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/StreamedVoices.h"

namespace engine {

class SdlMixerBackend final : public AudioBackend {
public:
    // nullptr, with `error` saying why, when no audio device can be opened.
    static std::unique_ptr<SdlMixerBackend> Open(std::string& error);
    ~SdlMixerBackend() override;
    SdlMixerBackend(const SdlMixerBackend&) = delete;
    SdlMixerBackend& operator=(const SdlMixerBackend&) = delete;

    VoiceId Start(const VoiceStart& voice) override;
    void SetMix(VoiceId voice, const VoiceMix& mix) override;
    void Stop(VoiceId voice) override;
    bool IsPlaying(VoiceId voice) const override;
    void Update() override;

    int deviceFrequency() const { return frequency_; }
    int deviceChannels() const { return speakers_; }
    // Mixer channels allocated so far.
    int mixerChannels() const { return static_cast<int>(channelVoices_.size()); }

private:
    // A clip in the device's format, with the Mix_Chunk that points into it.
    struct Converted;
    struct Voice {
        int channel = -1;
        std::shared_ptr<Converted> sound;
        VoiceMix mix;
    };
    struct CacheEntry {
        std::weak_ptr<const AudioClip> clip;
        std::shared_ptr<Converted> sound;
    };

    SdlMixerBackend(int frequency, unsigned short format, int speakers);
    std::shared_ptr<Converted> SoundFor(const AudioClipRef& clip);
    bool Streams(const AudioClip& clip) const;
    std::shared_ptr<Converted> Convert(const AudioClip& clip) const;
    // A channel with nothing playing, growing the pool if every one is busy; -1 when none is left.
    int FreeChannel();
    const Voice* Find(VoiceId voice) const;
    void Release(VoiceId voice);

    int frequency_;
    unsigned short format_;
    int speakers_;
    // None when the device's format is one that streams do not mix into.
    std::unique_ptr<StreamedVoices> streams_;
    VoiceId nextVoice_ = 1;
    std::unordered_map<VoiceId, Voice> voices_;
    // The voice each mixer channel was last given; 0 for none.
    std::vector<VoiceId> channelVoices_;
    std::unordered_map<const AudioClip*, CacheEntry> cache_;
};

}  // namespace engine
