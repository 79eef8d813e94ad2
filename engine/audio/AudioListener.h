#pragma once
// The ears of the scene, on the camera object: sources are panned and attenuated from its
// transform. With several enabled, the latest to be enabled hears; with none, every sound plays
// as 2D.
#include "engine/scene/Component.h"

namespace engine {

class AudioSystem;

class AudioListener : public Component {
public:
    ~AudioListener() override;

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class AudioSystem;

    AudioSystem* system_ = nullptr;
};

}  // namespace engine
