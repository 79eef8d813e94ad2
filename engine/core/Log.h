#pragma once
// The engine's log: one line per entry on stderr. Subsystems prefix their own module name
// ("Prefs: ..."). A listener can watch the entries, which is how tests see what was logged.
#include <functional>
#include <string>
#include <string_view>

namespace engine {

enum class LogLevel { Info, Warning, Error };

using LogListener = std::function<void(LogLevel, std::string_view)>;

void Log(LogLevel level, std::string_view message);
inline void LogInfo(std::string_view message) { Log(LogLevel::Info, message); }
inline void LogWarning(std::string_view message) { Log(LogLevel::Warning, message); }
inline void LogError(std::string_view message) { Log(LogLevel::Error, message); }

// A fault in the code itself (a call the engine's contract rules out): says so on stderr and stops
// at once, so the fault is caught where it happens.
[[noreturn]] void FailFast(std::string_view message);

// `text` in double quotes, safe to print whatever it holds: control characters (C0, DEL, C1, the
// Unicode line and paragraph separators, the bidirectional controls) as \uXXXX, bytes that are not
// UTF-8 as \xNN, and `"` and `\` behind a backslash. Every key and path a log line quotes goes
// through this, so that a file or folder name cannot forge a line or drive the terminal.
std::string QuotedForLog(std::string_view text);

// Replaces the listener and returns the previous one; an empty listener removes it.
LogListener SetLogListener(LogListener listener);

}  // namespace engine
