/*
 * Builds the files and folders that tests put where the game expects its data, from plain text to
 * things it must refuse to read, and lists what a folder holds.
 */
#include "tests/support/DataFiles.h"

#include <algorithm>
#include <cstdint>
#include <fstream>

#include "engine/platform/AtomicFile.h"

namespace support {

void WritePlain(const std::filesystem::path& path, const std::string& content) {
    std::ofstream(path, std::ios::binary) << content;
}

std::vector<std::string> FileNames(const std::filesystem::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        names.push_back(entry.path().filename().string());
    }
    // directory_iterator gives entries in no set order, so sorting is what lets a test compare the
    // list directly.
    std::sort(names.begin(), names.end());
    return names;
}

std::string ObjectWithKeys(std::size_t count) {
    std::string text = "{";
    // The comma goes before each key but the first: a count of 2 gives {"k0":0,"k1":0}, and 0
    // gives {}.
    for (std::size_t i = 0; i < count; ++i) text += (i ? ",\"k" : "\"k") + std::to_string(i) + "\":0";
    return text + "}";
}

const std::vector<UnreadableFile>& UnreadableFiles() {
    namespace fs = std::filesystem;
    static const std::vector<UnreadableFile> files = {
        {"folder",
         [](const fs::path& file) {
             fs::create_directory(file);
             WritePlain(file / "inside", "keep");
         },
         "is a directory"},
        {"link to a device", [](const fs::path& file) { fs::create_symlink("/dev/zero", file); },
         "is a character device"},
        // 100 GB that take no room: a size no read would survive.
        {"sparse 100 GB",
         [](const fs::path& file) {
             WritePlain(file, "");
             // Growing the empty file by size alone gives 100 * 2^30 = 107374182400 bytes, the
             // number in the expected message.
             fs::resize_file(file, std::uintmax_t{100} << 30);
         },
         "is too large (107374182400 bytes; at most 1048576)"},
        {"one byte over the limit",
         [](const fs::path& file) { WritePlain(file, "{}" + std::string(engine::kSmallFileLimit - 1, ' ')); },
         "is too large (1048577 bytes; at most 1048576)"},
    };
    return files;
}

}  // namespace support
