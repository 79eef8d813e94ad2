#include "engine/platform/AtomicFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Log.h"

namespace engine {

std::string QuotedPath(const std::filesystem::path& path) { return QuotedForLog(path.native()); }

namespace {

FileResult WriteFailure(const std::filesystem::path& path, std::string_view step, int err) {
    return {false, "cannot write " + QuotedPath(path) + " (" + std::string(step) + "): " + ErrnoReason(err)};
}

// Returns 0 or the errno of the failed write.
int WriteAll(int fd, std::string_view content) {
    const char* data = content.data();
    std::size_t left = content.size();
    while (left > 0) {
        const ssize_t written = ::write(fd, data, left);
        if (written < 0) {
            if (errno == EINTR) continue;
            return errno;
        }
        // A regular file never takes zero bytes of a non-empty write; without this a broken
        // filesystem would spin here forever.
        if (written == 0) return EIO;
        data += written;
        left -= static_cast<std::size_t>(written);
    }
    return 0;
}

int SyncRetrying(int fd) {
    while (::fsync(fd) != 0) {
        if (errno != EINTR) return errno;
    }
    return 0;
}

// The rename is only durable once the folder's entry is on disk. By now the new content is in
// place, so a failure here is reported as a warning rather than as a failed write: callers must not
// believe the old content is still there.
void SyncFolder(const std::filesystem::path& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    int err = fd < 0 ? errno : SyncRetrying(fd);
    if (fd >= 0) ::close(fd);
    // Some filesystems cannot sync a folder at all; that is not worth a line in the log.
    if (err != 0 && err != EINVAL && err != ENOTSUP) {
        LogWarning("AtomicFile: cannot flush folder " + QuotedPath(folder) + ": " + ErrnoReason(err));
    }
}

// The name mkostemp gives `target`'s temporary: ".tmp-" and six letters or digits after it.
bool IsTemporaryOf(std::string_view name, std::string_view target) {
    constexpr std::string_view kMarker = ".tmp-";
    constexpr std::size_t kRandomLetters = 6;
    if (name.size() != target.size() + kMarker.size() + kRandomLetters || !name.starts_with(target))
        return false;
    name.remove_prefix(target.size());
    if (!name.starts_with(kMarker)) return false;
    name.remove_prefix(kMarker.size());
    return std::all_of(name.begin(), name.end(), [](char c) {
        return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
    });
}

// A temporary of one of the copies a damaged `target` is kept as (".bad", ".bad.<digits>"): their
// writes are atomic too, so a kill leaves temporaries of them as well.
bool IsTemporaryOfCopy(std::string_view name, std::string_view target) {
    const std::string bad = std::string(target) + ".bad";
    if (IsTemporaryOf(name, bad)) return true;
    if (!name.starts_with(bad + ".")) return false;
    const std::size_t digits = name.find_first_not_of("0123456789", bad.size() + 1);
    if (digits == bad.size() + 1 || digits == std::string_view::npos) return false;
    return IsTemporaryOf(name, name.substr(0, digits));
}

}  // namespace

std::string ErrnoReason(int err) { return std::generic_category().message(err); }

void RemoveStaleTemporaries(const std::filesystem::path& path) {
    const std::string target = path.filename().native();
    if (target.empty()) return;
    const std::filesystem::path folder = path.has_parent_path() ? path.parent_path() : ".";
    std::error_code ec;
    std::vector<std::filesystem::path> stale;
    for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().native();
        if (!IsTemporaryOf(name, target) && !IsTemporaryOfCopy(name, target)) continue;
        // Only what a write of ours could have left: never a folder, and a link is not followed.
        std::error_code kind;
        if (it->symlink_status(kind).type() == std::filesystem::file_type::regular)
            stale.push_back(it->path());
    }
    for (const std::filesystem::path& file : stale) {
        if (::unlink(file.c_str()) == 0) {
            LogInfo("AtomicFile: removed " + QuotedPath(file) + ", left by an interrupted write");
        } else {
            LogWarning("AtomicFile: cannot remove " + QuotedPath(file) + ": " + ErrnoReason(errno));
        }
    }
}

FileResult WriteFileAtomically(const std::filesystem::path& path, std::string_view content) {
    if (!path.has_filename()) return WriteFailure(path, "no file name", EINVAL);
    const std::filesystem::path folder = path.has_parent_path() ? path.parent_path() : ".";

    std::string temporary = path.string() + ".tmp-XXXXXX";
    const int fd = ::mkostemp(temporary.data(), O_CLOEXEC);
    if (fd < 0) return WriteFailure(path, "creating temporary file", errno);

    auto abandon = [&](std::string_view step, int err) {
        ::unlink(temporary.c_str());
        return WriteFailure(path, step, err);
    };

    // mkostemp makes the file private (0600); a rewrite should not quietly change who may read it.
    struct stat existing {};
    const mode_t mode = ::stat(path.c_str(), &existing) == 0 ? (existing.st_mode & 07777) : 0644;
    (void)::fchmod(fd, mode);  // The content matters more than the mode; go on without it.

    if (int err = WriteAll(fd, content); err != 0) {
        ::close(fd);
        return abandon("writing", err);
    }
    if (int err = SyncRetrying(fd); err != 0) {
        ::close(fd);
        return abandon("flushing", err);
    }
    // Network filesystems may report a lost write only here. EINTR leaves the descriptor closed on
    // Linux, and the data was already flushed, so it is not a failure.
    if (::close(fd) != 0 && errno != EINTR) return abandon("closing", errno);
    if (::rename(temporary.c_str(), path.c_str()) != 0) return abandon("replacing", errno);

    SyncFolder(folder);
    return {true, {}};
}

namespace {

const char* KindOf(mode_t mode) {
    if (S_ISDIR(mode)) return "a directory";
    if (S_ISFIFO(mode)) return "a named pipe";
    if (S_ISCHR(mode)) return "a character device";
    if (S_ISBLK(mode)) return "a block device";
    if (S_ISSOCK(mode)) return "a socket";
    return "not a regular file";
}

SmallFile Unusable(SmallFile::Status status, std::string why, int err = 0) {
    SmallFile file;
    file.status = status;
    file.why = std::move(why);
    if (err != 0) file.error = std::error_code(err, std::generic_category());
    return file;
}

SmallFile NotRegular(mode_t mode) {
    // A folder keeps its own errno, which is what callers and people recognise.
    return Unusable(SmallFile::Status::NotRegular, std::string("is ") + KindOf(mode),
                    S_ISDIR(mode) ? EISDIR : EINVAL);
}

SmallFile TooLarge(std::uintmax_t size, std::size_t limit) {
    return Unusable(
        SmallFile::Status::TooLarge,
        "is too large (" + std::to_string(size) + " bytes; at most " + std::to_string(limit) + ")", EFBIG);
}

SmallFile CannotRead(int err) {
    return Unusable(err == ENOENT ? SmallFile::Status::Missing : SmallFile::Status::Failed,
                    "cannot be read: " + ErrnoReason(err), err);
}

}  // namespace

SmallFile ReadSmallFile(const std::filesystem::path& path, std::size_t limit) {
    // Looked at before opening: opening a named pipe waits for a writer, and opening a device may
    // do something. The opened file is looked at again, in case the name changed in between.
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0) return CannotRead(errno);
    if (!S_ISREG(info.st_mode)) return NotRegular(info.st_mode);
    if (static_cast<std::uintmax_t>(info.st_size) > limit) return TooLarge(info.st_size, limit);

    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (fd < 0) return CannotRead(errno);
    auto closing = [fd](SmallFile result) {
        ::close(fd);
        return result;
    };
    if (::fstat(fd, &info) != 0) return closing(CannotRead(errno));
    if (!S_ISREG(info.st_mode)) return closing(NotRegular(info.st_mode));
    if (static_cast<std::uintmax_t>(info.st_size) > limit) return closing(TooLarge(info.st_size, limit));

    // One byte more than allowed is asked for, so that a file growing under us is still caught.
    SmallFile file;
    file.bytes.resize(static_cast<std::size_t>(info.st_size) + 1);
    std::size_t got = 0;
    for (;;) {
        if (got == file.bytes.size()) {
            if (got > limit) return closing(TooLarge(got, limit));
            file.bytes.resize(std::min(got * 2 + 1, limit + 1));
        }
        const ssize_t n = ::read(fd, file.bytes.data() + got, file.bytes.size() - got);
        if (n < 0) {
            if (errno == EINTR) continue;
            return closing(CannotRead(errno));
        }
        if (n == 0) break;
        got += static_cast<std::size_t>(n);
    }
    if (got > limit) return closing(TooLarge(got, limit));
    file.bytes.resize(got);
    file.status = SmallFile::Status::Read;
    return closing(std::move(file));
}

std::optional<std::string> ReadWholeFile(const std::filesystem::path& path, std::error_code* why) {
    SmallFile file = ReadSmallFile(path);
    if (why) *why = file.error;
    if (file.status != SmallFile::Status::Read) return std::nullopt;
    return std::move(file.bytes);
}

}  // namespace engine
