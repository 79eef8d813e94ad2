#pragma once
// Damaged and hostile data files, made for real in a test's temporary folder.
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace support {

// Writes `content` byte for byte, creating or replacing the file.
void WritePlain(const std::filesystem::path& path, const std::string& content);

// The names in `folder`, sorted.
std::vector<std::string> FileNames(const std::filesystem::path& folder);

// A JSON object of `count` keys "k0", "k1" … each holding 0.
std::string ObjectWithKeys(std::size_t count);

// Something in a data file's place that the game must not read: made at a path, with the words
// the log names it by. A folder made so holds "inside" with "keep" in it.
struct UnreadableFile {
    const char* name;
    std::function<void(const std::filesystem::path&)> make;
    std::string why;
};
const std::vector<UnreadableFile>& UnreadableFiles();

}  // namespace support
