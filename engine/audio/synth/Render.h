#pragma once
// The last step of a generated sound: a signal becomes a clip the audio sources can play. Samples
// beyond ±1 are clipped by the device, so normalise first where a peak matters.
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/audio/synth/Signal.h"

namespace engine::synth {

// nullptr, with a logged error, for an empty signal. A signal passed as an rvalue is moved into
// the clip, not copied: music tracks are large.
AudioClipRef RenderClip(Signal mono, std::string name);
// The shorter side is padded with silence; nullptr, with a logged error, when the rates differ.
AudioClipRef RenderStereoClip(const Signal& left, const Signal& right, std::string name);

}  // namespace engine::synth
