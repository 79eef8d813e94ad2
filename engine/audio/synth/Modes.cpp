#include "engine/audio/synth/Modes.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <numbers>

namespace engine::synth {
namespace {

// A partial's state: the imaginary part of a phasor that turns and shrinks each sample, written
// out in reals, in double so that long notes keep their pitch and level.
struct Phasor {
    double re;
    double im;

    Phasor Times(const Phasor& other) const {
        return {re * other.re - im * other.im, re * other.im + im * other.re};
    }
};

// The phasor a mode turns by each sample when it falls with `decayRate` (1 / seconds).
Phasor StepOf(double hz, double decayRate, int sampleRate) {
    const double shrink = std::exp(-decayRate / sampleRate);
    const double angle = 2.0 * std::numbers::pi * hz / sampleRate;
    return {shrink * std::cos(angle), shrink * std::sin(angle)};
}

// Eight single-precision lanes, as the compilers the game is built with (GCC, Clang) spell a
// vector register: plain arrays of them are not vectorised here.
using Lanes = float __attribute__((vector_size(8 * sizeof(float))));
constexpr std::size_t kLanes = 8;

// Adds `count` samples of the partial into `out` and leaves `at` where it has got to. Eight samples
// go at a time, each on a chain of its own in single precision turned by step⁸, so the chains run
// side by side; over a few seconds of a note they drift by well under 0.1 %.
void Ring(float* out, std::size_t count, Phasor& at, const Phasor& step) {
    Lanes re{};
    Lanes im{};
    Phasor lane = at;
    for (std::size_t k = 0; k < kLanes; ++k) {
        re[k] = static_cast<float>(lane.re);
        im[k] = static_cast<float>(lane.im);
        lane = lane.Times(step);
    }
    Phasor stride{1.0, 0.0};
    for (std::size_t k = 0; k < kLanes; ++k) stride = stride.Times(step);
    const auto c = static_cast<float>(stride.re);
    const auto s = static_cast<float>(stride.im);
    std::size_t i = 0;
    for (; i + kLanes <= count; i += kLanes) {
        Lanes block;
        std::memcpy(&block, out + i, sizeof block);
        block += im;
        std::memcpy(out + i, &block, sizeof block);
        const Lanes turned = re * c - im * s;
        im = re * s + im * c;
        re = turned;
    }
    at = {re[0], im[0]};
    for (; i < count; ++i) {
        out[i] += static_cast<float>(at.im);
        at = at.Times(step);
    }
}

// Samples until a fall at `decayRate` has taken 80 dB off.
std::size_t AudibleSamples(double decayRate, int sampleRate) {
    return static_cast<std::size_t>(std::log(1e4) / decayRate * sampleRate) + 1;
}

}  // namespace

void AddModes(Signal& into, double atSeconds, float gain, std::span<const Mode> modes, double seconds,
              const Damper& damper) {
    const int rate = into.sampleRate;
    const std::size_t offset = SampleCount(atSeconds, rate);
    const std::size_t total = SampleCount(seconds, rate);
    if (into.samples.size() < offset + total) into.samples.resize(offset + total, 0.0f);
    float* out = into.samples.data() + offset;
    const std::size_t damped = std::min(total, SampleCount(std::min(damper.at, seconds), rate));
    const double damperRate = 1.0 / std::max(damper.timeConstant, 1e-6);
    for (const Mode& mode : modes) {
        if (mode.hz <= 0.0f || mode.hz >= 0.5f * static_cast<float>(rate)) continue;
        const double ownRate = 1.0 / std::max(mode.timeConstant, 1e-6);
        Phasor at{static_cast<double>(mode.amplitude) * gain, 0.0};
        const std::size_t free = std::min(damped, AudibleSamples(ownRate, rate));
        Ring(out, free, at, StepOf(mode.hz, ownRate, rate));
        if (free < damped) continue;
        const double both = ownRate + damperRate;
        Ring(out + damped, std::min(total - damped, AudibleSamples(both, rate)), at,
             StepOf(mode.hz, both, rate));
    }
}

Signal Modes(std::span<const Mode> modes, double seconds, const Damper& damper, int sampleRate) {
    Signal sound = Silence(seconds, sampleRate);
    AddModes(sound, 0.0, 1.0f, modes, seconds, damper);
    return sound;
}

}  // namespace engine::synth
