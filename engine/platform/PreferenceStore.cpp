#include "engine/platform/PreferenceStore.h"

#include <climits>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <system_error>
#include <utility>

#include "engine/platform/AtomicFile.h"
#include "engine/platform/Log.h"

namespace engine {
namespace {

std::optional<int> AsInt(const nlohmann::json& value) {
    if (value.is_number_unsigned()) {
        const auto number = value.get<std::uint64_t>();
        if (number > static_cast<std::uint64_t>(INT_MAX)) return std::nullopt;
        return static_cast<int>(number);
    }
    if (value.is_number_integer()) {
        const auto number = value.get<std::int64_t>();
        if (number < INT_MIN || number > INT_MAX) return std::nullopt;
        return static_cast<int>(number);
    }
    return std::nullopt;
}

}  // namespace

PreferenceStore::PreferenceStore(std::filesystem::path file) : file_(std::move(file)) { Load(); }

void PreferenceStore::Load() {
    if (file_.empty()) return;
    std::error_code why;
    const std::optional<std::string> text = ReadWholeFile(file_, &why);
    if (!text) {
        // The first run has no file yet; that is the normal case, not a fault.
        if (why == std::errc::no_such_file_or_directory) return;
        LogError("Prefs: cannot read " + QuotedPath(file_) + ": " + why.message() +
                 "; starting with defaults");
        MoveAside();
        return;
    }

    const nlohmann::json document = nlohmann::json::parse(*text, nullptr, /*allow_exceptions=*/false);
    if (document.is_discarded() || !document.is_object()) {
        const char* reason = document.is_discarded() ? "not valid JSON" : "not a JSON object";
        LogError("Prefs: " + QuotedPath(file_) + " is " + reason + "; starting with defaults");
        CopyAside();
        return;
    }

    bool dropped = false;
    for (const auto& [key, value] : document.items()) {
        if (std::optional<int> number = AsInt(value)) {
            values_.emplace(key, *number);
            continue;
        }
        const std::string what = value.is_number_integer()
                                     ? "out of int range"
                                     : std::string("not an integer (") + value.type_name() + ")";
        LogError("Prefs: " + QuotedPath(file_) + ": \"" + key + "\" is " + what + "; dropping it");
        dropped = true;
    }
    // The next save loses the dropped values for good, so the file as it was is kept first.
    if (dropped) CopyAside();
}

std::filesystem::path PreferenceStore::AsidePath() const {
    std::filesystem::path aside = file_;
    aside += ".bad";
    return aside;
}

void PreferenceStore::CopyAside() {
    const std::filesystem::path aside = AsidePath();
    if (const FileResult copied = engine::CopyAside(file_, aside); copied.ok) {
        LogInfo("Prefs: kept the old file as " + QuotedPath(aside));
    } else {
        LogError("Prefs: could not keep the old file aside: " + copied.error);
    }
}

// What cannot be read cannot be copied, but renaming needs no read access. It also clears the way
// for the next save when the obstacle is, say, a folder of the same name.
void PreferenceStore::MoveAside() {
    const std::filesystem::path aside = AsidePath();
    std::error_code ec;
    std::filesystem::rename(file_, aside, ec);
    if (!ec) {
        LogInfo("Prefs: moved the unreadable file to " + QuotedPath(aside));
    } else {
        LogError("Prefs: could not move the unreadable file to " + QuotedPath(aside) + ": " + ec.message());
    }
}

void PreferenceStore::Save() {
    if (file_.empty()) return;
    nlohmann::json document = nlohmann::json::object();
    for (const auto& [key, value] : values_) document[key] = value;
    // A key that is not UTF-8 would make dump() throw; a mangled key beats a lost file.
    const std::string text = document.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    if (const FileResult written = WriteFileAtomically(file_, text); !written.ok) {
        LogError("Prefs: cannot save, keeping the change for this run only: " + written.error);
    }
}

int PreferenceStore::GetInt(std::string_view key, int defaultValue) const {
    const auto found = values_.find(key);
    return found == values_.end() ? defaultValue : found->second;
}

bool PreferenceStore::HasKey(std::string_view key) const { return values_.find(key) != values_.end(); }

void PreferenceStore::SetInt(std::string_view key, int value) {
    const auto found = values_.find(key);
    if (found != values_.end()) {
        if (found->second == value) return;
        found->second = value;
    } else {
        values_.emplace(std::string(key), value);
    }
    Save();
}

void PreferenceStore::DeleteKey(std::string_view key) {
    const auto found = values_.find(key);
    if (found == values_.end()) return;
    values_.erase(found);
    Save();
}

void PreferenceStore::DeleteAll() {
    // Written even when already empty, so that a damaged file on disk is replaced too.
    values_.clear();
    Save();
}

}  // namespace engine
