/*
 * Checks how the game's data folder is chosen, created and refused. DefaultDataFolder builds a
 * path from the environment, and OpenDataFolder takes an override or falls back to that path, then
 * returns either a usable absolute path or an error naming the folder. The environment and the
 * working folder belong to the whole process, so small guard objects change them and put them back
 * when they leave scope. Tests that use these guards must not run at the same time in one process.
 * Real folders are made below a TempDir.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "engine/platform/DataFolder.h"
#include "tests/support/TempDir.h"

namespace {

namespace fs = std::filesystem;

// Sets or clears a variable for one test and puts the old value back afterwards.
class ScopedEnv {
public:
    // An empty optional removes the variable, which is a different case from setting it to an
    // empty string. The name is kept as a pointer, so it has to outlive the guard; the callers
    // pass literals.
    ScopedEnv(const char* name, const std::optional<std::string>& value) : name_(name) {
        // The old value is copied before Apply runs, because the pointer from getenv may no longer
        // be good after setenv or unsetenv.
        if (const char* old = std::getenv(name)) saved_ = old;
        Apply(value);
    }
    // If the variable did not exist before, saved_ is still empty and Apply removes it again.
    ~ScopedEnv() { Apply(saved_); }
    // A copy would restore the variable a second time, possibly after another guard had set it.
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

private:
    void Apply(const std::optional<std::string>& value) {
        if (value) {
            ::setenv(name_, value->c_str(), 1);
        } else {
            ::unsetenv(name_);
        }
    }

    const char* name_;
    std::optional<std::string> saved_;
};

// Restores the working folder after a test that changes it.
class ScopedWorkingFolder {
public:
    // The initialiser records the old folder before the body switches to the new one.
    explicit ScopedWorkingFolder(const fs::path& folder) : saved_(fs::current_path()) {
        fs::current_path(folder);
    }
    ~ScopedWorkingFolder() { fs::current_path(saved_); }

private:
    fs::path saved_;
};

// The folder test comes first because is_empty throws on a missing path and is true for a regular
// file of zero bytes.
bool IsEmptyFolder(const fs::path& folder) { return fs::is_directory(folder) && fs::is_empty(folder); }

TEST(DataFolderTest, DefaultFollowsXdgDataHomeOnlyWhenAbsolute) {
    const struct {
        const char* name;
        std::optional<std::string> xdg;
        fs::path expected;
    } cases[] = {
        {"absolute", "/srv/xdg-data", "/srv/xdg-data/tavrin"},
        {"empty", "", "/home/player/.local/share/tavrin"},
        {"relative", "xdg-data", "/home/player/.local/share/tavrin"},
        {"unset", std::nullopt, "/home/player/.local/share/tavrin"},
    };
    // HOME is fixed so that the fallback path is the same on every machine.
    ScopedEnv home("HOME", "/home/player");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The guard ends with each turn of the loop, so no case sees the value of the one before.
        ScopedEnv xdg("XDG_DATA_HOME", c.xdg);
        EXPECT_EQ(engine::DefaultDataFolder(), c.expected);
    }
}

TEST(DataFolderTest, OpensTheXdgFolderWhenThereIsNoOverride) {
    support::TempDir dir;
    // The "share" folder is not made here, so opening has to create it as well as the game's
    // folder inside.
    ScopedEnv xdg("XDG_DATA_HOME", (dir / "share").string());

    const engine::DataFolderResult result = engine::OpenDataFolder(std::nullopt);

    ASSERT_TRUE(result.ok()) << result.error;
    EXPECT_EQ(result.path, dir / "share" / "tavrin");
    EXPECT_TRUE(IsEmptyFolder(result.path));
}

TEST(DataFolderTest, CreatesNestedMissingOverrideAndLeavesNoProbe) {
    support::TempDir dir;
    const fs::path wanted = dir / "a" / "b" / "c";

    const engine::DataFolderResult result = engine::OpenDataFolder(wanted);

    ASSERT_TRUE(result.ok()) << result.error;
    EXPECT_EQ(result.path, wanted);
    EXPECT_TRUE(IsEmptyFolder(wanted));

    // Opening it again, now that it holds the game's files, must leave them alone.
    std::ofstream(wanted / "prefs.json") << "{}";
    // The temporary stream above is closed at the end of its statement, so prefs.json is on disk
    // before the folder is opened again.
    ASSERT_TRUE(engine::OpenDataFolder(wanted).ok());
    // One entry means that prefs.json survived and that the second opening left no file of its own
    // behind.
    EXPECT_EQ(std::distance(fs::directory_iterator(wanted), fs::directory_iterator()), 1);
}

TEST(DataFolderTest, RelativeOverrideBecomesAbsolute) {
    support::TempDir dir;
    // Declared after dir and so destroyed before it: the process leaves the folder before
    // TempDir's destructor runs.
    ScopedWorkingFolder inside(dir.path());

    const engine::DataFolderResult result = engine::OpenDataFolder(fs::path("rel") / "data");

    ASSERT_TRUE(result.ok()) << result.error;
    EXPECT_TRUE(result.path.is_absolute());
    // equivalent() compares what is on disk and not the spelling, so a symbolic link in the
    // temporary path does no harm, and it holds only if the folder was really made.
    EXPECT_TRUE(fs::equivalent(result.path, dir / "rel" / "data"));
}

TEST(DataFolderTest, PathBlockedByARegularFileFailsNamingTheFolder) {
    support::TempDir dir;
    const fs::path plain = dir / "plain";
    std::ofstream(plain) << "not a folder";

    // All three must give the same reason, even "is a file", where the path exists and only its
    // type is wrong.
    const struct {
        const char* name;
        fs::path path;
    } cases[] = {
        {"under a file", plain / "data"}, {"is a file", plain}, {"deep under a file", plain / "x" / "y"}};

    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const engine::DataFolderResult result = engine::OpenDataFolder(c.path);

        EXPECT_FALSE(result.ok());
        const std::string expected = "cannot use data folder \"" + c.path.string() + "\": Not a directory";
        EXPECT_EQ(result.error, expected);
    }
    // The file in the way must come through all three attempts unchanged.
    std::ifstream in(plain);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "not a folder");
}

// Permission bits do not stop root, but a filesystem that takes no new files does; only a real
// write finds that out.
TEST(DataFolderTest, ExistingFolderThatTakesNoFilesFails) {
    const fs::path proc = "/proc/self";
    if (!fs::is_directory(proc)) GTEST_SKIP() << "needs Linux procfs";

    const engine::DataFolderResult result = engine::OpenDataFolder(proc);

    EXPECT_FALSE(result.ok());
    // rfind with position 0 tests for a prefix. The reason after it comes from the system and is
    // left open.
    EXPECT_EQ(result.error.rfind("cannot use data folder \"/proc/self\": ", 0), 0u) << result.error;
}

}  // namespace
