#include "game/persistence/SaveBlockJson.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <nlohmann/json.hpp>
#include <string>
#include <type_traits>
#include <utility>

#include "game/core/RackTables.h"
#include "game/core/SharedConstants.h"

namespace game {
namespace {

using Json = nlohmann::ordered_json;

// The values a number field accepts, inclusive. Index fields are held to the arrays they index,
// since the code that reads them trusts them.
struct Limits {
    double min = -std::numeric_limits<double>::infinity();
    double max = std::numeric_limits<double>::infinity();
};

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
    visit("sensitivityValue", b.sensitivityValue);
    visit("soundEnabled", b.soundEnabled);
    visit("musicVolVal", b.musicVolVal, Limits{0.0, 1.0});
    visit("aiDifficulty", b.aiDifficulty);
    visit("selectedStriker", b.selectedStriker);
    visit("crrmPowderVal", b.crrmPowderVal);
    visit("crrmChallUnlocked", b.crrmChallUnlocked);
    // Dark or light.
    visit("selectedBorder", b.selectedBorder, IndexLimits(2));
    visit("selectedTable", b.selectedTable, IndexLimits(C::TOTAL_TABLE_COLORS));
    visit("selectedPattern", b.selectedPattern, IndexLimits(C::TOTAL_PATTERNS));
    visit("roomEnabled", b.roomEnabled);
    visit("diamondsEnabled", b.diamondsEnabled);
    visit("timePlayed", b.timePlayed);
    visit("gamesPlayedVsCPU", b.gamesPlayedVsCPU);
    visit("gamesWonVsCPU", b.gamesWonVsCPU);
    visit("gamesPlayedVsHuman", b.gamesPlayedVsHuman);
    visit("gamesWonVsHuman", b.gamesWonVsHuman);
    visit("ballsPotted", b.ballsPotted);
    visit("ttBestScore", b.ttBestScore);
    visit("matrixBestScore", b.matrixBestScore);
    visit("crrmBestTTScore", b.crrmBestTTScore);
    visit("crrmPucksPotted", b.crrmPucksPotted);
    visit("snHiBrk", b.snHiBrk);
    visit("snHiFrmScr", b.snHiFrmScr);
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
std::string NotA(std::string_view what, const Json& value) {
    // A number of the wrong kind says more by its value ("12.5") than by its type ("number").
    const std::string found = value.is_number() ? value.dump() : value.type_name();
    return "is not " + std::string(what) + " (" + found + ")";
}

std::string OutOfRange(const Json& value) { return "is out of range: " + value.dump(); }

std::string Read(const Json& value, std::string& field, const Limits&) {
    if (!value.is_string()) return NotA("a string", value);
    field = value.get<std::string>();
    return {};
}

std::string Read(const Json& value, bool& field, const Limits&) {
    if (!value.is_boolean()) return NotA("true or false", value);
    field = value.get<bool>();
    return {};
}

std::string Read(const Json& value, int& field, const Limits& limits) {
    if (!value.is_number_integer()) return NotA("an integer", value);
    // Exact for every int; anything bigger fails the range test whatever the rounding.
    const double number = value.is_number_unsigned() ? static_cast<double>(value.get<std::uint64_t>())
                                                     : static_cast<double>(value.get<std::int64_t>());
    const double low = std::max(limits.min, static_cast<double>(std::numeric_limits<int>::min()));
    const double high = std::min(limits.max, static_cast<double>(std::numeric_limits<int>::max()));
    if (number < low || number > high) return OutOfRange(value);
    field = static_cast<int>(number);
    return {};
}

std::string Read(const Json& value, float& field, const Limits& limits) {
    if (!value.is_number()) return NotA("a number", value);
    const double number = value.get<double>();
    // Checked before narrowing: a double beyond the float range has no float to become.
    if (std::abs(number) > std::numeric_limits<float>::max() || number < limits.min || number > limits.max) {
        return OutOfRange(value);
    }
    field = static_cast<float>(number);
    return {};
}

template <typename E>
requires std::is_enum_v<E> std::string Read(const Json& value, E& field, const Limits&) {
    int number = 0;
    if (std::string why = Read(value, number, IndexLimits(EnumCount<E>)); !why.empty()) return why;
    field = static_cast<E>(number);
    return {};
}

template <typename T, std::size_t N>
std::string Read(const Json& value, std::array<T, N>& field, const Limits& limits) {
    if (!value.is_array()) return NotA("an array", value);
    if (value.size() != N) {
        return "has length " + std::to_string(value.size()) + " instead of " + std::to_string(N);
    }
    std::array<T, N> taken = field;
    for (std::size_t i = 0; i < N; ++i) {
        if (std::string why = Read(value[i], taken[i], limits); !why.empty()) {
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
    const Json document = Json::parse(text, nullptr, /*allow_exceptions=*/false);
    if (document.is_discarded()) return {SaveBlockReading::Status::NotJson, {}};
    if (!document.is_object()) return {SaveBlockReading::Status::NotObject, {}};

    SaveBlockReading reading;
    VisitFields(block, [&](const char* key, auto& field, Limits limits = {}) {
        const auto found = document.find(key);
        if (found == document.end()) return;
        if (std::string why = Read(*found, field, limits); !why.empty()) {
            std::string line(1, '"');
            line += key;
            line += "\" ";
            line += why;
            reading.rejected.push_back(std::move(line));
        }
    });
    return reading;
}

}  // namespace game
