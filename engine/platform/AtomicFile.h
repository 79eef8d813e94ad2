#pragma once
// Whole-file reads and crash-safe writes for the small files the game keeps (preferences, saves).
// A write goes to a temporary file beside the target and is renamed over it, so a crash or a full
// disk leaves either the old or the new content, never a mix. Files are held in memory whole.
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

// Replaces `path` with `content`. The folder must exist. On failure the old file is untouched and no
// temporary is left. An existing file keeps its permission bits; a symlink at `path` is replaced,
// not followed.
FileResult WriteFileAtomically(const std::filesystem::path& path, std::string_view content);

// The file's bytes, or nullopt when it cannot be read; `why` (if given) then says why.
std::optional<std::string> ReadWholeFile(const std::filesystem::path& path, std::error_code* why = nullptr);

// The path in double quotes, as log lines and error texts name files.
std::string QuotedPath(const std::filesystem::path& path);

// Copies `path` to `aside` byte for byte, replacing any earlier `aside`.
FileResult CopyAside(const std::filesystem::path& path, const std::filesystem::path& aside);

}  // namespace engine
