#pragma once
// Sources, the listener and one backend. Each frame (after LateUpdate) every playing voice is
// brought in line with its source's volume and position, and finished voices are let go. The
// backend is the null one until the app gives it a device (OpenAudioDevice); swapping backends
// stops what was playing.
#include <memory>
#include <optional>
#include <vector>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/Spatial.h"

namespace engine {

class AudioListener;
class AudioSource;
class Clock;

class AudioSystem {
public:
    explicit AudioSystem(const Clock& clock);
    ~AudioSystem();
    AudioSystem(const AudioSystem&) = delete;
    AudioSystem& operator=(const AudioSystem&) = delete;

    // Returns the backend now in use, for tests that read what the null backend recorded.
    template <typename Backend>
    Backend& UseBackend(std::unique_ptr<Backend> backend) {
        Backend& kept = *backend;
        Replace(std::move(backend));
        return kept;
    }
    AudioBackend& backend() const { return *backend_; }

    // The master level over every source, [0, 1]. At 0 everything goes on, silently.
    float volume = 1.0f;

    void Update();

    // Where the current listener stands; nullopt when there is none.
    std::optional<ListenerPose> listenerPose() const;

private:
    friend class AudioListener;
    friend class AudioSource;

    // What a voice of `source` at volumeScale sounds like now.
    VoiceMix MixFor(const AudioSource& source, float volumeScale) const;

    void Replace(std::unique_ptr<AudioBackend> backend);
    void Register(AudioSource& source);
    void Unregister(AudioSource& source);
    void Register(AudioListener& listener);
    void Unregister(AudioListener& listener);

    std::unique_ptr<AudioBackend> backend_;
    std::vector<AudioSource*> sources_;
    // In the order they were enabled; the last one hears.
    std::vector<AudioListener*> listeners_;
};

}  // namespace engine
