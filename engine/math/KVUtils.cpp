/*
 * Draws a random sign from the shared generator and prefixes log messages by type.
 */
#include "engine/math/KVUtils.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/platform/Engine.h"

namespace engine {

// Range gives 1 or 2, which maps to -1 or 1.
int KVUtils::GetRandomOneOrMinusOne() { return Rng().Range(1, 3) * 2 - 3; }

void KVUtils::DebugLog(std::string_view message, LogType type) {
    if (type == LogType::Error) {
        LogError("KV Error: " + std::string(message));
    } else {
        LogInfo("KV Debug: " + std::string(message));
    }
}

}  // namespace engine
