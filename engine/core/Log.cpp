#include "engine/core/Log.h"

#include <cstdio>
#include <cstdlib>
#include <utility>

namespace engine {
namespace {

LogListener& Listener() {
    static LogListener listener;
    return listener;
}

const char* Prefix(LogLevel level) {
    switch (level) {
        case LogLevel::Info:
            return "";
        case LogLevel::Warning:
            return "warning: ";
        case LogLevel::Error:
            return "error: ";
    }
    return "";
}

}  // namespace

void Log(LogLevel level, std::string_view message) {
    std::fprintf(stderr, "%s%.*s\n", Prefix(level), static_cast<int>(message.size()), message.data());
    if (Listener()) Listener()(level, message);
}

void FailFast(std::string_view message) {
    std::fprintf(stderr, "engine: %.*s\n", static_cast<int>(message.size()), message.data());
    std::abort();
}

LogListener SetLogListener(LogListener listener) { return std::exchange(Listener(), std::move(listener)); }

}  // namespace engine
