/*
 * Writes entries to stderr and then passes them to one optional listener, and quotes outside text
 * for use inside entries. FailFast writes directly and aborts, so the listener never hears of it.
 * Quoting walks the text one decoded character at a time and picks an escape for each.
 */
#include "engine/core/Log.h"

#include <cstdio>
#include <cstdlib>
#include <utility>

#include "engine/ui/text/Utf8.h"

namespace engine {
namespace {

// Built on first use, so logging already works while other files' globals are being constructed.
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

// Characters a terminal or a log reader may act on rather than show.
bool ActsRatherThanShows(char32_t c) {
    return c < 0x20 || (c >= 0x7F && c <= 0x9F) || c == 0x2028 || c == 0x2029 ||
           (c >= 0x202A && c <= 0x202E) || (c >= 0x2066 && c <= 0x2069) || c == 0x200E || c == 0x200F ||
           c == 0x061C;
}

}  // namespace

std::string QuotedForLog(std::string_view text) {
    static constexpr char kHex[] = "0123456789abcdef";
    std::string quoted(1, '"');
    quoted.reserve(text.size() + 2);
    for (std::size_t at = 0; at < text.size();) {
        const Utf8Character one = DecodeUtf8At(text, at);
        if (!one.wellFormed) {
            const auto byte = static_cast<unsigned char>(text[at]);
            quoted += "\\x";
            quoted += kHex[byte >> 4];
            quoted += kHex[byte & 0xF];
        } else if (ActsRatherThanShows(one.codePoint)) {
            quoted += "\\u";
            // Four digits are enough, as the highest character escaped here is U+2069. U+202E
            // comes out as 2, 0, 2, e, highest four bits first.
            for (int shift = 12; shift >= 0; shift -= 4) quoted += kHex[(one.codePoint >> shift) & 0xF];
        } else {
            if (one.codePoint == '"' || one.codePoint == '\\') quoted += '\\';
            quoted.append(text.substr(at, one.length));
        }
        at += one.length;
    }
    quoted += '"';
    return quoted;
}

void Log(LogLevel level, std::string_view message) {
    // The length is passed along because a string_view need not end in a null character.
    std::fprintf(stderr, "%s%.*s\n", Prefix(level), static_cast<int>(message.size()), message.data());
    if (Listener()) Listener()(level, message);
}

void FailFast(std::string_view message) {
    std::fprintf(stderr, "engine: %.*s\n", static_cast<int>(message.size()), message.data());
    std::abort();
}

// The previous listener is handed back so that a caller can restore it later.
LogListener SetLogListener(LogListener listener) { return std::exchange(Listener(), std::move(listener)); }

}  // namespace engine
