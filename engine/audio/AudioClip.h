#pragma once
// A sound held in memory as 16-bit PCM, interleaved, mono or stereo, at its own sample rate: what
// the sound device plays, at half the memory of float samples (a music loop is megabytes). Clips are
// immutable and shared (AudioClipRef): a source, the game's clip lists and a backend's converted copy may all
// hold one while it plays. Everything the game plays is made by code, so there is no file decoding here.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace engine {

class AudioClip;
using AudioClipRef = std::shared_ptr<const AudioClip>;

class AudioClip {
public:
    // nullptr, with a logged error naming the clip, when the channel count is not 1 or 2, the rate
    // is not positive, the samples do not fill whole frames, there are none, or one is not finite.
    // Float samples are taken in [-1, 1] (beyond it, clipped) and rounded to 16 bits.
    static AudioClipRef FromFloat(std::string name, std::vector<float> interleaved, int channels,
                                  int sampleRate);
    static AudioClipRef FromPcm16(std::string name, std::span<const std::int16_t> interleaved, int channels,
                                  int sampleRate);

    const std::string& name() const { return name_; }
    int channels() const { return channels_; }
    int frequency() const { return sampleRate_; }
    // Samples per channel.
    std::size_t frameCount() const { return pcm_.size() / static_cast<std::size_t>(channels_); }
    // Seconds.
    double length() const { return static_cast<double>(frameCount()) / sampleRate_; }
    const std::vector<std::int16_t>& pcm() const { return pcm_; }
    // Interleaved sample `index` in [-1, 1].
    float sample(std::size_t index) const { return static_cast<float>(pcm_[index]) / kPcmScale; }

    static constexpr float kPcmScale = 32767.0f;

private:
    AudioClip(std::string name, std::vector<std::int16_t> pcm, int channels, int sampleRate);

    std::string name_;
    std::vector<std::int16_t> pcm_;
    int channels_;
    int sampleRate_;
};

}  // namespace engine
