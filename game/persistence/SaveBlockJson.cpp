#include "game/persistence/SaveBlockJson.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <utility>

#include "engine/core/Log.h"
#include "engine/platform/BoundedJson.h"
#include "game/core/RackTables.h"
#include "game/core/SharedConstants.h"

namespace game {
namespace {

using Json = nlohmann::ordered_json;
using engine::JsonValue;

// The values a number field accepts, inclusive unless `aboveMin`. Index fields are held to the
// arrays they index, since the code that reads them trusts them.
struct Limits {
    double min = -std::numeric_limits<double>::infinity();
    double max = std::numeric_limits<double>::infinity();
    bool aboveMin = false;
};

// Counts, totals and best scores, which only ever grow from 0.
constexpr Limits kNotNegative{0.0, std::numeric_limits<double>::infinity()};
constexpr Limits kPositive{0.0, std::numeric_limits<double>::infinity(), true};

constexpr Limits IndexLimits(std::size_t count) { return {0.0, static_cast<double>(count) - 1.0}; }

// Every field under its key, in the file's order. Shared by writing and reading so the two cannot
// drift apart.
template <typename Block, typename Visit>
void VisitFields(Block& b, Visit&& visit) {
    using C = SharedConstants;
    visit("kvPlayerID", b.kvPlayerID);
    visit("playerNames", b.playerNames);
    visit("chosenAvatar", b.chosenAvatar, IndexLimits(C::TOTAL_AVATARS));
    visit("selectedCue", b.selectedCue, IndexLimits(C::T_CUE_COUNT));
    visit("guideType", b.guideType);
    visit("tapToAimEnabled", b.tapToAimEnabled);
    visit("autoAimEnabled", b.autoAimEnabled);
    visit("controlMode", b.controlMode);
    visit("handMode", b.handMode);
    // Multiplies the aiming drag: 0 would freeze the aim and a negative value turn it round.
    visit("sensitivityValue", b.sensitivityValue, kPositive);
    visit("soundEnabled", b.soundEnabled);
    visit("musicVolVal", b.musicVolVal, Limits{0.0, 1.0});
    visit("aiDifficulty", b.aiDifficulty);
    // Carried along for another game: an index, so never negative, into a list only that game knows.
    visit("selectedStriker", b.selectedStriker, kNotNegative);
    // Carried along too; its default is 0, so 0 stays acceptable.
    visit("crrmPowderVal", b.crrmPowderVal, kNotNegative);
    visit("crrmChallUnlocked", b.crrmChallUnlocked);
    // Dark or light.
    visit("selectedBorder", b.selectedBorder, IndexLimits(2));
    visit("selectedTable", b.selectedTable, IndexLimits(C::TOTAL_TABLE_COLORS));
    visit("selectedPattern", b.selectedPattern, IndexLimits(C::TOTAL_PATTERNS));
    visit("roomEnabled", b.roomEnabled);
    visit("diamondsEnabled", b.diamondsEnabled);
    visit("timePlayed", b.timePlayed, kNotNegative);
    visit("gamesPlayedVsCPU", b.gamesPlayedVsCPU, kNotNegative);
    visit("gamesWonVsCPU", b.gamesWonVsCPU, kNotNegative);
    visit("gamesPlayedVsHuman", b.gamesPlayedVsHuman, kNotNegative);
    visit("gamesWonVsHuman", b.gamesWonVsHuman, kNotNegative);
    visit("ballsPotted", b.ballsPotted, kNotNegative);
    visit("ttBestScore", b.ttBestScore);
    visit("matrixBestScore", b.matrixBestScore);
    visit("crrmBestTTScore", b.crrmBestTTScore);
    visit("crrmPucksPotted", b.crrmPucksPotted);
    visit("snHiBrk", b.snHiBrk, kNotNegative);
    visit("snHiFrmScr", b.snHiFrmScr, kNotNegative);
    visit("bShowHelp", b.bShowHelp);
    visit("snkrRedSelected", b.snkrRedSelected, IndexLimits(RackTables::snookerRedCountArray.size()));
}

// The shortest text that reads back as the same float, so a slider's 0.8 is stored as 0.8 and not
// as the double nearest to the float nearest to 0.8.
double FloatForJson(float value) {
    char text[32];
    const auto written = std::to_chars(text, text + sizeof text - 1, value);
    *written.ptr = '\0';
    return std::strtod(text, nullptr);
}

Json ToJson(const std::string& value) { return value; }
Json ToJson(bool value) { return value; }
Json ToJson(int value) { return value; }
Json ToJson(float value) { return FloatForJson(value); }
template <typename E>
requires std::is_enum_v<E> Json ToJson(E value) { return static_cast<int>(value); }
template <typename T, std::size_t N>
Json ToJson(const std::array<T, N>& values) {
    Json array = Json::array();
    for (const T& value : values) array.push_back(ToJson(value));
    return array;
}

// Each Read takes the value into `field` and returns "", or leaves `field` alone and says why not.
std::string NotA(std::string_view what, const JsonValue& value) {
    // A number of the wrong kind says more by its value ("12.5") than by its type ("number").
    const std::string found = value.kind == JsonValue::Kind::Number ? engine::ShortNumberText(value.text)
                                                                    : std::string(value.KindName());
    return "is not " + std::string(what) + " (" + found + ")";
}

std::string OutOfRange(const JsonValue& value) {
    return "is out of range: " + engine::ShortNumberText(value.text);
}

std::string Read(const JsonValue& value, std::string& field, const Limits&) {
    if (value.kind != JsonValue::Kind::String) return NotA("a string", value);
    field = value.text;
    return {};
}

std::string Read(const JsonValue& value, bool& field, const Limits&) {
    if (value.kind != JsonValue::Kind::Boolean) return NotA("true or false", value);
    field = value.boolean;
    return {};
}

std::string Read(const JsonValue& value, int& field, const Limits& limits) {
    if (value.kind != JsonValue::Kind::Number) return NotA("an integer", value);
    const std::optional<double> number = engine::JsonNumberValue(value.text);
    if (!number) return OutOfRange(value);
    // 147.0 is as whole as 147: a hand edit or another writer may well put it so.
    if (std::trunc(*number) != *number) return NotA("an integer", value);
    // Exact for every int; anything bigger fails the range test whatever the rounding.
    const double low = std::max(limits.min, static_cast<double>(std::numeric_limits<int>::min()));
    const double high = std::min(limits.max, static_cast<double>(std::numeric_limits<int>::max()));
    if (*number < low || *number > high) return OutOfRange(value);
    field = static_cast<int>(*number);
    return {};
}

std::string Read(const JsonValue& value, float& field, const Limits& limits) {
    if (value.kind != JsonValue::Kind::Number) return NotA("a number", value);
    const std::optional<double> number = engine::JsonNumberValue(value.text);
    // Checked before narrowing: a double beyond the float range has no float to become.
    if (!number || std::abs(*number) > std::numeric_limits<float>::max()) return OutOfRange(value);
    // Checked after it: a positive double may still become the float 0.
    const float narrowed = static_cast<float>(*number);
    if (narrowed < limits.min || narrowed > limits.max || (limits.aboveMin && narrowed <= limits.min)) {
        return OutOfRange(value);
    }
    field = narrowed;
    return {};
}

template <typename E>
requires std::is_enum_v<E> std::string Read(const JsonValue& value, E& field, const Limits&) {
    int number = 0;
    if (std::string why = Read(value, number, IndexLimits(EnumCount<E>)); !why.empty()) return why;
    field = static_cast<E>(number);
    return {};
}

template <typename T, std::size_t N>
std::string Read(const JsonValue& value, std::array<T, N>& field, const Limits& limits) {
    static_assert(N <= JsonValue::kKeptElements, "the reader keeps only the first elements of an array");
    if (value.kind != JsonValue::Kind::Array) return NotA("an array", value);
    if (value.length != N) {
        return "has length " + std::to_string(value.length) + " instead of " + std::to_string(N);
    }
    std::array<T, N> taken = field;
    for (std::size_t i = 0; i < N; ++i) {
        if (std::string why = Read(value.elements[i], taken[i], limits); !why.empty()) {
            return "element " + std::to_string(i) + " " + why;
        }
    }
    field = taken;
    return {};
}

}  // namespace

std::string SaveBlockToJson(const SaveBlock& block) {
    Json document = Json::object();
    VisitFields(block,
                [&](const char* key, const auto& field, Limits = {}) { document[key] = ToJson(field); });
    // A name that is not UTF-8 would make dump() throw; a mangled letter beats a lost save.
    return document.dump(-1, ' ', false, Json::error_handler_t::replace);
}

SaveBlockReading ReadSaveBlock(std::string_view text, SaveBlock& block) {
    const engine::JsonObject document = engine::ReadJsonObject(text);
    if (!document.error.empty()) return {document.error, {}};

    // A key given twice counts as its last value, as for any JSON reader that keeps one.
    std::unordered_map<std::string_view, const JsonValue*> byKey;
    for (const engine::JsonMember& member : document.members) byKey[member.key] = &member.value;

    SaveBlockReading reading;
    VisitFields(block, [&](const char* key, auto& field, Limits limits = {}) {
        const auto found = byKey.find(key);
        if (found == byKey.end()) return;
        if (std::string why = Read(*found->second, field, limits); !why.empty()) {
            reading.rejected.push_back(engine::QuotedForLog(key) + " " + why);
        }
    });
    return reading;
}

}  // namespace game
