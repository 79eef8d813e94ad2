#include "game/persistence/SaveSystem.h"

#include <climits>
#include <string_view>
#include <utility>

#include "engine/core/Log.h"
#include "engine/math/KVUtils.h"
#include "engine/platform/AtomicFile.h"
#include "engine/platform/DamagedFile.h"
#include "engine/platform/Engine.h"
#include "game/persistence/PreferenceKeys.h"
#include "game/persistence/SaveBlockJson.h"

namespace game {
namespace {

// Digits and capitals without I, J, O and 0, which are easily misread when a player reads it out.
constexpr std::string_view kIdAlphabet = "123456789ABCDEFGHKLMNPQRSTUVWXYZ";
constexpr int kIdLength = 10;

std::filesystem::path SavePath(std::filesystem::path folder) {
    if (folder.empty()) return folder;
    folder += SaveSystem::FL_NM;
    return folder;
}

}  // namespace

SaveSystem::SaveSystem(std::filesystem::path dataFolder)
    : path_(SavePath(std::move(dataFolder))), original_("Save", path_) {
    Load();
}

void SaveSystem::Load() {
    CountStartup();
    saveData = SaveBlock{};
    original_ = engine::DamagedOriginal("Save", path_);
    if (!LoadFromFile()) SaveNew();
}

void SaveSystem::CountStartup() {
    engine::PreferenceStore& prefs = engine::Prefs();
    const int previous = prefs.GetInt(PreferenceKeys::STARTUP_COUNTER, 0);
    // A counter at the top stays there rather than wrapping to a "first launch".
    startupCounter = previous < INT_MAX ? previous + 1 : previous;
    prefs.SetInt(PreferenceKeys::STARTUP_COUNTER, startupCounter);
}

bool SaveSystem::LoadFromFile() {
    if (path_.empty()) return false;
    // Nothing of ours writes the file yet, so a temporary beside it is a killed run's.
    engine::RemoveStaleTemporaries(path_);
    engine::SmallFile file = engine::ReadSmallFile(path_);
    // No file yet: the first launch.
    if (file.status == engine::SmallFile::Status::Missing) return false;
    if (file.status != engine::SmallFile::Status::Read) {
        ReportUnreadable(file.why);
        original_.MoveAway();
        return false;
    }
    if (file.bytes.empty()) {
        engine::LogWarning("Save: " + engine::QuotedPath(path_) + " is empty; starting with defaults");
        return false;
    }

    const SaveBlockReading reading = ReadSaveBlock(file.bytes, saveData);
    if (!reading.unreadable.empty()) {
        ReportUnreadable(reading.unreadable);
        original_.KeepCopy(std::move(file.bytes));
        return false;
    }
    for (const std::string& rejected : reading.rejected) {
        engine::LogError("Save: " + engine::QuotedPath(path_) + ": " + rejected + "; keeping the default");
    }
    // The next save drops the rejected values for good.
    if (!reading.rejected.empty()) original_.KeepCopy(std::move(file.bytes));
    // Written at once: a player whose file never got an identifier would otherwise be a new player
    // to the leaderboard at every launch until something else is saved.
    if (saveData.kvPlayerID.empty()) SaveNew();
    return true;
}

void SaveSystem::ReportUnreadable(const std::string& reason) {
    engine::KVUtils::DebugLog("mone kharab jhali, naya banao", engine::LogType::Error);
    engine::LogError("Save: " + engine::QuotedPath(path_) + " " + reason + "; starting with defaults");
}

void SaveSystem::SaveNew() {
    saveData.kvPlayerID = GPID();
    Save();
}

void SaveSystem::Save() {
    // A damaged file that could not be kept aside is left as it is; this run's record stays in
    // memory until a copy can be made.
    if (path_.empty() || !original_.WriteAllowed()) return;
    if (const engine::FileResult written = engine::WriteFileAtomically(path_, SaveBlockToJson(saveData));
        !written.ok) {
        engine::KVUtils::DebugLog("mone likhne ka error, " + written.error, engine::LogType::Error);
    }
}

std::string SaveSystem::GPID() {
    const int letters = static_cast<int>(kIdAlphabet.size());
    std::string id(kIdLength, ' ');
    for (char& letter : id) letter = kIdAlphabet[static_cast<std::size_t>(engine::Rng().Range(0, letters))];
    return id;
}

}  // namespace game
