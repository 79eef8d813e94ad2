#include "engine/platform/AtomicFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

#include "engine/platform/Log.h"

namespace engine {

std::string QuotedPath(const std::filesystem::path& path) {
    // Appending rather than `"\"" + path.string()` sidesteps a false -Wrestrict in GCC 12.
    std::string quoted(1, '"');
    quoted += path.native();
    quoted += '"';
    return quoted;
}

namespace {

std::string Reason(int err) { return std::generic_category().message(err); }

FileResult WriteFailure(const std::filesystem::path& path, std::string_view step, int err) {
    return {false, "cannot write " + QuotedPath(path) + " (" + std::string(step) + "): " + Reason(err)};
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
        LogWarning("AtomicFile: cannot flush folder " + QuotedPath(folder) + ": " + Reason(err));
    }
}

}  // namespace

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

std::optional<std::string> ReadWholeFile(const std::filesystem::path& path, std::error_code* why) {
    auto fail = [&](int err) -> std::optional<std::string> {
        if (why) *why = std::error_code(err, std::generic_category());
        return std::nullopt;
    };

    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return fail(errno);

    std::string content;
    struct stat info {};
    if (::fstat(fd, &info) == 0 && info.st_size > 0) content.reserve(static_cast<std::size_t>(info.st_size));

    char buffer[64 * 1024];
    for (;;) {
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got < 0) {
            if (errno == EINTR) continue;
            const int err = errno;
            ::close(fd);
            return fail(err);
        }
        if (got == 0) break;
        content.append(buffer, static_cast<std::size_t>(got));
    }
    ::close(fd);
    if (why) why->clear();
    return content;
}

FileResult CopyAside(const std::filesystem::path& path, const std::filesystem::path& aside) {
    std::error_code why;
    const std::optional<std::string> content = ReadWholeFile(path, &why);
    if (!content) return {false, "cannot read " + QuotedPath(path) + ": " + why.message()};
    return WriteFileAtomically(aside, *content);
}

}  // namespace engine
