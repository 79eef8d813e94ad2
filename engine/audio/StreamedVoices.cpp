#include "engine/audio/StreamedVoices.h"

#include <algorithm>
#include <limits>

namespace engine {
namespace {

constexpr float kS16Max = static_cast<float>(std::numeric_limits<std::int16_t>::max());

// Added to what is already there and clipped, one voice at a time, as a mixer adds its channels:
// voices that together pass full scale stay at full scale rather than wrapping round.
void Add(std::int16_t& out, float sample) {
    out = static_cast<std::int16_t>(std::clamp(static_cast<float>(out) + sample, -kS16Max - 1.0f, kS16Max));
}
void Add(float& out, float sample) { out = std::clamp(out + sample / AudioClip::kPcmScale, -1.0f, 1.0f); }

}  // namespace

StreamedVoices::StreamedVoices(StreamFormat format, int speakers) : format_(format), speakers_(speakers) {}

// A volume and a balance rather than a constant-power law, so that a centred sound keeps its full
// level: panning only takes from the far side.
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

std::size_t StreamedVoices::Count() const {
    const std::lock_guard guard(lock_);
    return voices_.size();
}

void StreamedVoices::DropFinished() {
    const std::lock_guard guard(lock_);
    std::erase_if(voices_, [](const auto& entry) { return entry.second.finished; });
}

// `frames` of the clip from the voice's place, none of them past its end; each shape in a loop of
// its own.
template <typename Sample>
void StreamedVoices::MixRun(const Voice& voice, Sample* out, std::size_t frames) const {
    const bool stereoClip = voice.clip->channels() == 2;
    const std::int16_t* in = voice.clip->pcm().data() + voice.frame * (stereoClip ? 2 : 1);
    if (speakers_ == 1) {
        for (std::size_t frame = 0; frame < frames; ++frame) {
            const float sample = stereoClip ? 0.5f * (in[2 * frame] + in[2 * frame + 1]) : in[frame];
            Add(out[frame], sample * voice.volume);
        }
    } else if (stereoClip) {
        for (std::size_t frame = 0; frame < frames; ++frame) {
            Add(out[2 * frame], in[2 * frame] * voice.left);
            Add(out[2 * frame + 1], in[2 * frame + 1] * voice.right);
        }
    } else {
        for (std::size_t frame = 0; frame < frames; ++frame) {
            Add(out[2 * frame], in[frame] * voice.left);
            Add(out[2 * frame + 1], in[frame] * voice.right);
        }
    }
}

template <typename Sample>
void StreamedVoices::MixVoice(Voice& voice, Sample* out, std::size_t frames) const {
    const std::size_t length = voice.clip->frameCount();
    for (std::size_t done = 0; done < frames && !voice.finished;) {
        // Only a loop comes back round: an ended voice is finished.
        if (voice.frame == length) voice.frame = 0;
        const std::size_t run = std::min(frames - done, length - voice.frame);
        MixRun(voice, out + done * static_cast<std::size_t>(speakers_), run);
        voice.frame += run;
        done += run;
        voice.finished = voice.frame == length && !voice.loop;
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
