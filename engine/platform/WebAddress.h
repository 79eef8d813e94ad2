#pragma once
// What the game may send a request to or open as a link: an http:// or https:// address (the scheme
// in any case) naming a host, on one line.
#include <optional>
#include <string_view>

namespace engine {

// Why `address` is not such an address, or nothing when it is.
std::optional<std::string_view> WebAddressProblem(std::string_view address);

}  // namespace engine
