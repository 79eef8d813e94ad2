#include "engine/audio/synth/Room.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <span>
#include <vector>

namespace engine::synth {
namespace {

// Delays in samples at 44.1 kHz, mutually prime so that the combs' echoes do not pile up.
constexpr std::array<int, 4> kCombDelays{1116, 1277, 1422, 1557};
constexpr std::array<int, 2> kAllPassDelays{556, 341};
constexpr float kAllPassGain = 0.5f;
// Keeps four combs summed near the level of the sound that feeds them.
constexpr float kInputGain = 0.12f;

std::size_t Scaled(int delay, int sampleRate) {
    return std::max<std::size_t>(
        1, static_cast<std::size_t>(delay) * static_cast<std::size_t>(sampleRate) / 44100);
}

// The room's state between blocks: the combs' lines (each with a one-pole low-pass in its loop) and
// the all-passes' lines.
class Room {
public:
    Room(int sampleRate, float feedback, float damping) : feedback_(feedback), damping_(damping) {
        for (std::size_t c = 0; c < combs_.size(); ++c)
            combs_[c].line.assign(Scaled(kCombDelays[c], sampleRate), 0.0f);
        for (std::size_t a = 0; a < allPasses_.size(); ++a)
            allPasses_[a].line.assign(Scaled(kAllPassDelays[a], sampleRate), 0.0f);
    }

    // The room's sound for `dry`, into `wet` (as long).
    void Process(std::span<const float> dry, std::span<float> wet) {
        // The four combs run side by side, as each is a chain of its own.
        for (std::size_t i = 0; i < dry.size(); ++i) {
            const float in = dry[i] * kInputGain;
            float sum = 0.0f;
            for (Line& comb : combs_) {
                const float echo = comb.line[comb.at];
                comb.low = echo * (1.0f - damping_) + comb.low * damping_;
                comb.line[comb.at] = in + comb.low * feedback_;
                comb.Advance();
                sum += echo;
            }
            wet[i] = sum;
        }
        for (Line& pass : allPasses_) {
            for (float& sample : wet) {
                const float delayed = pass.line[pass.at];
                pass.line[pass.at] = sample + delayed * kAllPassGain;
                sample = delayed - sample * kAllPassGain;
                pass.Advance();
            }
        }
    }

private:
    struct Line {
        std::vector<float> line;
        std::size_t at = 0;
        float low = 0.0f;
        void Advance() {
            if (++at == line.size()) at = 0;
        }
    };

    float feedback_;
    float damping_;
    std::array<Line, kCombDelays.size()> combs_;
    std::array<Line, kAllPassDelays.size()> allPasses_;
};

}  // namespace

void ApplyRoom(Signal& signal, const RoomSettings& room) {
    signal.samples.resize(signal.samples.size() + SampleCount(room.tailSeconds, signal.sampleRate), 0.0f);
    Room state(signal.sampleRate, std::clamp(room.feedback, 0.0f, 0.98f),
               std::clamp(room.damping, 0.0f, 1.0f));
    // In blocks, so a long track needs no second buffer as long as itself: a block's echoes are
    // added only after the block has fed the room.
    constexpr std::size_t kBlock = 4096;
    std::array<float, kBlock> wet{};
    const std::span<float> samples(signal.samples);
    for (std::size_t start = 0; start < samples.size(); start += kBlock) {
        const std::span<float> block = samples.subspan(start, std::min(kBlock, samples.size() - start));
        const std::span<float> echoes = std::span(wet).first(block.size());
        state.Process(block, echoes);
        for (std::size_t i = 0; i < block.size(); ++i) block[i] += room.wet * echoes[i];
    }
}

}  // namespace engine::synth
