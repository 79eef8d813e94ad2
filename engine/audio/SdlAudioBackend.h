#pragma once
// Sound on a real device through SDL's own audio: one callback on SDL's audio thread clears each
// block and mixes every voice into it, from the clips' own samples (see StreamedVoices). The device
// runs at 44.1 kHz whatever the hardware's rate, SDL resampling to it, so every clip made here plays
// as it is; a clip at another rate is converted once and the copy kept while the clip lives. Up to
// 256 voices sound at once. Only one can be open at a time: SDL's audio system is global.
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/StreamedVoices.h"

namespace engine {

class SdlAudioBackend final : public AudioBackend {
public:
    // nullptr, with `error` saying why, when no audio device can be opened.
    static std::unique_ptr<SdlAudioBackend> Open(std::string& error);
    ~SdlAudioBackend() override;
    SdlAudioBackend(const SdlAudioBackend&) = delete;
    SdlAudioBackend& operator=(const SdlAudioBackend&) = delete;

    VoiceId Start(const VoiceStart& voice) override;
    void SetMix(VoiceId voice, const VoiceMix& mix) override;
    void Stop(VoiceId voice) override;
    bool IsPlaying(VoiceId voice) const override;
    void Update() override;

    int deviceFrequency() const { return frequency_; }
    int deviceChannels() const { return speakers_; }

private:
    struct CacheEntry {
        std::weak_ptr<const AudioClip> clip;
        AudioClipRef converted;
    };

    SdlAudioBackend() = default;
    bool OpenDevice(std::string& error);
    static void Fill(void* self, std::uint8_t* out, int bytes);
    // The clip itself at the device's rate, else its converted copy; nullptr when it cannot convert.
    AudioClipRef AtDeviceRate(const AudioClipRef& clip);

    // 0 until open.
    std::uint32_t device_ = 0;
    int frequency_ = 0;
    int speakers_ = 0;
    std::uint8_t silence_ = 0;
    // Made once the device's format is known, before the device is unpaused.
    std::unique_ptr<StreamedVoices> streams_;
    VoiceId nextVoice_ = 1;
    std::unordered_map<const AudioClip*, CacheEntry> cache_;
};

}  // namespace engine
