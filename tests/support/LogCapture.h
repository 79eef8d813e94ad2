#pragma once
// Records what the engine logs while it is alive, so a test can assert that a failure was reported.
#include <string>
#include <vector>

#include "engine/core/Log.h"

namespace support {

struct LogEntry {
    engine::LogLevel level;
    std::string message;
};

class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<LogEntry>& entries() const { return entries_; }
    // True when an entry of that level contains the text.
    bool Contains(engine::LogLevel level, std::string_view text) const;
    // True when no entry holds a control character: each is one line of plain text.
    bool EveryEntryIsOnePlainLine() const;

private:
    std::vector<LogEntry> entries_;
    engine::LogListener previous_;
};

}  // namespace support
