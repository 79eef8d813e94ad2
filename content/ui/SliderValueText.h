#pragma once
// The label beside a slider that says what it is set to, in words ("3 FRAMES"), kept in step with
// the slider whoever moved it: the player, or the game setting it from the save.
#include <string>
#include <utility>
#include <vector>

#include "engine/scene/Component.h"

namespace engine {
class Slider;
class Text;
}  // namespace engine

namespace content {

class SliderValueText final : public engine::Component {
public:
    // `labels` by whole value from the slider's minimum.
    SliderValueText(engine::Slider& slider, engine::Text& text, std::vector<std::string> labels)
        : slider_(slider), text_(text), labels_(std::move(labels)) {}

    void LateUpdate() override;

private:
    engine::Slider& slider_;
    engine::Text& text_;
    std::vector<std::string> labels_;
};

}  // namespace content
