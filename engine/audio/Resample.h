#pragma once
// A clip made at another sample rate than the device's, converted once through SDL's resampler, so
// that every voice mixes at the device's rate. Generated clips always come at it.
#include "engine/audio/AudioClip.h"

namespace engine {

// The clip's sound at `frequency` Hz, same name and channels; nullptr, with a logged error naming the
// clip, when SDL cannot convert it.
AudioClipRef Resampled(const AudioClip& clip, int frequency);

}  // namespace engine
