#include "engine/audio/SdlMixerBackend.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/audio/MixerLibrary.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

constexpr int kRequestedFrequency = 44100;
// About 23 ms at 44.1 kHz: short enough that a click lands with its contact.
constexpr int kBufferFrames = 1024;
constexpr int kInitialChannels = 32;
// Beyond this many overlapping voices a new one is dropped rather than the mix drowned.
constexpr int kMaxChannels = 256;
// Clips at most this long (one-shots) keep their converted copy; music is streamed.
constexpr double kCachedSeconds = 10.0;
// Samples handed to the converter at a time, so that no size overflows an int.
constexpr std::size_t kConvertBlock = 1 << 16;

// Only called once Open has found the library: every backend stands on it.
const MixerLibrary& Mix() {
    std::string unused;
    return *Mixer(unused);
}

struct DeviceFormat {
    int frequency;
    Uint16 format;
    int speakers;
};

Uint8 SideGain(float gain) { return static_cast<Uint8>(std::lround(std::clamp(gain, 0.0f, 1.0f) * 255.0f)); }

void ApplyMix(int channel, const VoiceMix& mix) {
    Mix().Volume(channel, static_cast<int>(std::lround(std::clamp(mix.volume, 0.0f, 1.0f) * MIX_MAX_VOLUME)));
    // A balance rather than a constant-power law, so that a centred sound keeps its full level.
    Mix().SetPanning(channel, SideGain(1.0f - mix.pan), SideGain(1.0f + mix.pan));
}

// Sound in the device's format. Not zeroed on allocation: a track is tens of megabytes, all of it
// written straight after.
struct DeviceBytes {
    std::unique_ptr<Uint8[]> data;
    std::size_t size = 0;

    void Allocate(std::size_t bytes) {
        data = std::make_unique_for_overwrite<Uint8[]>(bytes);
        size = bytes;
    }
};

// Loops simple enough for the compiler to vectorise: a track converts in the frame it starts.
template <typename Sample, typename Encode>
void Interleave(const AudioClip& clip, int speakers, Encode encode, DeviceBytes& bytes) {
    const std::vector<std::int16_t>& in = clip.pcm();
    const std::size_t frames = clip.frameCount();
    bytes.Allocate(frames * static_cast<std::size_t>(speakers) * sizeof(Sample));
    auto* out = reinterpret_cast<Sample*>(bytes.data.get());
    if (clip.channels() == speakers) {
        std::transform(in.begin(), in.end(), out, encode);
    } else if (speakers == 2) {
        for (std::size_t frame = 0; frame < frames; ++frame)
            out[2 * frame] = out[2 * frame + 1] = encode(in[frame]);
    } else {
        for (std::size_t frame = 0; frame < frames; ++frame) {
            out[frame] = encode(static_cast<std::int16_t>((in[2 * frame] + in[2 * frame + 1]) / 2));
        }
    }
}

Sint16 ToS16(std::int16_t sample) { return sample; }
float ToF32(std::int16_t sample) { return static_cast<float>(sample) / AudioClip::kPcmScale; }

// Generated clips come at the device's rate, and then a plain copy does in a fraction of the time
// what the general converter does.
bool CopyAtDeviceRate(const AudioClip& clip, const DeviceFormat& device, DeviceBytes& bytes) {
    if (clip.frequency() != device.frequency || device.speakers > 2) return false;
    if (device.format == AUDIO_S16SYS) {
        Interleave<Sint16>(clip, device.speakers, ToS16, bytes);
        return true;
    }
    if (device.format == AUDIO_F32SYS) {
        Interleave<float>(clip, device.speakers, ToF32, bytes);
        return true;
    }
    return false;
}

bool ConvertWithStream(const AudioClip& clip, const DeviceFormat& device, DeviceBytes& bytes) {
    SDL_AudioStream* stream =
        SDL_NewAudioStream(AUDIO_S16SYS, static_cast<Uint8>(clip.channels()), clip.frequency(), device.format,
                           static_cast<Uint8>(device.speakers), device.frequency);
    if (!stream) {
        LogError("Audio: cannot convert clip '" + clip.name() + "': " + SDL_GetError());
        return false;
    }
    const std::vector<std::int16_t>& samples = clip.pcm();
    for (std::size_t at = 0; at < samples.size(); at += kConvertBlock) {
        const std::size_t count = std::min(kConvertBlock, samples.size() - at);
        SDL_AudioStreamPut(stream, samples.data() + at, static_cast<int>(count * sizeof(std::int16_t)));
    }
    SDL_AudioStreamFlush(stream);
    bytes.Allocate(static_cast<std::size_t>(SDL_AudioStreamAvailable(stream)));
    const int got = SDL_AudioStreamGet(stream, bytes.data.get(), static_cast<int>(bytes.size));
    SDL_FreeAudioStream(stream);
    if (got <= 0) {
        LogError("Audio: clip '" + clip.name() + "' converted to nothing");
        return false;
    }
    bytes.size = static_cast<std::size_t>(got);
    return true;
}

std::unique_ptr<StreamedVoices> StreamsFor(const DeviceFormat& device) {
    if (device.speakers < 1 || device.speakers > 2) return nullptr;
    if (device.format == AUDIO_S16SYS)
        return std::make_unique<StreamedVoices>(StreamFormat::S16, device.speakers);
    if (device.format == AUDIO_F32SYS)
        return std::make_unique<StreamedVoices>(StreamFormat::F32, device.speakers);
    return nullptr;
}

void SDLCALL MixStreams(void* streams, Uint8* out, int bytes) {
    static_cast<StreamedVoices*>(streams)->MixInto(out, static_cast<std::size_t>(bytes));
}

}  // namespace

struct SdlMixerBackend::Converted {
    DeviceBytes bytes;
    Mix_Chunk* chunk = nullptr;

    Converted() = default;
    Converted(const Converted&) = delete;
    Converted& operator=(const Converted&) = delete;
    // Mix_FreeChunk halts any channel still playing it before the bytes go.
    ~Converted() {
        if (chunk) Mix().FreeChunk(chunk);
    }
};

std::unique_ptr<SdlMixerBackend> SdlMixerBackend::Open(std::string& error) {
    if (!Mixer(error)) return nullptr;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        error = std::string("cannot start the audio system: ") + SDL_GetError();
        return nullptr;
    }
    if (Mix().OpenAudio(kRequestedFrequency, MIX_DEFAULT_FORMAT, 2, kBufferFrames) != 0) {
        error = std::string("cannot open an audio device: ") + Mix_GetError();
        // The audio system is left started: stopping it waits out ALSA's device watcher, which
        // sleeps 100 ms at a time, and here that would hold back the first frame.
        return nullptr;
    }
    int frequency = 0;
    Uint16 format = 0;
    int speakers = 0;
    Mix().QuerySpec(&frequency, &format, &speakers);
    LogInfo("Audio: " + std::string(SDL_GetCurrentAudioDriver()) + " device at " + std::to_string(frequency) +
            " Hz, " + std::to_string(speakers) + " channels");
    return std::unique_ptr<SdlMixerBackend>(new SdlMixerBackend(frequency, format, speakers));
}

SdlMixerBackend::SdlMixerBackend(int frequency, unsigned short format, int speakers)
    : frequency_(frequency),
      format_(format),
      speakers_(speakers),
      streams_(StreamsFor({frequency, format, speakers})) {
    channelVoices_.resize(static_cast<std::size_t>(Mix().AllocateChannels(kInitialChannels)), 0);
    if (streams_) Mix().HookMusic(MixStreams, streams_.get());
}

SdlMixerBackend::~SdlMixerBackend() {
    Mix().HookMusic(nullptr, nullptr);
    Mix().HaltChannel(-1);
    voices_.clear();
    cache_.clear();
    Mix().CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

std::shared_ptr<SdlMixerBackend::Converted> SdlMixerBackend::Convert(const AudioClip& clip) const {
    const DeviceFormat device{frequency_, format_, speakers_};
    auto converted = std::make_shared<Converted>();
    if (!CopyAtDeviceRate(clip, device, converted->bytes) &&
        !ConvertWithStream(clip, device, converted->bytes)) {
        return nullptr;
    }
    converted->chunk =
        Mix().QuickLoad_RAW(converted->bytes.data.get(), static_cast<Uint32>(converted->bytes.size));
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
        if (Mix().Playing(channel)) continue;
        Release(channelVoices_[static_cast<std::size_t>(channel)]);
        return channel;
    }
    if (count >= kMaxChannels) return -1;
    channelVoices_.resize(static_cast<std::size_t>(Mix().AllocateChannels(count * 2)), 0);
    return count;
}

bool SdlMixerBackend::Streams(const AudioClip& clip) const {
    return streams_ && clip.length() > kCachedSeconds && clip.frequency() == frequency_;
}

VoiceId SdlMixerBackend::Start(const VoiceStart& voice) {
    if (!voice.clip) return 0;
    if (Streams(*voice.clip)) {
        const VoiceId id = nextVoice_++;
        streams_->Start(id, voice.clip, voice.mix, voice.loop);
        return id;
    }
    std::shared_ptr<Converted> sound = SoundFor(voice.clip);
    if (!sound) return 0;
    const int channel = FreeChannel();
    if (channel < 0) {
        LogWarning("Audio: " + std::to_string(kMaxChannels) + " sounds at once already; '" +
                   voice.clip->name() + "' dropped");
        return 0;
    }
    ApplyMix(channel, voice.mix);
    if (Mix().PlayChannel(channel, sound->chunk, voice.loop ? -1 : 0) < 0) {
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
    if (streams_ && streams_->SetMix(voice, mix)) return;
    const auto found = voices_.find(voice);
    if (found == voices_.end() || found->second.mix == mix) return;
    found->second.mix = mix;
    ApplyMix(found->second.channel, mix);
}

void SdlMixerBackend::Stop(VoiceId voice) {
    if (streams_ && streams_->Stop(voice)) return;
    const Voice* found = Find(voice);
    if (!found) return;
    Mix().HaltChannel(found->channel);
    Release(voice);
}

bool SdlMixerBackend::IsPlaying(VoiceId voice) const {
    if (streams_ && streams_->Has(voice)) return streams_->IsPlaying(voice);
    const Voice* found = Find(voice);
    return found && Mix().Playing(found->channel) != 0;
}

void SdlMixerBackend::Update() {
    std::vector<VoiceId> finished;
    for (const auto& [id, voice] : voices_) {
        if (!Mix().Playing(voice.channel)) finished.push_back(id);
    }
    for (VoiceId id : finished) Release(id);
    if (streams_) streams_->DropFinished();
    std::erase_if(cache_, [](const auto& entry) { return entry.second.clip.expired(); });
}

}  // namespace engine
