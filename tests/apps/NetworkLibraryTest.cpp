// The network library (libcurl and its TLS stack, several megabytes of a window's memory) opens with
// the first request that has somewhere to go: a game run without a server never maps it.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "tests/apps/TavrinProcess.h"
#include "tests/support/HttpTestServer.h"
#include "tests/support/TempDir.h"

namespace {

using app_test::Tavrin;

bool MapsLibcurl(pid_t pid) {
    std::ifstream maps("/proc/" + std::to_string(pid) + "/maps");
    std::string line;
    while (std::getline(maps, line)) {
        if (line.find("libcurl") != std::string::npos) return true;
    }
    return false;
}

TEST(NetworkLibrary, OpensOnlyForARequestWithSomewhereToGo) {
    support::TempDir dir;
    const std::filesystem::path config = dir / "down.json";
    std::ofstream(config) << R"({"serverBaseAddress": "http://127.0.0.1:)" << support::ClosedPort() << "\"}";
    const struct {
        const char* name;
        std::vector<std::string> settings;
        bool opens;
        const char* logged;
    } cases[] = {
        {"no server", {}, false, "Leaderboard fetch failed: not sent: it names no server"},
        {"a server that is down", {"--config", config.string()}, true, "Leaderboard fetch failed: "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Past the menu, where the leaderboard is fetched, and long enough after it to be seen.
        std::vector<std::string> arguments = {"--headless", "--frames", "6000", "--data-dir",
                                              (dir / c.name).string()};
        arguments.insert(arguments.end(), c.settings.begin(), c.settings.end());
        bool mapped = false;
        const support::ProcessResult run =
            Tavrin(arguments, [&](pid_t pid, std::string_view) { mapped = mapped || MapsLibcurl(pid); });
        EXPECT_EQ(run.exitCode, 0) << run.output;
        EXPECT_NE(run.output.find(c.logged), std::string::npos) << run.output;
        EXPECT_EQ(mapped, c.opens);
    }
}

}  // namespace
