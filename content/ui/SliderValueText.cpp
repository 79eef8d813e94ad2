/*
 * Late in each frame the slider's distance above its minimum is rounded to a whole step, which
 * picks the label to show.
 */
#include "content/ui/SliderValueText.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/controls/Slider.h"
#include "engine/ui/text/Text.h"

namespace content {

void SliderValueText::LateUpdate() {
    const auto step = static_cast<long>(std::lround(slider_.value() - slider_.minValue()));
    const auto index = static_cast<std::size_t>(std::clamp(step, 0L, static_cast<long>(labels_.size()) - 1));
    text_.text = labels_[index];
}

}  // namespace content
