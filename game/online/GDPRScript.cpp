/*
 * Fetches the consent configuration in a routine and turns its reply into a shared static state
 * and, once settled, a saved preference. The state is written only after a clear answer, so every
 * early exit leaves it as it was and a later call may ask again.
 */
#include "game/online/GDPRScript.h"

#include "engine/core/Log.h"
#include "engine/math/KVUtils.h"
#include "engine/platform/Engine.h"
#include "game/core/Config.h"
#include "game/online/ConsentRules.h"
#include "game/persistence/PreferenceKeys.h"
#include "game/persistence/SaveSystem.h"

namespace game {

engine::Routine GDPRScript::GetGDPRApplicable() {
    if (isApplicable != State::Null) co_return;
    engine::HttpRequest request = engine::Engine::Require().http.Get(Config::CONSENT_CONFIG_URL);
    co_await engine::WaitFor(request);
    const engine::HttpResult& result = request.result();
    if (!result.ok) {
        engine::KVUtils::DebugLog("No connection, going with null. Error: " + result.error);
        co_return;
    }
    // The body is the network's own text: quoted, so it cannot write lines of its own.
    engine::KVUtils::DebugLog(engine::QuotedForLog(result.text));
    const std::optional<bool> required = ConsentAnswer(result.ok, result.status, result.text);
    if (!required) {
        engine::KVUtils::DebugLog("The consent reply does not say, going with null");
        co_return;
    }
    const ConsentDecision decision = DecideConsent(*required, SaveSystem::startupCounter);
    isApplicable = decision.applicable ? State::True : State::False;
    // An answer of false, or a startup counter of 4 or more, settles consent; true with a counter
    // below 4 leaves the preference unwritten.
    if (decision.settled) engine::Prefs().SetInt(PreferenceKeys::GDPR_CONSENT_DONE, 1);
}

}  // namespace game
