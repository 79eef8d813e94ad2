#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/platform/AtomicFile.h"
#include "tests/support/TempDir.h"

namespace {

namespace fs = std::filesystem;

std::vector<std::string> Names(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

void WritePlain(const fs::path& path, const std::string& content) {
    std::ofstream(path, std::ios::binary) << content;
}

mode_t ModeOf(const fs::path& path) {
    struct stat info {};
    EXPECT_EQ(::stat(path.c_str(), &info), 0);
    return info.st_mode & 07777;
}

TEST(AtomicFileTest, WrittenBytesReadBackExactly) {
    std::string binary("a\0b\xff\r\n", 6);
    std::string large(300 * 1024, '\0');
    for (std::size_t i = 0; i < large.size(); ++i) large[i] = static_cast<char>(i * 31 % 251);

    const struct {
        const char* name;
        std::string content;
    } cases[] = {{"empty", ""}, {"text", "{\"startupCounter\":3}"}, {"binary", binary}, {"large", large}};

    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        support::TempDir dir;
        const fs::path file = dir / "data.bin";
        const engine::FileResult result = engine::WriteFileAtomically(file, c.content);
        ASSERT_TRUE(result.ok) << result.error;
        EXPECT_TRUE(result.error.empty());
        const auto read = engine::ReadWholeFile(file);
        ASSERT_TRUE(read.has_value());
        EXPECT_EQ(*read, c.content);
        EXPECT_EQ(Names(dir.path()), std::vector<std::string>{"data.bin"});
    }
}

TEST(AtomicFileTest, ReplacingAFileLeavesNoTemporaryBehind) {
    support::TempDir dir;
    const fs::path file = dir / "prefs.json";
    WritePlain(file, "old content that is longer than the new one");

    ASSERT_TRUE(engine::WriteFileAtomically(file, "new").ok);
    ASSERT_TRUE(engine::WriteFileAtomically(file, "newer").ok);

    EXPECT_EQ(engine::ReadWholeFile(file), "newer");
    EXPECT_EQ(Names(dir.path()), std::vector<std::string>{"prefs.json"});
}

TEST(AtomicFileTest, WriteIntoMissingFolderFailsAndCreatesNothing) {
    support::TempDir dir;
    const fs::path file = dir / "absent" / "prefs.json";

    const engine::FileResult result = engine::WriteFileAtomically(file, "{}");

    EXPECT_FALSE(result.ok);
    EXPECT_NE(result.error.find(file.string()), std::string::npos) << result.error;
    EXPECT_NE(result.error.find("No such file or directory"), std::string::npos) << result.error;
    EXPECT_TRUE(Names(dir.path()).empty());
}

// A file size limit makes the write stop part way, which is what a full disk does.
TEST(AtomicFileTest, WriteFailingPartWayKeepsTheOldFile) {
    support::TempDir dir;
    const fs::path file = dir / "save.json";
    WritePlain(file, "old");

    rlimit saved{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &saved), 0);
    rlimit tight = saved;
    tight.rlim_cur = 4096;
    auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &tight), 0);
    const engine::FileResult result = engine::WriteFileAtomically(file, std::string(64 * 1024, 'x'));
    ::setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, previousHandler);

    EXPECT_FALSE(result.ok);
    EXPECT_NE(result.error.find(file.string()), std::string::npos) << result.error;
    EXPECT_NE(result.error.find("File too large"), std::string::npos) << result.error;
    EXPECT_EQ(engine::ReadWholeFile(file), "old");
    EXPECT_EQ(Names(dir.path()), std::vector<std::string>{"save.json"});
}

TEST(AtomicFileTest, FailedReplaceOfAFolderRemovesTheTemporary) {
    support::TempDir dir;
    const fs::path target = dir / "taken";
    fs::create_directory(target);
    WritePlain(target / "inside", "keep");

    const engine::FileResult result = engine::WriteFileAtomically(target, "content");

    EXPECT_FALSE(result.ok);
    EXPECT_NE(result.error.find(target.string()), std::string::npos) << result.error;
    EXPECT_EQ(Names(dir.path()), std::vector<std::string>{"taken"});
    EXPECT_EQ(engine::ReadWholeFile(target / "inside"), "keep");
}

TEST(AtomicFileTest, RewriteKeepsPermissionBitsAndNewFilesAreReadable) {
    support::TempDir dir;
    const fs::path existing = dir / "existing";
    WritePlain(existing, "old");
    ASSERT_EQ(::chmod(existing.c_str(), 0640), 0);

    ASSERT_TRUE(engine::WriteFileAtomically(existing, "new").ok);
    ASSERT_TRUE(engine::WriteFileAtomically(dir / "fresh", "new").ok);

    EXPECT_EQ(ModeOf(existing), 0640u);
    EXPECT_EQ(ModeOf(dir / "fresh"), 0644u);
}

TEST(AtomicFileTest, ReadWholeFileSaysWhyItFailed) {
    support::TempDir dir;
    fs::create_directory(dir / "folder");

    const struct {
        const char* name;
        fs::path path;
        std::errc reason;
    } cases[] = {
        {"missing", dir / "missing", std::errc::no_such_file_or_directory},
        {"folder", dir / "folder", std::errc::is_a_directory},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::error_code why;
        EXPECT_FALSE(engine::ReadWholeFile(c.path, &why).has_value());
        EXPECT_EQ(why, c.reason);
        EXPECT_FALSE(engine::ReadWholeFile(c.path).has_value());
    }
}

TEST(AtomicFileTest, CopyAsideCopiesBytesOverAnEarlierCopy) {
    support::TempDir dir;
    const std::string damaged("{\"a\":\0\xfe", 7);
    WritePlain(dir / "prefs.json", damaged);
    WritePlain(dir / "prefs.json.bad", "an earlier, longer damaged file");

    const engine::FileResult result = engine::CopyAside(dir / "prefs.json", dir / "prefs.json.bad");

    ASSERT_TRUE(result.ok) << result.error;
    EXPECT_EQ(engine::ReadWholeFile(dir / "prefs.json.bad"), damaged);
    EXPECT_EQ(engine::ReadWholeFile(dir / "prefs.json"), damaged);
}

TEST(AtomicFileTest, CopyAsideOfMissingFileFailsWithoutCreatingTheCopy) {
    support::TempDir dir;

    const engine::FileResult result = engine::CopyAside(dir / "prefs.json", dir / "prefs.json.bad");

    EXPECT_FALSE(result.ok);
    EXPECT_NE(result.error.find((dir / "prefs.json").string()), std::string::npos) << result.error;
    EXPECT_TRUE(Names(dir.path()).empty());
}

}  // namespace
