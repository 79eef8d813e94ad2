#include "engine/platform/LinkOpener.h"

#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <optional>
#include <string>
#include <thread>

#include "engine/core/Log.h"

extern char** environ;

namespace engine {
namespace {

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    return text.size() >= prefix.size() &&
           std::equal(prefix.begin(), prefix.end(), text.begin(), [](char a, char b) {
               return std::tolower(static_cast<unsigned char>(a)) ==
                      std::tolower(static_cast<unsigned char>(b));
           });
}

bool IsControl(char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7f; }

// Why the address may not be opened; nothing when it may.
std::optional<std::string_view> Refusal(std::string_view address) {
    if (std::ranges::any_of(address, IsControl)) return "it holds control characters";
    for (std::string_view scheme : {"http://", "https://"}) {
        if (StartsWithNoCase(address, scheme)) {
            if (address.size() == scheme.size()) return "it names no host";
            return std::nullopt;
        }
    }
    return "only http and https links are opened";
}

// Waits for the opener in the background, so it leaves no zombie and the frame never waits.
void ReapWhenDone(pid_t pid) {
    std::thread([pid] {
        int status = 0;
        while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
        }
    }).detach();
}

}  // namespace

bool OpenURL(std::string_view address) {
    if (const auto refusal = Refusal(address)) {
        LogWarning("Links: refused to open " + QuotedForLog(address) + ": " + std::string(*refusal));
        return false;
    }
    std::string program = "xdg-open";
    std::string argument(address);
    char* arguments[] = {program.data(), argument.data(), nullptr};
    pid_t pid = 0;
    const int error = posix_spawnp(&pid, program.c_str(), nullptr, nullptr, arguments, environ);
    if (error != 0) {
        LogWarning("Links: cannot start xdg-open for " + QuotedForLog(address) + ": " + std::strerror(error));
        return false;
    }
    ReapWhenDone(pid);
    return true;
}

}  // namespace engine
