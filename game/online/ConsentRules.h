#pragma once
// What the consent configuration's reply settles. Only a reply that says what it means settles
// anything: an HTTP 200 whose body is a JSON object with the boolean answer field.
#include <optional>
#include <string_view>

namespace game {

// The answer field of the consent configuration's JSON object.
inline constexpr const char* kConsentAnswerField = "consentRequired";
// Consent is asked on the first launches only.
inline constexpr int kConsentAskedBelowLaunch = 4;

// Whether consent rules apply; nullopt when the reply does not say.
std::optional<bool> ConsentAnswer(bool succeeded, long status, std::string_view body);

struct ConsentDecision {
    // The consent screen is due at this launch.
    bool applicable = false;
    // Consent is settled for good: nothing will be asked.
    bool settled = false;
};

ConsentDecision DecideConsent(bool consentRequired, int startupCounter);

}  // namespace game
