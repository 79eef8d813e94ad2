#pragma once
// A sound emitter on a scene object. Play starts the source's own clip from the top (replacing
// what it played before); PlayOneShot adds an overlapping voice that the next Play leaves alone but
// that still follows this source's volume and position, so changing `volume` reaches sounds
// already playing. Fields are read every frame. An inactive or disabled source plays nothing, and
// going inactive stops it.
#include <vector>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/Spatial.h"
#include "engine/scene/Component.h"

namespace engine {

class AudioSystem;

class AudioSource : public Component {
public:
    ~AudioSource() override;

    AudioClipRef clip;
    // [0, 1].
    float volume = 1.0f;
    bool loop = false;
    // 0: a 2D sound, centred and at full level wherever it is; 1: panned and attenuated from the
    // listener by the object's position. minDistance and maxDistance are in scene units.
    float spatialBlend = 0.0f;
    float minDistance = 1.0f;
    float maxDistance = 500.0f;

    void Play();
    // Stops the clip and every one-shot.
    void Stop();
    // At volume × volumeScale.
    void PlayOneShot(const AudioClipRef& shot, float volumeScale = 1.0f);
    // True while the clip or any one-shot is still sounding.
    bool isPlaying() const;

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class AudioSystem;

    struct Voice {
        VoiceId id = 0;
        float volumeScale = 1.0f;
    };

    // 0 when the backend could not start it.
    VoiceId StartVoice(const AudioClipRef& sound, float volumeScale, bool oneShot);
    // Once a frame: drops finished voices and brings the rest in line with the fields and position.
    void Refresh();
    void StopVoices();
    // Stops and leaves the system: the source no longer plays.
    void Detach();
    SpatialSettings spatial() const { return {spatialBlend, minDistance, maxDistance}; }
    bool CanPlay(const char* call) const;

    AudioSystem* system_ = nullptr;
    // The Play voice; 0 when none.
    VoiceId clipVoice_ = 0;
    // Every voice, the Play voice included.
    std::vector<Voice> voices_;
};

}  // namespace engine
