#pragma once
// Loads the save record once at start-up and writes it back when asked. The record is class-wide:
// every part of the game reads and changes SaveSystem::saveData in place. A save is atomic, so a
// crash mid-write leaves the previous file, and start-up removes the temporary such a crash leaves.
// A file that cannot be used, whole or in part, is kept as "save.dat.bad" (or the next free
// "save.dat.bad.N", DamagedFile) before anything is written over it, so the player's statistics can
// still be recovered by hand; when no copy can be made the file is left alone and the run keeps its
// record in memory only.
#include <filesystem>
#include <string>

#include "engine/platform/DamagedFile.h"
#include "game/persistence/SaveBlock.h"

namespace game {

class SaveSystem {
public:
    // Runs Load(). With an empty folder the record lives in memory only and is never written.
    explicit SaveSystem(std::filesystem::path dataFolder);
    SaveSystem(const SaveSystem&) = delete;
    SaveSystem& operator=(const SaveSystem&) = delete;

    // Counts this launch, then reads the file, or starts a new record with a new identifier and
    // writes it when there is no usable file. A record read without an identifier gets one, written
    // at once.
    void Load();
    // Replaces the file with saveData. A failure is logged; the record in memory stays as it is.
    // Nothing is written while a damaged file waits to be kept aside.
    void Save();

    const std::filesystem::path& path() const { return path_; }

    static inline SaveBlock saveData;
    // This launch's number, 1 on the first.
    static inline int startupCounter = 0;
    // Appended to the data folder.
    static constexpr const char* FL_NM = "/save.dat";

private:
    void CountStartup();
    // True when the file gave the record; false when there is none or it was unusable.
    bool LoadFromFile();
    void ReportUnreadable(const std::string& reason);
    void SaveNew();
    static std::string GPID();

    std::filesystem::path path_;
    engine::DamagedOriginal original_;
};

}  // namespace game
