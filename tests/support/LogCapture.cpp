/*
 * Puts a listener of its own in the engine's log for the object's lifetime and hands the previous
 * one back at the end, so nested captures must end in reverse order of their creation.
 */
#include "tests/support/LogCapture.h"

namespace support {

LogCapture::LogCapture() {
    // The listener keeps this object's address, so the object must not move while it is installed.
    previous_ = engine::SetLogListener([this](engine::LogLevel level, std::string_view message) {
        entries_.push_back({level, std::string(message)});
    });
}

LogCapture::~LogCapture() { engine::SetLogListener(std::move(previous_)); }

bool LogCapture::Contains(engine::LogLevel level, std::string_view text) const {
    for (const auto& entry : entries_) {
        if (entry.level == level && entry.message.find(text) != std::string::npos) return true;
    }
    return false;
}

bool LogCapture::EveryEntryIsOnePlainLine() const {
    for (const auto& entry : entries_) {
        for (char c : entry.message) {
            if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) return false;
        }
    }
    return true;
}

}  // namespace support
