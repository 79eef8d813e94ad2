// Opening links: what is refused, and that an accepted address reaches the system's opener as one
// argument, untouched by any shell. A stand-in xdg-open first on PATH records what it was given.
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "engine/platform/LinkOpener.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempDir.h"

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// Long enough for a loaded machine to start a shell script; not a measure of speed.
constexpr auto kOpenerPatience = 20s;

std::string OriginalPath() {
    const char* path = std::getenv("PATH");
    return path ? path : "";
}

// Sets PATH for the life of the object.
class ScopedPath {
public:
    explicit ScopedPath(const std::string& value) : saved_(OriginalPath()) {
        setenv("PATH", value.c_str(), 1);
    }
    ~ScopedPath() { setenv("PATH", saved_.c_str(), 1); }
    ScopedPath(const ScopedPath&) = delete;
    ScopedPath& operator=(const ScopedPath&) = delete;

private:
    std::string saved_;
};

// Each run writes its arguments, NUL-separated, to its own file under calls/, complete or not at all.
void WriteStandInOpener(const fs::path& bin, const fs::path& calls) {
    fs::create_directories(bin);
    fs::create_directories(calls);
    const fs::path script = bin / "xdg-open";
    std::ofstream(script) << "#!/bin/sh\n"
                          << "out='" << calls.string() << "'/call.$$\n"
                          << "for argument in \"$@\"; do printf '%s\\0' \"$argument\"; done > \"$out.tmp\"\n"
                          << "mv \"$out.tmp\" \"$out\"\n";
    fs::permissions(script, fs::perms::owner_all);
}

std::vector<std::vector<std::string>> RecordedCalls(const fs::path& calls) {
    std::vector<std::vector<std::string>> recorded;
    for (const auto& entry : fs::directory_iterator(calls)) {
        if (entry.path().extension() == ".tmp") continue;
        std::ifstream file(entry.path(), std::ios::binary);
        std::vector<std::string> arguments;
        for (std::string argument; std::getline(file, argument, '\0');) arguments.push_back(argument);
        recorded.push_back(arguments);
    }
    return recorded;
}

bool WaitFor(const std::function<bool()>& done) {
    const auto giveUp = std::chrono::steady_clock::now() + kOpenerPatience;
    while (!done()) {
        if (std::chrono::steady_clock::now() > giveUp) return false;
        std::this_thread::sleep_for(10ms);
    }
    return true;
}

// Children of this process that have exited and not been waited for.
int ZombieChildren() {
    int zombies = 0;
    const std::string parent = std::to_string(getpid());
    for (const auto& entry : fs::directory_iterator("/proc")) {
        std::ifstream stat(entry.path() / "stat");
        std::string line;
        if (!std::getline(stat, line)) continue;
        // "pid (name) state ppid ...": the name may hold blanks, so read after its last ')'.
        std::istringstream rest(line.substr(line.rfind(')') + 1));
        std::string state;
        std::string ppid;
        rest >> state >> ppid;
        if (state == "Z" && ppid == parent) ++zombies;
    }
    return zombies;
}

class LinkOpenerTest : public ::testing::Test {
protected:
    LinkOpenerTest() { WriteStandInOpener(dir / "bin", calls); }

    support::TempDir dir;
    fs::path calls = dir / "calls";
    ScopedPath path{(dir / "bin").string() + ":" + OriginalPath()};
};

TEST_F(LinkOpenerTest, RefusesEverythingButHttpAndHttps) {
    const std::vector<std::string> refused = {
        "file:///etc/passwd",
        "FILE:///etc/passwd",
        "javascript:alert(1)",
        "data:text/html,<script>alert(1)</script>",
        "mailto:someone@example.com",
        "ftp://example.com/file",
        "market://details?id=game",
        "",
        "example.com",
        "www.example.com/http://",
        " https://example.com",
        "-https://example.com",
        "http:",
        "https://",
        "http:example.com",
        "https://example.com/\nrm -rf ~",
        std::string("https://example.com/\0tail", 25),
        "https://example.com/\x1b[2J",
    };
    for (const std::string& address : refused) {
        SCOPED_TRACE(address);
        support::LogCapture log;
        EXPECT_FALSE(engine::OpenURL(address));
        EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "Links: refused")) << "a refusal is logged";
    }

    // Something that is opened, so there is a moment after which a wrongly started opener would
    // have written too.
    ASSERT_TRUE(engine::OpenURL("https://example.com/"));
    ASSERT_TRUE(WaitFor([&] { return !RecordedCalls(calls).empty(); }));
    const auto recorded = RecordedCalls(calls);
    ASSERT_EQ(recorded.size(), 1u);
    EXPECT_EQ(recorded[0], std::vector<std::string>{"https://example.com/"});
}

TEST_F(LinkOpenerTest, AnAddressReachesTheOpenerAsOneArgumentUntouchedByAShell) {
    const fs::path planted = dir / "planted";
    const std::string address = "HtTpS://example.com/a path?q='single' \"double\"; touch " +
                                planted.string() + " $(touch " + planted.string() + ") `touch " +
                                planted.string() + "` | & > < * ~ \\ #end";
    ASSERT_TRUE(engine::OpenURL(address));
    ASSERT_TRUE(WaitFor([&] { return !RecordedCalls(calls).empty(); }));
    EXPECT_EQ(RecordedCalls(calls)[0], std::vector<std::string>{address});
    EXPECT_FALSE(fs::exists(planted)) << "no part of the address was run";

    // The opener has exited; it is reaped without the caller waiting for it.
    EXPECT_TRUE(WaitFor([] { return ZombieChildren() == 0; })) << "the finished opener is left a zombie";
}

TEST_F(LinkOpenerTest, AMissingOpenerIsReportedNotFatal) {
    support::TempDir empty;
    ScopedPath onlyEmpty{empty.path().string()};
    support::LogCapture log;
    EXPECT_FALSE(engine::OpenURL("http://example.com/"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "Links: cannot start xdg-open"));
}

}  // namespace
