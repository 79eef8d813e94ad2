#include "content/audio/Music.h"

#include <array>

#include "content/audio/Instruments.h"
#include "engine/audio/synth/Envelope.h"
#include "engine/audio/synth/Mix.h"
#include "engine/audio/synth/Room.h"

namespace content::audio {
namespace {

using engine::synth::Signal;

constexpr int kBeatsPerBar = 4;
// Swung eighths fall two thirds of the way through the beat.
constexpr double kSwung = 2.0 / 3.0;
constexpr float kPeak = 0.7f;
// Room left after the last bar, in seconds, for the last notes and the room to ring out in before
// they are folded back onto the start.
constexpr double kRoomTail = 3.0;
constexpr double kEdgeSeconds = 0.01;

struct Chord {
    // The bass's note.
    int root;
    // The piano's notes, without the root: the bass has it.
    std::array<int, 4> voicing;
};

// Positions and lengths in beats from the start of a bar; gains in the mix.
struct Hit {
    double beat;
    double beats;
    float gain;
};

// Above the chord's root, in semitones; kApproach is the semitone below the next bar's root.
constexpr int kApproach = -100;
struct BassNote {
    Hit hit;
    int interval;
};

enum class Drum { Ride, Brush, Kick };
struct DrumHit {
    Drum drum;
    double beat;
    float gain;
};

struct MelodyNote {
    int bar;
    Hit hit;
    int note;
};

struct Tune {
    double beatsPerMinute;
    std::vector<Chord> bars;
    std::vector<Hit> comp;
    std::vector<BassNote> bass;
    std::vector<DrumHit> kit;
    std::vector<MelodyNote> melody;
};

// The kit's sounds, made once and mixed in at every hit.
class Kit {
public:
    const Signal& Sound(Drum drum) const {
        switch (drum) {
            case Drum::Ride:
                return ride_;
            case Drum::Brush:
                return brush_;
            case Drum::Kick:
                return kick_;
        }
        return kick_;
    }

private:
    engine::Random random_{7};
    Signal ride_ = Ride(random_);
    Signal brush_ = Brush(random_, 0.3);
    Signal kick_ = Kick();
};

// The mix levels of the sections.
constexpr float kKeysLevel = 0.16f;
constexpr float kBassLevel = 0.55f;
constexpr float kVibesLevel = 0.42f;
constexpr float kKitLevel = 0.22f;

class Player {
public:
    Player(const Tune& tune, const Kit& kit)
        : tune_(tune),
          kit_(kit),
          beat_(60.0 / tune.beatsPerMinute),
          length_(static_cast<double>(tune.bars.size() * kBeatsPerBar) * beat_),
          mix_(engine::synth::Silence(length_ + kRoomTail)) {}

    Signal Play() {
        for (std::size_t bar = 0; bar < tune_.bars.size(); ++bar) PlayBar(bar);
        for (const MelodyNote& note : tune_.melody)
            Sound(Voice::Vibes, note.note, note.hit, note.bar, kVibesLevel);
        // The mix already has room for the tail.
        engine::synth::ApplyRoom(mix_,
                                 {.feedback = 0.82f, .damping = 0.45f, .wet = 0.35f, .tailSeconds = 0.0});
        engine::synth::WrapLoop(mix_, length_);
        // The playlist starts the next track a frame or two after one ends: the edges are eased so
        // that the step through silence does not click.
        engine::synth::FadeEdges(mix_, kEdgeSeconds);
        engine::synth::Normalise(mix_, kPeak);
        return std::move(mix_);
    }

private:
    // Players are never quite on the grid: a few milliseconds either way, a little louder or softer.
    double Start(int bar, double beat) {
        return (bar * kBeatsPerBar + beat) * beat_ + static_cast<double>(random_.Range(0.0f, 0.008f));
    }
    float Feel(float gain) { return gain * random_.Range(0.85f, 1.0f); }

    void Sound(Voice voice, int midiNote, const Hit& hit, int bar, float level) {
        PlayNote(mix_, voice, midiNote, Start(bar, hit.beat), hit.beats * beat_, Feel(hit.gain * level));
    }

    void PlayBar(std::size_t index) {
        const int bar = static_cast<int>(index);
        const Chord& chord = tune_.bars[index];
        const Chord& next = tune_.bars[(index + 1) % tune_.bars.size()];
        for (const Hit& hit : tune_.comp) {
            for (int note : chord.voicing) Sound(Voice::Keys, note, hit, bar, kKeysLevel);
        }
        for (const BassNote& note : tune_.bass) {
            const int midiNote = note.interval == kApproach ? next.root - 1 : chord.root + note.interval;
            Sound(Voice::Bass, midiNote, note.hit, bar, kBassLevel);
        }
        for (const DrumHit& hit : tune_.kit) {
            engine::synth::MixInto(mix_, kit_.Sound(hit.drum), Feel(hit.gain * kKitLevel),
                                   Start(bar, hit.beat));
        }
    }

    const Tune& tune_;
    const Kit& kit_;
    double beat_;
    double length_;
    engine::Random random_{11};
    Signal mix_;
};

// A slow swing in F: ii-V-I with a turn through D minor, the vibraphone singing over it.
Tune SlowSwing() {
    return {
        .beatsPerMinute = 76.0,
        .bars = {{43, {58, 62, 65, 69}},
                 {48, {58, 62, 64, 69}},
                 {41, {57, 60, 64, 67}},
                 {38, {53, 57, 60, 64}},
                 {43, {58, 62, 65, 69}},
                 {36, {58, 61, 64, 67}},
                 {41, {57, 60, 64, 67}},
                 {36, {58, 62, 64, 69}}},
        .comp = {{0.0, 1.4, 1.0f}, {1.0 + kSwung, 0.9, 0.75f}},
        .bass = {{{0.0, 0.95, 1.0f}, 0},
                 {{1.0, 0.95, 0.8f}, 7},
                 {{2.0, 0.95, 0.9f}, 12},
                 {{3.0, 0.6, 0.8f}, 7},
                 {{3.0 + kSwung, 0.3, 0.6f}, kApproach}},
        .kit = {{Drum::Ride, 0.0, 1.0f},
                {Drum::Ride, 1.0, 0.8f},
                {Drum::Ride, 1.0 + kSwung, 0.5f},
                {Drum::Ride, 2.0, 0.9f},
                {Drum::Ride, 3.0, 0.8f},
                {Drum::Ride, 3.0 + kSwung, 0.5f},
                {Drum::Brush, 0.8, 0.7f},
                {Drum::Brush, 2.8, 0.7f},
                {Drum::Kick, 0.0, 0.6f},
                {Drum::Kick, 2.0, 0.4f}},
        .melody = {{0, {1.0, 0.6, 0.8f}, 74},          {0, {1.0 + kSwung, 0.3, 0.7f}, 77},
                   {0, {2.0, 1.5, 1.0f}, 81},          {0, {3.0 + kSwung, 0.3, 0.7f}, 79},
                   {1, {0.0, 1.0, 0.9f}, 79},          {1, {1.0, 0.6, 0.8f}, 76},
                   {1, {1.0 + kSwung, 0.3, 0.7f}, 74}, {1, {2.0, 2.0, 0.9f}, 76},
                   {2, {kSwung, 0.3, 0.7f}, 72},       {2, {1.0, 0.6, 0.8f}, 76},
                   {2, {1.0 + kSwung, 0.3, 0.7f}, 79}, {2, {2.0, 1.7, 1.0f}, 81},
                   {3, {0.0, 0.6, 0.8f}, 79},          {3, {kSwung, 0.3, 0.7f}, 77},
                   {3, {1.0, 0.6, 0.8f}, 76},          {3, {1.0 + kSwung, 0.3, 0.7f}, 74},
                   {3, {2.0, 2.0, 0.9f}, 72},          {4, {1.0, 0.6, 0.8f}, 70},
                   {4, {1.0 + kSwung, 0.3, 0.7f}, 74}, {4, {2.0, 1.0, 0.9f}, 77},
                   {4, {3.0, 0.6, 0.8f}, 81},          {4, {3.0 + kSwung, 0.3, 0.7f}, 79},
                   {5, {0.0, 0.6, 0.9f}, 79},          {5, {kSwung, 0.3, 0.7f}, 76},
                   {5, {1.0, 1.0, 0.8f}, 73},          {5, {2.0, 1.5, 0.8f}, 70},
                   {6, {0.0, 0.6, 0.8f}, 69},          {6, {kSwung, 0.3, 0.7f}, 72},
                   {6, {1.0, 0.6, 0.8f}, 76},          {6, {1.0 + kSwung, 0.3, 0.7f}, 79},
                   {6, {2.0, 2.0, 0.9f}, 77},          {7, {2.0, 0.6, 0.7f}, 72},
                   {7, {2.0 + kSwung, 0.3, 0.6f}, 74}, {7, {3.0, 1.0, 0.8f}, 76}},
    };
}

// A gentle bossa in A minor, straight eighths, the bass on root and fifth.
Tune Bossa() {
    return {
        .beatsPerMinute = 72.0,
        .bars = {{45, {60, 64, 67, 71}},
                 {38, {54, 57, 60, 64}},
                 {43, {59, 62, 66, 69}},
                 {48, {59, 62, 64, 67}},
                 {41, {57, 59, 64, 67}},
                 {40, {56, 62, 65, 71}},
                 {45, {60, 64, 67, 71}},
                 {40, {56, 62, 65, 71}}},
        .comp = {{0.0, 0.9, 0.9f}, {1.5, 0.9, 0.7f}, {3.0, 0.45, 0.6f}},
        .bass = {{{0.0, 1.4, 1.0f}, 0},
                 {{1.5, 0.45, 0.7f}, 7},
                 {{2.0, 1.4, 0.9f}, 7},
                 {{3.5, 0.45, 0.7f}, 0}},
        .kit = {{Drum::Brush, 0.0, 0.5f},
                {Drum::Brush, 0.5, 0.35f},
                {Drum::Brush, 1.0, 0.5f},
                {Drum::Brush, 1.5, 0.35f},
                {Drum::Brush, 2.0, 0.5f},
                {Drum::Brush, 2.5, 0.35f},
                {Drum::Brush, 3.0, 0.5f},
                {Drum::Brush, 3.5, 0.35f},
                {Drum::Ride, 1.5, 0.35f},
                {Drum::Ride, 3.0, 0.35f},
                {Drum::Kick, 0.0, 0.6f},
                {Drum::Kick, 1.5, 0.35f},
                {Drum::Kick, 2.0, 0.5f}},
        .melody = {{0, {0.0, 1.5, 0.9f}, 76}, {0, {1.5, 0.5, 0.7f}, 79}, {0, {2.0, 2.0, 1.0f}, 83},
                   {1, {0.0, 1.0, 0.9f}, 81}, {1, {1.0, 1.0, 0.8f}, 78}, {1, {2.0, 1.5, 0.9f}, 76},
                   {1, {3.5, 0.5, 0.7f}, 74}, {2, {0.0, 1.0, 0.9f}, 74}, {2, {1.0, 1.0, 0.8f}, 78},
                   {2, {2.0, 2.0, 1.0f}, 81}, {3, {0.0, 1.5, 0.9f}, 79}, {3, {1.5, 0.5, 0.7f}, 76},
                   {3, {2.0, 2.0, 0.9f}, 74}, {4, {0.0, 1.0, 0.9f}, 72}, {4, {1.0, 1.0, 0.8f}, 76},
                   {4, {2.0, 1.5, 1.0f}, 83}, {4, {3.5, 0.5, 0.7f}, 81}, {5, {0.0, 1.5, 0.9f}, 80},
                   {5, {1.5, 0.5, 0.7f}, 77}, {5, {2.0, 1.0, 0.8f}, 74}, {5, {3.0, 1.0, 0.8f}, 71},
                   {6, {0.0, 1.5, 0.9f}, 72}, {6, {1.5, 0.5, 0.7f}, 76}, {6, {2.0, 2.0, 1.0f}, 81},
                   {7, {0.0, 1.0, 0.8f}, 80}, {7, {1.0, 1.0, 0.8f}, 83}, {7, {2.0, 1.0, 0.8f}, 77},
                   {7, {3.0, 1.0, 0.8f}, 74}},
    };
}

}  // namespace

std::vector<Signal> MusicLoops() {
    const Kit kit;
    std::vector<Signal> loops;
    for (const Tune& tune : {SlowSwing(), Bossa()}) loops.push_back(Player(tune, kit).Play());
    return loops;
}

}  // namespace content::audio
