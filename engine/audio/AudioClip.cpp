/*
 * Turns float or 16-bit samples into shared, immutable clips. Both factories check the format
 * first, and a bad one is logged and gives nullptr, so a clip that exists has whole frames and a
 * positive rate.
 */
#include "engine/audio/AudioClip.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"

namespace engine {
namespace {

// Empty when the frames are usable, else what is wrong with them.
std::string FrameProblem(std::size_t samples, int channels, int sampleRate) {
    // Has to come before the remainder below, which would divide by zero for 0 channels.
    if (channels != 1 && channels != 2) return "needs 1 or 2 channels, not " + std::to_string(channels);
    if (sampleRate <= 0) return "needs a positive sample rate, not " + std::to_string(sampleRate);
    if (samples == 0) return "has no samples";
    // Five samples in stereo, for instance, would leave half a frame at the end.
    if (samples % static_cast<std::size_t>(channels) != 0) {
        return "has " + std::to_string(samples) + " samples, not a whole number of " +
               std::to_string(channels) + "-channel frames";
    }
    return {};
}

std::string Problem(const std::vector<float>& samples, int channels, int sampleRate) {
    std::string problem = FrameProblem(samples.size(), channels, sampleRate);
    if (!problem.empty()) return problem;
    const auto bad = std::find_if(samples.begin(), samples.end(), [](float s) { return !std::isfinite(s); });
    // The position counts interleaved samples, not frames.
    if (bad != samples.end())
        return "has a sample that is not a number at " + std::to_string(bad - samples.begin());
    return {};
}

std::int16_t ToPcm(float sample) {
    // Both ends scale by 32767, so -1 becomes -32767 and -32768 is never produced; 0.5 gives
    // 16383.5, rounded to 16384. Clamping does not remove a NaN, so samples must have passed
    // Problem.
    return static_cast<std::int16_t>(std::lround(std::clamp(sample, -1.0f, 1.0f) * AudioClip::kPcmScale));
}

AudioClipRef Refused(const std::string& name, const std::string& problem) {
    LogError("Audio: clip '" + name + "' " + problem);
    return nullptr;
}

}  // namespace

// Checks nothing itself: frameCount and length divide by these values, so only the factories call
// it.
AudioClip::AudioClip(std::string name, std::vector<std::int16_t> pcm, int channels, int sampleRate)
    : name_(std::move(name)), pcm_(std::move(pcm)), channels_(channels), sampleRate_(sampleRate) {}

AudioClipRef AudioClip::FromFloat(std::string name, std::vector<float> interleaved, int channels,
                                  int sampleRate) {
    const std::string problem = Problem(interleaved, channels, sampleRate);
    if (!problem.empty()) return Refused(name, problem);
    std::vector<std::int16_t> pcm(interleaved.size());
    std::transform(interleaved.begin(), interleaved.end(), pcm.begin(), ToPcm);
    // The float samples go before the clip is made, so a long clip never holds both at once.
    interleaved = {};
    // Plain `new`, because std::make_shared cannot reach the private constructor.
    return AudioClipRef(new AudioClip(std::move(name), std::move(pcm), channels, sampleRate));
}

AudioClipRef AudioClip::FromPcm16(std::string name, std::span<const std::int16_t> interleaved, int channels,
                                  int sampleRate) {
    const std::string problem = FrameProblem(interleaved.size(), channels, sampleRate);
    if (!problem.empty()) return Refused(name, problem);
    // Copies the samples, so the caller's buffer may go once this returns.
    return AudioClipRef(new AudioClip(std::move(name),
                                      std::vector<std::int16_t>(interleaved.begin(), interleaved.end()),
                                      channels, sampleRate));
}

}  // namespace engine
