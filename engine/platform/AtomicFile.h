#pragma once
// Whole-file reads and crash-safe writes for the small files the game keeps (preferences, saves).
// A write goes to a temporary file beside the target and is renamed over it, so a crash or a full
// disk leaves either the old or the new content, never a mix. Files are held in memory whole, so
// reads take only regular files up to a size limit.
#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

namespace engine {

struct FileResult {
    bool ok = false;
    std::string error;  // Names the path and the operating system's reason; empty when ok.
};

// The operating system's words for an errno value, for the end of a message.
std::string ErrnoReason(int err);

// Replaces `path` with `content`. The folder must exist. On failure the old file is untouched and no
// temporary is left. An existing file keeps its permission bits; a symlink at `path` is replaced,
// not followed. The temporary is named `path` + ".tmp-" + six letters or digits.
FileResult WriteFileAtomically(const std::filesystem::path& path, std::string_view content);

// Removes the temporaries WriteFileAtomically leaves for `path` (and for its ".bad" copies) when the
// program is killed between creating and renaming one. Only regular files of exactly that naming
// go; each removal is logged. Meant for start-up, before anything of this program writes `path`.
void RemoveStaleTemporaries(const std::filesystem::path& path);

// The most a preference or save file may hold. Far above what the game writes, and small enough to
// read whole at once.
inline constexpr std::size_t kSmallFileLimit = std::size_t{1} << 20;

struct SmallFile {
    enum class Status { Read, Missing, NotRegular, TooLarge, Failed };
    Status status = Status::Failed;
    std::string bytes;
    // Unless read: why not, as the end of a sentence naming the file ("is a named pipe").
    std::string why;
    // The operating system's reason where there is one: EISDIR for a folder, EINVAL for another
    // kind of file, EFBIG when too large.
    std::error_code error;
};

// Reads a regular file (a symlink is followed) of at most `limit` bytes. Anything else is refused
// without reading it: a named pipe or a device is not even opened, so the read never blocks, and the
// size is checked before a byte is read.
SmallFile ReadSmallFile(const std::filesystem::path& path, std::size_t limit = kSmallFileLimit);

// ReadSmallFile's bytes, or nullopt when it cannot read them; `why` (if given) then says why.
std::optional<std::string> ReadWholeFile(const std::filesystem::path& path, std::error_code* why = nullptr);

// The path in double quotes, as log lines and error texts name files, escaped as QuotedForLog does.
std::string QuotedPath(const std::filesystem::path& path);

}  // namespace engine
