/*
 * Exercises atomic writing, whole and limited reading, and the removal of leftover temporaries on
 * the real file system. Each test works in a temporary directory of its own, and many list its
 * names at the end, so that a stray file shows up as a surplus entry. Failures come from real
 * conditions such as an absent folder, a size limit or a directory in the target's place, and are
 * judged both by the returned message and by what remains on disk. One test changes a limit and a
 * signal handler of the whole process and restores both before it checks the outcome.
 */
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/types.h>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/platform/AtomicFile.h"
#include "tests/support/DataFiles.h"
#include "tests/support/TempDir.h"

namespace {

namespace fs = std::filesystem;

// The mask drops the file type and keeps the permission, set-id and sticky bits. When stat fails
// the expectation records it and the result is 0, because info starts zeroed.
mode_t ModeOf(const fs::path& path) {
    struct stat info {};
    EXPECT_EQ(::stat(path.c_str(), &info), 0);
    return info.st_mode & 07777;
}

TEST(AtomicFileTest, WrittenBytesReadBackExactly) {
    // The length is passed because the string would otherwise end at the embedded zero byte. The
    // six bytes are a, 0, b, 0xff, carriage return and line feed.
    std::string binary("a\0b\xff\r\n", 6);
    std::string large(300 * 1024, '\0');
    // The pattern repeats every 251 bytes, a prime, so it never lines up with power-of-two blocks
    // and a lost or swapped block would change the content.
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
        EXPECT_EQ(support::FileNames(dir.path()), std::vector<std::string>{"data.bin"});
    }
}

TEST(AtomicFileTest, ReplacingAFileLeavesNoTemporaryBehind) {
    support::TempDir dir;
    const fs::path file = dir / "prefs.json";
    // Longer than its replacements, so writing over it in place would leave a tail of old text
    // behind.
    support::WritePlain(file, "old content that is longer than the new one");

    ASSERT_TRUE(engine::WriteFileAtomically(file, "new").ok);
    ASSERT_TRUE(engine::WriteFileAtomically(file, "newer").ok);

    // Compares an optional with a string: a failed read gives an empty optional, which is unequal
    // and fails here too.
    EXPECT_EQ(engine::ReadWholeFile(file), "newer");
    EXPECT_EQ(support::FileNames(dir.path()), std::vector<std::string>{"prefs.json"});
}

TEST(AtomicFileTest, WriteIntoMissingFolderFailsAndCreatesNothing) {
    support::TempDir dir;
    const fs::path file = dir / "absent" / "prefs.json";

    const engine::FileResult result = engine::WriteFileAtomically(file, "{}");

    EXPECT_FALSE(result.ok);
    // The message has to name the file as well as carry the system's reason.
    EXPECT_NE(result.error.find(file.string()), std::string::npos) << result.error;
    EXPECT_NE(result.error.find("No such file or directory"), std::string::npos) << result.error;
    // An empty listing also shows that the missing folder was not created along the way.
    EXPECT_TRUE(support::FileNames(dir.path()).empty());
}

// A file size limit makes the write stop part way, which is what a full disk does.
TEST(AtomicFileTest, WriteFailingPartWayKeepsTheOldFile) {
    support::TempDir dir;
    const fs::path file = dir / "save.json";
    support::WritePlain(file, "old");

    rlimit saved{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &saved), 0);
    // Starts from the saved limits so that the hard limit stays as it was; a process may raise its
    // soft limit again up to that without privileges.
    rlimit tight = saved;
    tight.rlim_cur = 4096;
    // Going past the limit raises SIGXFSZ, which by default ends the process. With the signal
    // ignored, the write call fails with an error instead, the one worded "File too large" below.
    auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &tight), 0);
    // 64 KiB against a limit of 4096 bytes: the start fits and the rest does not, so the failure
    // comes in the middle of the content.
    const engine::FileResult result = engine::WriteFileAtomically(file, std::string(64 * 1024, 'x'));
    ::setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, previousHandler);

    EXPECT_FALSE(result.ok);
    EXPECT_NE(result.error.find(file.string()), std::string::npos) << result.error;
    EXPECT_NE(result.error.find("File too large"), std::string::npos) << result.error;
    EXPECT_EQ(engine::ReadWholeFile(file), "old");
    EXPECT_EQ(support::FileNames(dir.path()), std::vector<std::string>{"save.json"});
}

TEST(AtomicFileTest, FailedReplaceOfAFolderRemovesTheTemporary) {
    support::TempDir dir;
    const fs::path target = dir / "taken";
    // A file cannot be renamed onto a directory, so this target can't be replaced. The file inside
    // shows that the folder's content is left alone as well.
    fs::create_directory(target);
    support::WritePlain(target / "inside", "keep");

    const engine::FileResult result = engine::WriteFileAtomically(target, "content");

    EXPECT_FALSE(result.ok);
    EXPECT_NE(result.error.find(target.string()), std::string::npos) << result.error;
    EXPECT_EQ(support::FileNames(dir.path()), std::vector<std::string>{"taken"});
    EXPECT_EQ(engine::ReadWholeFile(target / "inside"), "keep");
}

TEST(AtomicFileTest, RewriteKeepsPermissionBitsAndNewFilesAreReadable) {
    support::TempDir dir;
    const fs::path existing = dir / "existing";
    support::WritePlain(existing, "old");
    // 0640 differs from the 0644 expected of a new file, so bits that were kept can be told from
    // bits that were merely defaulted.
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
        // The code is compared with a portable condition, so the check does not depend on which
        // error category reported it.
        EXPECT_EQ(why, c.reason);
        // The second argument is optional; leaving it out must give the same refusal.
        EXPECT_FALSE(engine::ReadWholeFile(c.path).has_value());
    }
}

// Only regular files within the limit are read; anything else is refused by its kind or size before
// a byte is read, so neither a pipe nor a device nor a huge sparse file can block or exhaust memory.
TEST(AtomicFileTest, ReadSmallFileTakesOnlyRegularFilesWithinTheLimit) {
    using Status = engine::SmallFile::Status;
    support::TempDir dir;
    // The limit itself is still allowed: 1048576 bytes are read, and one more byte is refused.
    const std::string atLimit(engine::kSmallFileLimit, 'x');
    support::WritePlain(dir / "at-limit", atLimit);
    support::WritePlain(dir / "over-limit", atLimit + "x");
    support::WritePlain(dir / "plain", "{}");
    // Links are followed and judged by what they lead to: this one is read like the plain file,
    // the next is refused as a character device.
    fs::create_symlink(dir / "plain", dir / "link-to-plain");
    fs::create_symlink("/dev/zero", dir / "link-to-zero");
    fs::create_directory(dir / "folder");
    // Nothing ever opens the pipe for writing, so an ordinary blocking open for reading would hang
    // the test here.
    ASSERT_EQ(::mkfifo((dir / "pipe").c_str(), 0644), 0);
    // 100 GB that take no room: a size the read would never survive.
    {
        // resize_file needs an existing file, so an empty one is made first. 100 shifted left by
        // 30 is 107374182400, the size quoted in the expected message.
        std::ofstream(dir / "sparse").close();
        fs::resize_file(dir / "sparse", std::uintmax_t{100} << 30);
    }

    // The name is both the trace label and the file's name in the directory. A refused file must
    // come back with no bytes, hence the size of 0 in those rows.
    const struct {
        const char* name;
        Status status;
        std::string why;
        std::size_t size;
    } cases[] = {
        {"plain", Status::Read, "", 2},
        {"link-to-plain", Status::Read, "", 2},
        {"at-limit", Status::Read, "", engine::kSmallFileLimit},
        {"over-limit", Status::TooLarge, "is too large (1048577 bytes; at most 1048576)", 0},
        {"sparse", Status::TooLarge, "is too large (107374182400 bytes; at most 1048576)", 0},
        {"link-to-zero", Status::NotRegular, "is a character device", 0},
        {"folder", Status::NotRegular, "is a directory", 0},
        {"pipe", Status::NotRegular, "is a named pipe", 0},
        {"missing", Status::Missing, "cannot be read: No such file or directory", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const engine::SmallFile file = engine::ReadSmallFile(dir / c.name);
        EXPECT_EQ(file.status, c.status);
        EXPECT_EQ(file.why, c.why);
        EXPECT_EQ(file.bytes.size(), c.size);
    }
    // The table compares sizes only; this checks the content of the largest file accepted.
    EXPECT_EQ(engine::ReadSmallFile(dir / "at-limit").bytes, atLimit);
}

TEST(AtomicFileTest, StaleTemporariesOfOurNamingAreRemovedAndNothingElse) {
    support::TempDir dir;
    // The accepted form is the file's name, optionally .bad or .bad with a number, then .tmp- and
    // six letters or digits.
    const std::vector<std::string> stale = {"save.dat.tmp-AbC123", "save.dat.bad.tmp-000000",
                                            "save.dat.bad.3.tmp-zZ9yY8"};
    // Most of these miss that form in one respect: a suffix of five or seven characters,
    // characters other than letters and digits, another base name, x where a number belongs, or an
    // extra leading letter. The first two have no temporary suffix at all.
    const std::vector<std::string> kept = {"save.dat",
                                           "save.dat.bad",
                                           "save.dat.tmp-short",
                                           "save.dat.tmp-TOOLONG",
                                           "save.dat.tmp-ab_cd!",
                                           "prefs.json.tmp-AbC123",
                                           "other.dat.tmp-AbC123",
                                           "save.dat.bad.x.tmp-AbC123",
                                           "xsave.dat.tmp-AbC123"};
    for (const auto& name : stale) support::WritePlain(dir / name, "partial");
    for (const auto& name : kept) support::WritePlain(dir / name, "keep");
    // A folder or a link of the right name is not something a write of ours leaves.
    fs::create_directory(dir / "save.dat.tmp-Folder");
    // "Linked" and "Folder" both have six letters, so only the kind of entry can save them from
    // removal.
    fs::create_symlink(dir / "save.dat", dir / "save.dat.tmp-Linked");

    engine::RemoveStaleTemporaries(dir / "save.dat");

    std::vector<std::string> expected = kept;
    expected.push_back("save.dat.tmp-Folder");
    expected.push_back("save.dat.tmp-Linked");
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(support::FileNames(dir.path()), expected);
    // The data file must survive with its content, although a link with a temporary's name points
    // at it.
    EXPECT_EQ(engine::ReadWholeFile(dir / "save.dat"), "keep");
}

}  // namespace
