/*
 * Measures signals without changing them. Level, crossings and ringing time come from one pass
 * over the samples. PowerSpectrum windows a power-of-two run from the start, transforms it in
 * place and keeps the squared magnitudes, which Energy and Centroid then sum. Signals too short to
 * measure give 0 or an empty spectrum, and an empty spectrum gives 0 in turn.
 */
#include "engine/audio/synth/Analysis.h"

#include <algorithm>
#include <cmath>
#include <complex>
#include <numbers>

namespace engine::synth {
namespace {

constexpr std::size_t kMaxSpectrumSamples = 1 << 16;

// In-place radix-2 FFT; the size is a power of two.
void Fft(std::vector<std::complex<double>>& values) {
    const std::size_t n = values.size();
    // Puts the values in bit-reversed order, which the in-place passes below need. j counts up
    // from the top bit down: for n = 8, i = 1, 2, 3 gives j = 4, 2, 6. Swapping only when i < j
    // keeps a pair from being swapped back.
    for (std::size_t i = 1, j = 0; i < n; ++i) {
        std::size_t bit = n >> 1;
        for (; j & bit; bit >>= 1) j ^= bit;
        j ^= bit;
        if (i < j) std::swap(values[i], values[j]);
    }
    for (std::size_t length = 2; length <= n; length <<= 1) {
        const std::complex<double> turn =
            std::polar(1.0, -2.0 * std::numbers::pi / static_cast<double>(length));
        // Joins neighbouring transforms of half the length into one; both inputs are read before
        // either is overwritten.
        for (std::size_t start = 0; start < n; start += length) {
            std::complex<double> w = 1.0;
            for (std::size_t k = 0; k < length / 2; ++k) {
                const std::complex<double> even = values[start + k];
                const std::complex<double> odd = values[start + k + length / 2] * w;
                values[start + k] = even + odd;
                values[start + k + length / 2] = even - odd;
                w *= turn;
            }
        }
    }
}

std::size_t PowerOfTwoWithin(std::size_t count) {
    // 100 samples give 64. A count of 0 still gives 1, so the caller has to turn empty signals
    // away first.
    std::size_t size = 1;
    while (size * 2 <= std::min(count, kMaxSpectrumSamples)) size *= 2;
    return size;
}

}  // namespace

float Peak(const Signal& signal) {
    float peak = 0.0f;
    for (float sample : signal.samples) peak = std::max(peak, std::abs(sample));
    return peak;
}

float Rms(const Signal& signal) {
    if (signal.samples.empty()) return 0.0f;
    double sum = 0.0;
    for (float sample : signal.samples) sum += static_cast<double>(sample) * sample;
    return static_cast<float>(std::sqrt(sum / static_cast<double>(signal.samples.size())));
}

double ZeroCrossingRate(const Signal& signal) {
    if (signal.samples.size() < 2) return 0.0;
    std::size_t crossings = 0;
    for (std::size_t i = 1; i < signal.samples.size(); ++i) {
        // Zero counts as positive: 0.5, 0, 0.5 has no crossing, while -0.5, 0 has one.
        if ((signal.samples[i - 1] < 0.0f) != (signal.samples[i] < 0.0f)) ++crossings;
    }
    return static_cast<double>(crossings) / signal.duration();
}

double LastTimeAbove(const Signal& signal, float level) {
    // i stays one past the sample looked at, so the unsigned counter ends at 0 without wrapping.
    for (std::size_t i = signal.samples.size(); i > 0; --i) {
        if (std::abs(signal.samples[i - 1]) >= level) return static_cast<double>(i - 1) / signal.sampleRate;
    }
    return 0.0;
}

double Spectrum::Energy(double lowHz, double highHz) const {
    double sum = 0.0;
    for (std::size_t bin = 0; bin < power.size(); ++bin) {
        // With the top end left out, adjoining bands count no bin twice.
        const double hz = static_cast<double>(bin) * binHz;
        if (hz >= lowHz && hz < highHz) sum += power[bin];
    }
    return sum;
}

double Spectrum::Centroid() const {
    double weighted = 0.0;
    double total = 0.0;
    for (std::size_t bin = 0; bin < power.size(); ++bin) {
        weighted += static_cast<double>(bin) * binHz * power[bin];
        total += power[bin];
    }
    return total > 0.0 ? weighted / total : 0.0;
}

Spectrum PowerSpectrum(const Signal& signal) {
    if (signal.samples.size() < 2) return {};
    const std::size_t size = PowerOfTwoWithin(signal.samples.size());
    std::vector<std::complex<double>> values(size);
    for (std::size_t i = 0; i < size; ++i) {
        // The early return makes size at least 2, so size - 1 is never zero.
        const double hann =
            0.5 - 0.5 * std::cos(2.0 * std::numbers::pi * static_cast<double>(i) / (size - 1));
        values[i] = signal.samples[i] * hann;
    }
    Fft(values);
    Spectrum spectrum;
    spectrum.binHz = static_cast<double>(signal.sampleRate) / static_cast<double>(size);
    // The input is real, so the upper bins mirror the lower and are dropped: 1024 samples at 48000
    // Hz keep 513 bins, 46.875 Hz apart. Power is not divided by the size, so totals from
    // different lengths do not compare directly.
    spectrum.power.resize(size / 2 + 1);
    for (std::size_t bin = 0; bin < spectrum.power.size(); ++bin)
        spectrum.power[bin] = std::norm(values[bin]);
    return spectrum;
}

}  // namespace engine::synth
