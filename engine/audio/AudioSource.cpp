/*
 * Starts voices on the audio system's current backend and keeps their ids, so that later changes
 * of volume and position can be pushed to them. Playing needs system_, which is set from enabling
 * until disabling. AudioSystem::Update runs Refresh, which forgets ended voices and remixes the
 * rest.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <string>

#include "engine/audio/AudioSystem.h"
#include "engine/core/Log.h"
#include "engine/platform/Engine.h"
#include "engine/scene/GameObject.h"

namespace engine {

AudioSource::~AudioSource() {
    if (system_) Detach();
}

void AudioSource::OnEnable() {
    system_ = &Engine::Require().audio;
    system_->Register(*this);
}

void AudioSource::OnDisable() { Detach(); }

void AudioSource::Detach() {
    // Voices are stopped while system_ still leads to the backend; StopVoices would go through a
    // null pointer if it were cleared first.
    StopVoices();
    system_->Unregister(*this);
    system_ = nullptr;
}

bool AudioSource::CanPlay(const char* call) const {
    if (system_) return true;
    LogWarning(std::string("Audio: ") + call + " on '" + gameObject().Path() +
               "', which is inactive or disabled, plays nothing");
    return false;
}

void AudioSource::Play() {
    if (!CanPlay("Play")) return;
    if (clipVoice_ != 0) {
        system_->backend().Stop(clipVoice_);
        std::erase_if(voices_, [this](const Voice& voice) { return voice.id == clipVoice_; });
        clipVoice_ = 0;
    }
    // With no clip set, the previous clip voice has still been ended above, and nothing replaces
    // it.
    if (!clip) return;
    clipVoice_ = StartVoice(clip, 1.0f, false);
}

void AudioSource::PlayOneShot(const AudioClipRef& shot, float volumeScale) {
    if (!CanPlay("PlayOneShot") || !shot) return;
    StartVoice(shot, volumeScale, true);
}

VoiceId AudioSource::StartVoice(const AudioClipRef& sound, float volumeScale, bool oneShot) {
    // A one-shot does not loop even when the source does. The scale is kept beside the id because
    // Refresh needs it to work out the mix again: volume 0.5 at scale 0.8 gives 0.4 before
    // attenuation and the master level.
    const VoiceId id =
        system_->backend().Start({sound, system_->MixFor(*this, volumeScale), loop && !oneShot, oneShot});
    if (id != 0) voices_.push_back({id, volumeScale});
    return id;
}

void AudioSource::Stop() { StopVoices(); }

void AudioSource::StopVoices() {
    for (const Voice& voice : voices_) system_->backend().Stop(voice.id);
    voices_.clear();
    clipVoice_ = 0;
}

bool AudioSource::isPlaying() const {
    if (!system_) return false;
    const AudioBackend& backend = system_->backend();
    return std::any_of(voices_.begin(), voices_.end(),
                       [&backend](const Voice& voice) { return backend.IsPlaying(voice.id); });
}

void AudioSource::Refresh() {
    AudioBackend& backend = system_->backend();
    std::erase_if(voices_, [&backend](const Voice& voice) { return !backend.IsPlaying(voice.id); });
    const bool clipStillPlaying = std::any_of(voices_.begin(), voices_.end(),
                                              [this](const Voice& voice) { return voice.id == clipVoice_; });
    // Once the clip's voice has ended its id is forgotten, so the next Play has no old voice to
    // stop.
    if (!clipStillPlaying) clipVoice_ = 0;
    for (const Voice& voice : voices_) backend.SetMix(voice.id, system_->MixFor(*this, voice.volumeScale));
}

}  // namespace engine
