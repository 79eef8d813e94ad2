#pragma once
// The player's settings and one-time flags as named integers, kept in one small JSON file. Every
// change rewrites the whole file atomically, which is cheap at this size but wrong for anything
// written every frame. A damaged file is kept beside it as ".bad" (or the next free ".bad.N",
// DamagedFile) and the store starts with what could be read; when no copy can be made the file is
// left alone and changes hold for this run only. Not thread-safe.
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "engine/platform/DamagedFile.h"

namespace engine {

class PreferenceStore {
public:
    // Loads `file`; a missing file is an empty store. Problems are logged, never thrown. With an
    // empty path the store lives in memory only.
    explicit PreferenceStore(std::filesystem::path file);
    // Two stores on one file would overwrite each other's changes.
    PreferenceStore(const PreferenceStore&) = delete;
    PreferenceStore& operator=(const PreferenceStore&) = delete;
    PreferenceStore(PreferenceStore&&) = default;
    PreferenceStore& operator=(PreferenceStore&&) = default;

    int GetInt(std::string_view key, int defaultValue = 0) const;
    bool HasKey(std::string_view key) const;

    // Each change is written at once. When the write fails it is logged and the change still holds
    // for this run.
    void SetInt(std::string_view key, int value);
    void DeleteKey(std::string_view key);
    void DeleteAll();

    const std::filesystem::path& file() const { return file_; }

private:
    void Load();
    void Save();

    std::filesystem::path file_;
    DamagedOriginal original_;
    std::map<std::string, int, std::less<>> values_;
};

}  // namespace engine
