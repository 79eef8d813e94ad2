#pragma once
// The real binary run as a player's shell runs it, for the tests of what it does from the outside.
#include <signal.h>

#include <chrono>
#include <string>
#include <vector>

#include "tests/support/RunProcess.h"

namespace app_test {

// Far more than any of these runs needs, even sanitized on a busy machine: past it the run is taken
// to hang, and killed so that the test fails instead of hanging too.
inline constexpr auto kHangs = std::chrono::seconds(60);

inline support::ProcessResult Tavrin(const std::vector<std::string>& arguments,
                                     const support::ProcessWatch& watch = {}) {
    const auto start = std::chrono::steady_clock::now();
    return support::RunProcess(TAVRIN_BINARY, arguments, {}, [&](pid_t pid, std::string_view output) {
        if (std::chrono::steady_clock::now() - start > kHangs) ::kill(pid, SIGKILL);
        if (watch) watch(pid, output);
    });
}

}  // namespace app_test
