/*
 * Simulates playback by giving each voice an end time and comparing it with the clock when asked,
 * so nothing has to tick for a voice to finish. Ended voices stay in the list, which keeps ids
 * from being reused.
 */
#include "engine/audio/NullAudioBackend.h"

#include <limits>

#include "engine/time/Clock.h"

namespace engine {

double NullAudioBackend::Now() const { return clock_.time().unscaledTime; }

const NullAudioBackend::Voice* NullAudioBackend::Find(VoiceId voice) const {
    if (voice == 0 || voice > voices_.size()) return nullptr;
    return &voices_[voice - 1];
}

VoiceId NullAudioBackend::Start(const VoiceStart& voice) {
    if (!voice.clip) return 0;
    const double now = Now();
    // A 2 s clip started at 10 ends at 12; a looping one has no end until Stop sets it.
    const double end = voice.loop ? std::numeric_limits<double>::infinity() : now + voice.clip->length();
    voices_.push_back({voice.mix, end});
    const VoiceId id = voices_.size();
    played_.push_back({id, voice.clip, voice.mix, voice.loop, voice.oneShot, now});
    return id;
}

void NullAudioBackend::SetMix(VoiceId voice, const VoiceMix& mix) {
    if (Find(voice)) voices_[voice - 1].mix = mix;
}

void NullAudioBackend::Stop(VoiceId voice) {
    // The check keeps a voice that has already ended from having its end time moved later.
    if (IsPlaying(voice)) voices_[voice - 1].endTime = Now();
}

bool NullAudioBackend::IsPlaying(VoiceId voice) const {
    const Voice* found = Find(voice);
    return found && Now() < found->endTime;
}

std::optional<VoiceMix> NullAudioBackend::CurrentMix(VoiceId voice) const {
    const Voice* found = Find(voice);
    if (!found) return std::nullopt;
    return found->mix;
}

}  // namespace engine
