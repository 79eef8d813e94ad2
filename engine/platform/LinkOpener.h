#pragma once
// Opens a web link in the system's browser. Only http and https addresses are opened: a link comes
// from settings or from a server's reply, and a file:, javascript: or custom-scheme address could
// start anything on the device. The opener, xdg-open, is started directly with the address as its
// one argument, never through a shell, and is not waited for.
#include <string_view>

namespace engine {

// False, with a logged line, when the address is refused or the opener cannot be started.
bool OpenURL(std::string_view address);

}  // namespace engine
