/*
 * Enabling adds this listener to the engine's audio system and disabling takes it out again; a
 * non-null system_ marks it as registered.
 */
#include "engine/audio/AudioListener.h"

#include "engine/audio/AudioSystem.h"
#include "engine/platform/Engine.h"

namespace engine {

AudioListener::~AudioListener() {
    if (system_) system_->Unregister(*this);
}

void AudioListener::OnEnable() {
    system_ = &Engine::Require().audio;
    system_->Register(*this);
}

void AudioListener::OnDisable() {
    system_->Unregister(*this);
    system_ = nullptr;
}

}  // namespace engine
