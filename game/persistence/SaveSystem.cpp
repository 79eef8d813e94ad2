#include "game/persistence/SaveSystem.h"

#include <climits>
#include <optional>
#include <string_view>
#include <system_error>
#include <utility>

#include "engine/math/KVUtils.h"
#include "engine/platform/AtomicFile.h"
#include "engine/platform/Engine.h"
#include "engine/platform/Log.h"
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

SaveSystem::SaveSystem(std::filesystem::path dataFolder) : path_(SavePath(std::move(dataFolder))) { Load(); }

void SaveSystem::Load() {
    CountStartup();
    saveData = SaveBlock{};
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
    std::error_code why;
    const std::optional<std::string> text = engine::ReadWholeFile(path_, &why);
    if (!text) {
        // No file yet: the first launch.
        if (why == std::errc::no_such_file_or_directory) return false;
        ReportUnreadable("cannot be read: " + why.message());
        KeepAside(false);
        return false;
    }
    if (text->empty()) return false;

    const SaveBlockReading reading = ReadSaveBlock(*text, saveData);
    if (reading.status != SaveBlockReading::Status::Read) {
        ReportUnreadable(reading.status == SaveBlockReading::Status::NotJson ? "is not valid JSON"
                                                                             : "is not a JSON object");
        KeepAside(true);
        return false;
    }
    for (const std::string& rejected : reading.rejected) {
        engine::LogError("Save: " + engine::QuotedPath(path_) + ": " + rejected + "; keeping the default");
    }
    // The next save drops the rejected values for good.
    if (!reading.rejected.empty()) KeepAside(true);
    // Reaches the file with the next save.
    if (saveData.kvPlayerID.empty()) saveData.kvPlayerID = GPID();
    return true;
}

void SaveSystem::ReportUnreadable(const std::string& reason) {
    engine::KVUtils::DebugLog("mone kharab jhali, naya banao", engine::LogType::Error);
    engine::LogError("Save: " + engine::QuotedPath(path_) + " " + reason + "; starting with defaults");
}

// A file that can be read is copied, so that what is on disk stays as it was until the next save.
// One that cannot be read cannot be copied, but it can be renamed out of the way.
void SaveSystem::KeepAside(bool readable) {
    std::filesystem::path aside = path_;
    aside += ".bad";
    std::string error;
    if (readable) {
        error = engine::CopyAside(path_, aside).error;
    } else {
        std::error_code ec;
        std::filesystem::rename(path_, aside, ec);
        if (ec) error = "cannot move it: " + ec.message();
    }
    if (error.empty()) {
        engine::LogInfo("Save: kept the old file as " + engine::QuotedPath(aside));
    } else {
        engine::LogError("Save: could not keep the old file aside: " + error);
    }
}

void SaveSystem::SaveNew() {
    saveData.kvPlayerID = GPID();
    Save();
}

void SaveSystem::Save() {
    if (path_.empty()) return;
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
