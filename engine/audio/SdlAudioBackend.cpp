#include "engine/audio/SdlAudioBackend.h"

#include <SDL.h>

#include <cstring>
#include <optional>

#include "engine/audio/Resample.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

constexpr int kFrequency = 44100;
// About 23 ms at 44.1 kHz: short enough that a click lands with its contact.
constexpr int kBufferFrames = 1024;
// Beyond this many overlapping voices a new one is dropped rather than the mix drowned.
constexpr std::size_t kMaxVoices = 256;

// The sample format voices mix into, if the device has one of them.
std::optional<StreamFormat> MixFormat(const SDL_AudioSpec& device) {
    if (device.channels < 1 || device.channels > 2) return std::nullopt;
    if (device.format == AUDIO_S16SYS) return StreamFormat::S16;
    if (device.format == AUDIO_F32SYS) return StreamFormat::F32;
    return std::nullopt;
}

}  // namespace

std::unique_ptr<SdlAudioBackend> SdlAudioBackend::Open(std::string& error) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        error = std::string("cannot start the audio system: ") + SDL_GetError();
        return nullptr;
    }
    std::unique_ptr<SdlAudioBackend> backend(new SdlAudioBackend);
    // On failure the audio system is left started: stopping it waits out ALSA's device watcher,
    // which sleeps 100 ms at a time, and here that would hold back the first frame.
    if (!backend->OpenDevice(error)) return nullptr;
    LogInfo("Audio: " + std::string(SDL_GetCurrentAudioDriver()) + " device at " +
            std::to_string(backend->frequency_) + " Hz, " + std::to_string(backend->speakers_) + " channels");
    SDL_PauseAudioDevice(backend->device_, 0);
    return backend;
}

// The hardware's own format and speakers when voices mix into them, saving SDL a conversion of
// every block; its own rate never, so that SDL resamples and every voice mixes at 44.1 kHz.
bool SdlAudioBackend::OpenDevice(std::string& error) {
    SDL_AudioSpec wanted{};
    wanted.freq = kFrequency;
    wanted.format = AUDIO_S16SYS;
    wanted.channels = 2;
    wanted.samples = kBufferFrames;
    wanted.callback = Fill;
    wanted.userdata = this;
    SDL_AudioSpec got{};
    device_ = SDL_OpenAudioDevice(nullptr, 0, &wanted, &got,
                                  SDL_AUDIO_ALLOW_FORMAT_CHANGE | SDL_AUDIO_ALLOW_CHANNELS_CHANGE);
    if (device_ != 0 && !MixFormat(got)) {
        // Surround speakers or a format voices do not mix into: SDL converts from what was asked.
        SDL_CloseAudioDevice(device_);
        device_ = SDL_OpenAudioDevice(nullptr, 0, &wanted, &got, 0);
    }
    if (device_ == 0) {
        error = std::string("cannot open an audio device: ") + SDL_GetError();
        return false;
    }
    frequency_ = got.freq;
    speakers_ = got.channels;
    silence_ = got.silence;
    streams_ = std::make_unique<StreamedVoices>(*MixFormat(got), speakers_);
    return true;
}

SdlAudioBackend::~SdlAudioBackend() {
    if (device_ == 0) return;
    // Waits for the audio thread, so no block is being mixed once the voices go.
    SDL_CloseAudioDevice(device_);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

// On the audio thread, for every block the device takes. With nothing playing it clears the block
// and looks at an empty table: a still screen costs next to nothing here.
void SdlAudioBackend::Fill(void* self, std::uint8_t* out, int bytes) {
    auto& backend = *static_cast<SdlAudioBackend*>(self);
    std::memset(out, backend.silence_, static_cast<std::size_t>(bytes));
    backend.streams_->MixInto(out, static_cast<std::size_t>(bytes));
}

AudioClipRef SdlAudioBackend::AtDeviceRate(const AudioClipRef& clip) {
    if (clip->frequency() == frequency_) return clip;
    CacheEntry& entry = cache_[clip.get()];
    // An expired entry is a clip that is gone and whose address came round again.
    if (!entry.converted || entry.clip.expired()) entry = {clip, Resampled(*clip, frequency_)};
    return entry.converted;
}

VoiceId SdlAudioBackend::Start(const VoiceStart& voice) {
    if (!voice.clip) return 0;
    AudioClipRef clip = AtDeviceRate(voice.clip);
    if (!clip) return 0;
    if (streams_->Count() >= kMaxVoices) streams_->DropFinished();
    if (streams_->Count() >= kMaxVoices) {
        LogWarning("Audio: " + std::to_string(kMaxVoices) + " sounds at once already; '" +
                   voice.clip->name() + "' dropped");
        return 0;
    }
    const VoiceId id = nextVoice_++;
    streams_->Start(id, std::move(clip), voice.mix, voice.loop);
    return id;
}

void SdlAudioBackend::SetMix(VoiceId voice, const VoiceMix& mix) { streams_->SetMix(voice, mix); }

void SdlAudioBackend::Stop(VoiceId voice) { streams_->Stop(voice); }

bool SdlAudioBackend::IsPlaying(VoiceId voice) const { return streams_->IsPlaying(voice); }

void SdlAudioBackend::Update() {
    streams_->DropFinished();
    std::erase_if(cache_, [](const auto& entry) { return entry.second.clip.expired(); });
}

}  // namespace engine
