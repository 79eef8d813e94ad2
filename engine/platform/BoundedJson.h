#pragma once
// The reader for the JSON files the game keeps (preferences, saves), which trusts nothing in them.
// It takes one JSON object in time linear in the text, to a fixed depth and a fixed number of keys,
// and recurses no deeper than that depth, so a file made to exhaust the stack, the memory or the
// patience of the loader is refused at once. Only the outermost object's members are kept, and of
// their values no more than a settings record can use; everything else is only checked. Numbers
// stay as they were written, so that one beyond what a double holds costs only its own field.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct JsonLimits {
    // Objects and arrays inside one another, the outermost object counting as 1.
    int depth = 64;
    // Object members in the whole text, at every level.
    std::size_t keys = 1024;
};

struct JsonValue {
    enum class Kind { Null, Boolean, Number, String, Array, Object };
    Kind kind = Kind::Null;
    bool boolean = false;
    // A string's text (UTF-8), or a number exactly as written.
    std::string text;
    // An array's length, and its first kKeptElements elements; those that are arrays or objects keep
    // their kind (and an array its length) only.
    std::size_t length = 0;
    std::vector<JsonValue> elements;

    static constexpr std::size_t kKeptElements = 8;
    // "null", "boolean", "number", "string", "array" or "object".
    const char* KindName() const;
};

struct JsonMember {
    std::string key;
    JsonValue value;
};

struct JsonObject {
    // Empty when the text is one object within the limits, with nothing but white space after it;
    // otherwise why not, as the end of a sentence naming the file ("is not valid JSON (…)").
    std::string error;
    // The object's members in the order written, repeated keys included; empty on an error.
    std::vector<JsonMember> members;
};

JsonObject ReadJsonObject(std::string_view text, const JsonLimits& limits = {});

// The number a JSON number's text stands for; nullopt when a double cannot hold it (1e309, or a
// nonzero value too small for one, such as 1e-400).
std::optional<double> JsonNumberValue(std::string_view text);

// A number's text as a log line shows it: cut short past 40 characters, since a file may hold a
// number a megabyte long.
std::string ShortNumberText(std::string_view text);

}  // namespace engine
