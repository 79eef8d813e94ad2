// The real binary, headless, against data files that used to stop it, and against stop signals.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "engine/platform/AtomicFile.h"
#include "tests/apps/TavrinProcess.h"
#include "tests/support/RunProcess.h"
#include "tests/support/TempDir.h"

namespace {

namespace fs = std::filesystem;

using app_test::Tavrin;

// Each of these once blocked start-up for ever or crashed it at every launch. The run now gets to
// the main menu, the file is out of the way under its ".bad" name, and a fresh one is in its place.
TEST(DataFiles, AHeadlessRunGetsPastFilesThatWouldStopIt) {
    const struct {
        const char* name;
        const char* file;
        std::function<void(const fs::path&)> make;
    } cases[] = {
        {"save file as a named pipe", "save.dat", [](const fs::path& file) { ::mkfifo(file.c_str(), 0644); }},
        {"preferences as a named pipe", "prefs.json",
         [](const fs::path& file) { ::mkfifo(file.c_str(), 0644); }},
        {"save file nested a hundred thousand deep", "save.dat",
         [](const fs::path& file) {
             std::ofstream(file) << "{\"a\":" << std::string(100'000, '[') << std::string(100'000, ']')
                                 << ",\"b\":1}";
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        support::TempDir dir;
        c.make(dir / c.file);
        const fs::file_type kind = fs::status(dir / c.file).type();

        const support::ProcessResult run =
            Tavrin({"--headless", "--frames", "700", "--seed", "3", "--data-dir", dir.path().string()});

        EXPECT_EQ(run.exitCode, 0) << run.output;
        EXPECT_EQ(fs::status(dir / (std::string(c.file) + ".bad")).type(), kind);
        EXPECT_TRUE(fs::is_regular_file(dir / "save.dat"));
        EXPECT_TRUE(fs::is_regular_file(dir / "prefs.json"));
        EXPECT_NE(engine::ReadWholeFile(dir / "save.dat").value_or("").find("\"kvPlayerID\":\""),
                  std::string::npos);
    }
}

// A polite kill or Ctrl-C ends an endless headless run between two frames, as a normal exit.
TEST(DataFiles, StopSignalsEndAHeadlessRun) {
    for (const int signal : {SIGTERM, SIGINT}) {
        SCOPED_TRACE(signal);
        support::TempDir dir;
        bool sent = false;
        const support::ProcessResult run =
            Tavrin({"--headless", "--data-dir", dir.path().string()}, [&](pid_t pid, std::string_view) {
                // The save file is written from a frame, so by then the frame loop runs.
                if (!sent && fs::exists(dir / "save.dat")) {
                    ::kill(pid, signal);
                    sent = true;
                }
            });
        EXPECT_TRUE(sent);
        EXPECT_EQ(run.exitCode, 0) << run.output;
    }
}

}  // namespace
