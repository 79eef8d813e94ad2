/*
 * Keeps non-owning lists of the enabled sources and listeners, and owns the backend their voices
 * play on. Update first has each source drop ended voices and push fresh mixes, which MixFor
 * computes from the current listener's pose, and then lets the backend do its own work for the
 * frame.
 */
#include "engine/audio/AudioSystem.h"

#include <algorithm>

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/scene/Transform.h"

namespace engine {

AudioSystem::AudioSystem(const Clock& clock) : backend_(std::make_unique<NullAudioBackend>(clock)) {}

// Scenes unload before this goes, so no source or listener is still registered; if one were, it
// must not reach back into a system that is gone.
AudioSystem::~AudioSystem() {
    for (AudioSource* source : sources_) source->system_ = nullptr;
    for (AudioListener* listener : listeners_) listener->system_ = nullptr;
}

void AudioSystem::Replace(std::unique_ptr<AudioBackend> backend) {
    // Voice ids mean something only to the backend that issued them, so sources stop and forget
    // theirs before it is destroyed. They stay registered and can play on the new one.
    for (AudioSource* source : sources_) source->StopVoices();
    backend_ = std::move(backend);
}

void AudioSystem::Update() {
    for (AudioSource* source : sources_) source->Refresh();
    backend_->Update();
}

std::optional<ListenerPose> AudioSystem::listenerPose() const {
    if (listeners_.empty()) return std::nullopt;
    // When the latest listener is disabled, the one enabled before it becomes the last entry and
    // hears again.
    const Transform& ears = listeners_.back()->transform();
    return ListenerPose{ears.position(), ears.right()};
}

VoiceMix AudioSystem::MixFor(const AudioSource& source, float volumeScale) const {
    const std::optional<ListenerPose> pose = listenerPose();
    const SpatialGain gain =
        pose ? Spatialise(*pose, source.transform().position(), source.spatial()) : SpatialGain{};
    // The scale has no upper limit of its own, so the product is capped at the end: volume 0.5,
    // scale 3, attenuation 1 and master 1 make 1.5, which becomes 1.
    const float level = std::clamp(source.volume, 0.0f, 1.0f) * std::max(volumeScale, 0.0f) *
                        gain.attenuation * std::clamp(volume, 0.0f, 1.0f);
    return {std::min(level, 1.0f), gain.pan};
}

void AudioSystem::Register(AudioSource& source) { sources_.push_back(&source); }

void AudioSystem::Unregister(AudioSource& source) { std::erase(sources_, &source); }

void AudioSystem::Register(AudioListener& listener) { listeners_.push_back(&listener); }

void AudioSystem::Unregister(AudioListener& listener) { std::erase(listeners_, &listener); }

}  // namespace engine
