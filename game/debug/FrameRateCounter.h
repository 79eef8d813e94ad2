#pragma once
// The frame-rate display's counter: shows the frames drawn per second, on real time, twice a
// second, in the text beside it.
#include "engine/scene/Component.h"

namespace engine {
class Text;
}

namespace game {

class FrameRateCounter : public engine::Component {
public:
    engine::Text* text = nullptr;

    void OnEnable() override;
    void Update() override;

private:
    int frames_ = 0;
    float seconds_ = 0.0f;
};

}  // namespace game
