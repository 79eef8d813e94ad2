/*
 * Checks a web address, starts xdg-open on it as a child process and leaves a detached thread to
 * collect the child's exit status. A true result means only that the program started, not that a
 * page opened.
 */
#include "engine/platform/LinkOpener.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cerrno>
#include <cstring>
#include <string>
#include <thread>

#include "engine/core/Log.h"
#include "engine/platform/WebAddress.h"

extern char** environ;

namespace engine {
namespace {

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
    if (const auto refusal = WebAddressProblem(address)) {
        LogWarning("Links: refused to open " + QuotedForLog(address) + ": " + std::string(*refusal));
        return false;
    }
    std::string program = "xdg-open";
    std::string argument(address);
    char* arguments[] = {program.data(), argument.data(), nullptr};
    pid_t pid = 0;
    // The error comes back as the return value, not through errno. The address was copied above
    // because argv needs writable, null-terminated strings, which a string_view does not promise.
    const int error = posix_spawnp(&pid, program.c_str(), nullptr, nullptr, arguments, environ);
    if (error != 0) {
        LogWarning("Links: cannot start xdg-open for " + QuotedForLog(address) + ": " + std::strerror(error));
        return false;
    }
    ReapWhenDone(pid);
    return true;
}

}  // namespace engine
