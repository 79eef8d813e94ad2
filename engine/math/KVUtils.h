#pragma once
// Small helpers the game's code calls by these names: a coin-flip sign and the game's log.
#include <string_view>

namespace engine {

enum class LogType { Normal = 0, Error = 1 };

struct KVUtils {
    // +1 or −1 with equal chance, from the engine's one random generator.
    static int GetRandomOneOrMinusOne();
    // "KV Debug: " + message, or "KV Error: " + message as an error entry.
    static void DebugLog(std::string_view message, LogType type = LogType::Normal);
};

}  // namespace engine
