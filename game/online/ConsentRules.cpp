/*
 * Reduces the consent reply to an answer, then to a decision, keeping no state of its own.
 */
#include "game/online/ConsentRules.h"

#include <nlohmann/json.hpp>

namespace game {

std::optional<bool> ConsentAnswer(bool succeeded, long status, std::string_view body) {
    if (!succeeded || status != 200) return std::nullopt;
    // Parsing without exceptions turns a malformed body into a discarded value, which the object
    // test below rejects.
    const auto json = nlohmann::json::parse(body, nullptr, false);
    if (!json.is_object()) return std::nullopt;
    const auto answer = json.find(kConsentAnswerField);
    if (answer == json.end() || !answer->is_boolean()) return std::nullopt;
    return answer->get<bool>();
}

ConsentDecision DecideConsent(bool consentRequired, int startupCounter) {
    if (consentRequired && startupCounter < kConsentAskedBelowLaunch) return {true, false};
    return {false, true};
}

}  // namespace game
