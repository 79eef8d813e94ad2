/*
 * Tests an address step by step and returns the first reason found, as a view of a string literal,
 * which stays valid for the whole run.
 */
#include "engine/platform/WebAddress.h"

#include <algorithm>
#include <cctype>

namespace engine {
namespace {

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    return text.size() >= prefix.size() &&
           std::equal(prefix.begin(), prefix.end(), text.begin(), [](char a, char b) {
               // A char may be negative, which tolower does not accept, hence the cast.
               return std::tolower(static_cast<unsigned char>(a)) ==
                      std::tolower(static_cast<unsigned char>(b));
           });
}

bool IsControl(char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7f; }

}  // namespace

std::optional<std::string_view> WebAddressProblem(std::string_view address) {
    // Has to come first: front() below needs a non-empty view.
    if (address.empty()) return "no address is set";
    // What a path joined to an empty server address leaves.
    if (address.front() == '/') return "it names no server";
    if (std::ranges::any_of(address, IsControl)) return "it holds control characters";
    for (std::string_view scheme : {"http://", "https://"}) {
        if (StartsWithNoCase(address, scheme)) {
            if (address.size() == scheme.size()) return "it names no host";
            return std::nullopt;
        }
    }
    return "it is not an http:// or https:// address";
}

}  // namespace engine
