#include "engine/audio/StreamedVoices.h"

#include <algorithm>
#include <limits>

namespace engine {
namespace {

constexpr float kS16Max = static_cast<float>(std::numeric_limits<std::int16_t>::max());

// Added to what is already there and clipped, as the mixer adds its channels.
void Add(std::int16_t& out, float sample) {
    out = static_cast<std::int16_t>(std::clamp(static_cast<float>(out) + sample, -kS16Max - 1.0f, kS16Max));
}
void Add(float& out, float sample) { out = std::clamp(out + sample / AudioClip::kPcmScale, -1.0f, 1.0f); }

}  // namespace

StreamedVoices::StreamedVoices(StreamFormat format, int speakers) : format_(format), speakers_(speakers) {}

// The mixer's channels take a volume and a balance (see SdlMixerBackend's ApplyMix); streams match.
void StreamedVoices::SetGains(Voice& voice, const VoiceMix& mix) {
    voice.volume = std::clamp(mix.volume, 0.0f, 1.0f);
    voice.left = voice.volume * std::clamp(1.0f - mix.pan, 0.0f, 1.0f);
    voice.right = voice.volume * std::clamp(1.0f + mix.pan, 0.0f, 1.0f);
}

void StreamedVoices::Start(VoiceId id, AudioClipRef clip, const VoiceMix& mix, bool loop) {
    Voice voice{std::move(clip), 0, loop};
    SetGains(voice, mix);
    const std::lock_guard guard(lock_);
    voices_[id] = std::move(voice);
}

bool StreamedVoices::SetMix(VoiceId id, const VoiceMix& mix) {
    const std::lock_guard guard(lock_);
    const auto found = voices_.find(id);
    if (found == voices_.end()) return false;
    SetGains(found->second, mix);
    return true;
}

bool StreamedVoices::Stop(VoiceId id) {
    const std::lock_guard guard(lock_);
    return voices_.erase(id) > 0;
}

bool StreamedVoices::Has(VoiceId id) const {
    const std::lock_guard guard(lock_);
    return voices_.contains(id);
}

bool StreamedVoices::IsPlaying(VoiceId id) const {
    const std::lock_guard guard(lock_);
    const auto found = voices_.find(id);
    return found != voices_.end() && !found->second.finished;
}

void StreamedVoices::DropFinished() {
    const std::lock_guard guard(lock_);
    std::erase_if(voices_, [](const auto& entry) { return entry.second.finished; });
}

template <typename Sample>
void StreamedVoices::MixVoice(Voice& voice, Sample* out, std::size_t frames) const {
    const AudioClip& clip = *voice.clip;
    const std::int16_t* in = clip.pcm().data();
    const std::size_t length = clip.frameCount();
    const bool stereoClip = clip.channels() == 2;
    for (std::size_t frame = 0; frame < frames; ++frame) {
        if (voice.frame == length) {
            if (!voice.loop) {
                voice.finished = true;
                return;
            }
            voice.frame = 0;
        }
        const std::size_t at = voice.frame++ * static_cast<std::size_t>(clip.channels());
        const float first = in[at];
        const float second = stereoClip ? in[at + 1] : first;
        if (speakers_ == 2) {
            Add(out[2 * frame], first * voice.left);
            Add(out[2 * frame + 1], second * voice.right);
        } else {
            Add(out[frame], 0.5f * (first + second) * voice.volume);
        }
    }
}

void StreamedVoices::MixInto(std::uint8_t* out, std::size_t bytes) {
    const std::size_t sampleBytes = format_ == StreamFormat::S16 ? sizeof(std::int16_t) : sizeof(float);
    const std::size_t frames = bytes / (sampleBytes * static_cast<std::size_t>(speakers_));
    const std::lock_guard guard(lock_);
    for (auto& [id, voice] : voices_) {
        if (voice.finished) continue;
        if (format_ == StreamFormat::S16) {
            MixVoice(voice, reinterpret_cast<std::int16_t*>(out), frames);
        } else {
            MixVoice(voice, reinterpret_cast<float*>(out), frames);
        }
    }
}

}  // namespace engine
