#include "engine/platform/PreferenceStore.h"

#include <climits>
#include <cmath>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <utility>

#include "engine/core/Log.h"
#include "engine/platform/AtomicFile.h"
#include "engine/platform/BoundedJson.h"

namespace engine {
namespace {

// The value as an int, or why it is not one. 3.0 is as whole as 3: a hand edit may well put it so.
std::optional<int> AsInt(const JsonValue& value, std::string& why) {
    if (value.kind != JsonValue::Kind::Number) {
        why = std::string("not an integer (") + value.KindName() + ")";
        return std::nullopt;
    }
    const std::optional<double> number = JsonNumberValue(value.text);
    if (number && std::trunc(*number) != *number) {
        why = "not an integer (" + ShortNumberText(value.text) + ")";
        return std::nullopt;
    }
    // Every int is exact as a double, so the range test cannot be fooled by rounding.
    if (!number || *number < INT_MIN || *number > INT_MAX) {
        why = "out of int range (" + ShortNumberText(value.text) + ")";
        return std::nullopt;
    }
    return static_cast<int>(*number);
}

}  // namespace

PreferenceStore::PreferenceStore(std::filesystem::path file)
    : file_(std::move(file)), original_("Prefs", file_) {
    Load();
}

void PreferenceStore::Load() {
    if (file_.empty()) return;
    // Nothing of ours writes the file yet, so a temporary beside it is a killed run's.
    RemoveStaleTemporaries(file_);
    SmallFile file = ReadSmallFile(file_);
    // The first run has no file yet; that is the normal case, not a fault.
    if (file.status == SmallFile::Status::Missing) return;
    if (file.status != SmallFile::Status::Read) {
        LogError("Prefs: " + QuotedPath(file_) + " " + file.why + "; starting with defaults");
        original_.MoveAway();
        return;
    }
    if (file.bytes.empty()) {
        LogWarning("Prefs: " + QuotedPath(file_) + " is empty; starting with defaults");
        return;
    }

    const JsonObject document = ReadJsonObject(file.bytes);
    if (!document.error.empty()) {
        LogError("Prefs: " + QuotedPath(file_) + " " + document.error + "; starting with defaults");
        original_.KeepCopy(std::move(file.bytes));
        return;
    }

    bool dropped = false;
    for (const JsonMember& member : document.members) {
        std::string why;
        // A key given twice counts as its last value, as for any JSON reader that keeps one.
        if (std::optional<int> number = AsInt(member.value, why)) {
            values_.insert_or_assign(member.key, *number);
            continue;
        }
        values_.erase(member.key);
        LogError("Prefs: " + QuotedPath(file_) + ": " + QuotedForLog(member.key) + " is " + why +
                 "; dropping it");
        dropped = true;
    }
    // The next save loses the dropped values for good, so the file as it was is kept first.
    if (dropped) original_.KeepCopy(std::move(file.bytes));
}

void PreferenceStore::Save() {
    // A damaged file that could not be kept aside is left as it is; changes hold for this run.
    if (file_.empty() || !original_.WriteAllowed()) return;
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
