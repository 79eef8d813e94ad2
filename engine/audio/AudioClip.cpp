#include "engine/audio/AudioClip.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"

namespace engine {
namespace {

// Empty when the clip is usable, else what is wrong with it.
std::string Problem(const std::vector<float>& samples, int channels, int sampleRate) {
    if (channels != 1 && channels != 2) return "needs 1 or 2 channels, not " + std::to_string(channels);
    if (sampleRate <= 0) return "needs a positive sample rate, not " + std::to_string(sampleRate);
    if (samples.empty()) return "has no samples";
    if (samples.size() % static_cast<std::size_t>(channels) != 0) {
        return "has " + std::to_string(samples.size()) + " samples, not a whole number of " +
               std::to_string(channels) + "-channel frames";
    }
    const auto bad = std::find_if(samples.begin(), samples.end(), [](float s) { return !std::isfinite(s); });
    if (bad != samples.end())
        return "has a sample that is not a number at " + std::to_string(bad - samples.begin());
    return {};
}

}  // namespace

AudioClip::AudioClip(std::string name, std::vector<float> samples, int channels, int sampleRate)
    : name_(std::move(name)), samples_(std::move(samples)), channels_(channels), sampleRate_(sampleRate) {}

AudioClipRef AudioClip::FromFloat(std::string name, std::vector<float> interleaved, int channels,
                                  int sampleRate) {
    const std::string problem = Problem(interleaved, channels, sampleRate);
    if (!problem.empty()) {
        LogError("Audio: clip '" + name + "' " + problem);
        return nullptr;
    }
    return AudioClipRef(new AudioClip(std::move(name), std::move(interleaved), channels, sampleRate));
}

AudioClipRef AudioClip::FromPcm16(std::string name, std::span<const std::int16_t> interleaved, int channels,
                                  int sampleRate) {
    std::vector<float> samples(interleaved.size());
    std::transform(interleaved.begin(), interleaved.end(), samples.begin(),
                   [](std::int16_t s) { return static_cast<float>(s) / 32768.0f; });
    return FromFloat(std::move(name), std::move(samples), channels, sampleRate);
}

}  // namespace engine
