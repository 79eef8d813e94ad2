#include "engine/audio/SdlMixerBackend.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

#include "engine/platform/Log.h"

namespace engine {
namespace {

constexpr int kRequestedFrequency = 44100;
// About 23 ms at 44.1 kHz: short enough that a click lands with its contact.
constexpr int kBufferFrames = 1024;
constexpr int kInitialChannels = 32;
// Beyond this many overlapping voices a new one is dropped rather than the mix drowned.
constexpr int kMaxChannels = 256;
// Clips at most this long (one-shots) keep their converted copy; music does not.
constexpr double kCachedSeconds = 10.0;
// Samples handed to the converter at a time, so that no size overflows an int.
constexpr std::size_t kConvertBlock = 1 << 16;

Uint8 SideGain(float gain) { return static_cast<Uint8>(std::lround(std::clamp(gain, 0.0f, 1.0f) * 255.0f)); }

void ApplyMix(int channel, const VoiceMix& mix) {
    Mix_Volume(channel, static_cast<int>(std::lround(std::clamp(mix.volume, 0.0f, 1.0f) * MIX_MAX_VOLUME)));
    // A balance rather than a constant-power law, so that a centred sound keeps its full level.
    Mix_SetPanning(channel, SideGain(1.0f - mix.pan), SideGain(1.0f + mix.pan));
}

}  // namespace

struct SdlMixerBackend::Converted {
    std::vector<Uint8> bytes;
    Mix_Chunk* chunk = nullptr;

    Converted() = default;
    Converted(const Converted&) = delete;
    Converted& operator=(const Converted&) = delete;
    // Mix_FreeChunk halts any channel still playing it before the bytes go.
    ~Converted() {
        if (chunk) Mix_FreeChunk(chunk);
    }
};

std::unique_ptr<SdlMixerBackend> SdlMixerBackend::Open(std::string& error) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        error = std::string("cannot start the audio system: ") + SDL_GetError();
        return nullptr;
    }
    if (Mix_OpenAudio(kRequestedFrequency, MIX_DEFAULT_FORMAT, 2, kBufferFrames) != 0) {
        error = std::string("cannot open an audio device: ") + Mix_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    int frequency = 0;
    Uint16 format = 0;
    int speakers = 0;
    Mix_QuerySpec(&frequency, &format, &speakers);
    LogInfo("Audio: " + std::string(SDL_GetCurrentAudioDriver()) + " device at " + std::to_string(frequency) +
            " Hz, " + std::to_string(speakers) + " channels");
    return std::unique_ptr<SdlMixerBackend>(new SdlMixerBackend(frequency, format, speakers));
}

SdlMixerBackend::SdlMixerBackend(int frequency, unsigned short format, int speakers)
    : frequency_(frequency), format_(format), speakers_(speakers) {
    channelVoices_.resize(static_cast<std::size_t>(Mix_AllocateChannels(kInitialChannels)), 0);
}

SdlMixerBackend::~SdlMixerBackend() {
    Mix_HaltChannel(-1);
    voices_.clear();
    cache_.clear();
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

std::shared_ptr<SdlMixerBackend::Converted> SdlMixerBackend::Convert(const AudioClip& clip) const {
    SDL_AudioStream* stream =
        SDL_NewAudioStream(AUDIO_F32SYS, static_cast<Uint8>(clip.channels()), clip.frequency(), format_,
                           static_cast<Uint8>(speakers_), frequency_);
    if (!stream) {
        LogError("Audio: cannot convert clip '" + clip.name() + "': " + SDL_GetError());
        return nullptr;
    }
    const std::vector<float>& samples = clip.samples();
    for (std::size_t at = 0; at < samples.size(); at += kConvertBlock) {
        const std::size_t count = std::min(kConvertBlock, samples.size() - at);
        SDL_AudioStreamPut(stream, samples.data() + at, static_cast<int>(count * sizeof(float)));
    }
    SDL_AudioStreamFlush(stream);
    auto converted = std::make_shared<Converted>();
    converted->bytes.resize(static_cast<std::size_t>(SDL_AudioStreamAvailable(stream)));
    const int got =
        SDL_AudioStreamGet(stream, converted->bytes.data(), static_cast<int>(converted->bytes.size()));
    SDL_FreeAudioStream(stream);
    if (got <= 0) {
        LogError("Audio: clip '" + clip.name() + "' converted to nothing");
        return nullptr;
    }
    converted->bytes.resize(static_cast<std::size_t>(got));
    converted->chunk =
        Mix_QuickLoad_RAW(converted->bytes.data(), static_cast<Uint32>(converted->bytes.size()));
    if (!converted->chunk) {
        LogError("Audio: cannot load clip '" + clip.name() + "': " + Mix_GetError());
        return nullptr;
    }
    return converted;
}

std::shared_ptr<SdlMixerBackend::Converted> SdlMixerBackend::SoundFor(const AudioClipRef& clip) {
    if (clip->length() > kCachedSeconds) return Convert(*clip);
    CacheEntry& entry = cache_[clip.get()];
    // An expired entry is a clip that is gone and whose address came round again.
    if (!entry.sound || entry.clip.expired()) entry = {clip, Convert(*clip)};
    return entry.sound;
}

int SdlMixerBackend::FreeChannel() {
    const int count = mixerChannels();
    for (int channel = 0; channel < count; ++channel) {
        if (Mix_Playing(channel)) continue;
        Release(channelVoices_[static_cast<std::size_t>(channel)]);
        return channel;
    }
    if (count >= kMaxChannels) return -1;
    channelVoices_.resize(static_cast<std::size_t>(Mix_AllocateChannels(count * 2)), 0);
    return count;
}

VoiceId SdlMixerBackend::Start(const VoiceStart& voice) {
    if (!voice.clip) return 0;
    std::shared_ptr<Converted> sound = SoundFor(voice.clip);
    if (!sound) return 0;
    const int channel = FreeChannel();
    if (channel < 0) {
        LogWarning("Audio: " + std::to_string(kMaxChannels) + " sounds at once already; '" +
                   voice.clip->name() + "' dropped");
        return 0;
    }
    ApplyMix(channel, voice.mix);
    if (Mix_PlayChannel(channel, sound->chunk, voice.loop ? -1 : 0) < 0) {
        LogError("Audio: cannot play '" + voice.clip->name() + "': " + Mix_GetError());
        return 0;
    }
    const VoiceId id = nextVoice_++;
    voices_[id] = {channel, std::move(sound), voice.mix};
    channelVoices_[static_cast<std::size_t>(channel)] = id;
    return id;
}

const SdlMixerBackend::Voice* SdlMixerBackend::Find(VoiceId voice) const {
    const auto found = voices_.find(voice);
    return found == voices_.end() ? nullptr : &found->second;
}

void SdlMixerBackend::Release(VoiceId voice) {
    const Voice* found = Find(voice);
    if (!found) return;
    channelVoices_[static_cast<std::size_t>(found->channel)] = 0;
    voices_.erase(voice);
}

void SdlMixerBackend::SetMix(VoiceId voice, const VoiceMix& mix) {
    const auto found = voices_.find(voice);
    if (found == voices_.end() || found->second.mix == mix) return;
    found->second.mix = mix;
    ApplyMix(found->second.channel, mix);
}

void SdlMixerBackend::Stop(VoiceId voice) {
    const Voice* found = Find(voice);
    if (!found) return;
    Mix_HaltChannel(found->channel);
    Release(voice);
}

bool SdlMixerBackend::IsPlaying(VoiceId voice) const {
    const Voice* found = Find(voice);
    return found && Mix_Playing(found->channel) != 0;
}

void SdlMixerBackend::Update() {
    std::vector<VoiceId> finished;
    for (const auto& [id, voice] : voices_) {
        if (!Mix_Playing(voice.channel)) finished.push_back(id);
    }
    for (VoiceId id : finished) Release(id);
    std::erase_if(cache_, [](const auto& entry) { return entry.second.clip.expired(); });
}

}  // namespace engine
