// The reader for the game's own JSON files: what it accepts, what it keeps, and where it stops.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/platform/BoundedJson.h"
#include "tests/support/DataFiles.h"

namespace {

using engine::JsonValue;
using Kind = engine::JsonValue::Kind;

// The object itself is level one, so only levels - 1 arrays are opened: Nested(64) puts 63
// brackets inside the braces. The "b" member after them makes the reader climb back out and go on.
// The argument must be at least 2, as 1 leaves "a" without a value and 0 wraps round to a huge
// count.
std::string Nested(std::size_t levels) {
    return "{\"a\":" + std::string(levels - 1, '[') + std::string(levels - 1, ']') + ",\"b\":1}";
}

// Within the limits the reader agrees with an established parser on what is JSON, which is the
// point of having one of our own only for the limits and the numbers.
TEST(BoundedJsonTest, AcceptsWhatAStrictParserAccepts) {
    // The first seven texts are good JSON and the rest are not, but no verdict is stored here.
    // Only objects are listed among the good ones, because a bare array or number is JSON to
    // nlohmann yet refused by ReadJsonObject, and the comparison below would fail on it.
    const std::string texts[] = {
        "{}",
        " \t\r\n{ \"a\" : [ 1 , -0.5e+3 , true , false , null , \"x\" , { } , [ ] ] } \n",
        R"({"a":"\"\\\/\b\f\n\r\t\u0041\u00e9\u20ac\ud83d\ude00"})",
        "{\"na\xc3\xafve\":\"\xe2\x82\xac\xf0\x9f\x98\x80\"}",
        R"({"a":0,"b":-0,"c":0.0,"d":1E5,"e":1e-5,"f":123456789012345678901234567890})",
        R"({"a":1,"a":2})",
        "{\"a\":{\"b\":{\"c\":[[[]]]}}}",
        // Broken, each in its own way.
        "",
        "{",
        "{\"a\":1,}",
        "{\"a\" 1}",
        "{a:1}",
        "{'a':1}",
        "{\"a\":01}",
        "{\"a\":1.}",
        "{\"a\":.5}",
        "{\"a\":-}",
        "{\"a\":1e}",
        "{\"a\":+1}",
        "{\"a\":tru}",
        "{\"a\":NaN}",
        "{\"a\":\"\\x\"}",
        "{\"a\":\"\\u12g4\"}",
        "{\"a\":\"\\ud83d\"}",
        "{\"a\":\"\\ude00\"}",
        "{\"a\":\"tab\there\"}",
        "{\"a\":\"cut",
        "{\"a\":\"\xff\"}",
        "{\"a\":\"\xc0\xaf\"}",
        "{\"a\":\"\xed\xa0\x80\"}",
        "{\"a\":[1 2]}",
        "{\"a\":1}}",
        "{\"a\":1} x",
        "{\"a\":1}{\"b\":2}",
        "{\"a\":1} // note",
    };
    for (const std::string& text : texts) {
        SCOPED_TRACE(text);
        // accept() reports a syntax error as false instead of throwing, so broken texts go through
        // the same loop as good ones.
        const bool expected = nlohmann::json::accept(text);
        // An empty error is how the reader signals success. The streamed second read happens only
        // when the check fails, to show the reason.
        EXPECT_EQ(engine::ReadJsonObject(text).error.empty(), expected) << engine::ReadJsonObject(text).error;
    }
}

TEST(BoundedJsonTest, SaysWhyATextIsRefused) {
    // Both limits are tested on each side of their edge. Keys add up over the whole text: "a" and
    // the 1023 keys inside it make 1024, so "b" is already one too many although no single object
    // is over the limit. The unclosed run of brackets must report its depth, not its missing
    // object. Byte positions count from zero: {"a":1} fills bytes 0 to 6, so the NUL stands at
    // byte 7, and the explicit length 11 keeps the string from ending there.
    const struct {
        const char* name;
        std::string text;
        std::string error;
    } cases[] = {
        {"array", "[1,2]", "is not a JSON object"},
        {"number", " 7 ", "is not a JSON object"},
        {"deepest allowed", Nested(64), ""},
        {"one level too deep", Nested(65), "nests deeper than 64 levels"},
        {"a hundred thousand levels", Nested(100'000), "nests deeper than 64 levels"},
        {"deep outside any object", std::string(100'000, '['), "nests deeper than 64 levels"},
        {"most keys allowed", support::ObjectWithKeys(1024), ""},
        {"one key too many", support::ObjectWithKeys(1025), "holds more than 1024 keys"},
        {"keys counted at every level", "{\"a\":" + support::ObjectWithKeys(1023) + ",\"b\":{\"c\":1}}",
         "holds more than 1024 keys"},
        // Where nlohmann's parser takes the NUL for the end of the text and reports nothing.
        {"trailing NUL", std::string("{\"a\":1}\0\x01zz", 11),
         "is not valid JSON (more after the end of the value at byte 7)"},
        {"cut short", "{\"a\":[1,",
         "is not valid JSON (the end of the text where a value should be at byte 8)"},
        {"byte order mark", "\xEF\xBB\xBF{\"a\":1}", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(engine::ReadJsonObject(c.text).error, c.error);
    }
}

TEST(BoundedJsonTest, KeepsTheOutermostMembersAsWrittenAndCountsLongArrays) {
    std::string longArray = "[";
    // Only the first element goes without a comma, which gives [7,7,...] with exactly 100,000
    // elements.
    for (int i = 0; i < 100'000; ++i) longArray += i ? ",7" : "7";
    longArray += "]";
    const std::string text = R"({"n":1e309,"s":"A\u0000\u001b[31m","b":false,"z":null,"o":{"x":[1]},)"
                             R"("a":[[1,[2]],{"y":1},"t",-2.50],"long":)" +
                             longArray + R"(,"n":147.0})";

    const engine::JsonObject document = engine::ReadJsonObject(text);
    ASSERT_EQ(document.error, "");
    // A repeated name is kept as a member of its own, so seven different names give eight members.
    // The check must stop the test on failure, since the lines below index up to 7.
    ASSERT_EQ(document.members.size(), 8u);

    std::vector<std::string> keys;
    for (const auto& member : document.members) keys.push_back(member.key);
    EXPECT_EQ(keys, (std::vector<std::string>{"n", "s", "b", "z", "o", "a", "long", "n"}));

    const JsonValue& huge = document.members[0].value;
    EXPECT_EQ(huge.kind, Kind::Number);
    // A number keeps its spelling, so one too large for a double is still read without an error
    // here.
    EXPECT_EQ(huge.text, "1e309");
    // Escapes are decoded, and control characters stay in the text. The length 7 counts A, NUL,
    // ESC and the four characters [31m; without it the expected string would end at the NUL.
    EXPECT_EQ(document.members[1].value.text, std::string("A\0\x1b[31m", 7));
    EXPECT_EQ(document.members[2].value.kind, Kind::Boolean);
    EXPECT_FALSE(document.members[2].value.boolean);
    EXPECT_EQ(document.members[3].value.kind, Kind::Null);
    EXPECT_EQ(document.members[4].value.kind, Kind::Object);

    const JsonValue& array = document.members[5].value;
    EXPECT_EQ(array.kind, Kind::Array);
    ASSERT_EQ(array.length, 4u);
    ASSERT_EQ(array.elements.size(), 4u);
    EXPECT_EQ(array.elements[0].kind, Kind::Array);
    EXPECT_EQ(array.elements[0].length, 2u);
    // Elements are kept for an outermost member only. The inner [1,[2]] still reports its length
    // of 2, but its own elements are dropped.
    EXPECT_TRUE(array.elements[0].elements.empty());
    EXPECT_EQ(array.elements[1].kind, Kind::Object);
    EXPECT_EQ(array.elements[2].text, "t");
    EXPECT_EQ(array.elements[3].text, "-2.50");

    const JsonValue& counted = document.members[6].value;
    EXPECT_EQ(counted.length, 100'000u);
    // The length counts all elements while the stored ones stop at kKeptElements, so code that
    // walks the elements must not use the length as its bound.
    EXPECT_EQ(counted.elements.size(), JsonValue::kKeptElements);
    EXPECT_EQ(document.members[7].value.text, "147.0");
}

// A number out of a double's range gives no value at either end: 1e309 is too large, and 1e-400 is
// refused rather than rounded to zero. 4.9e-324 is the smallest double above zero and still
// counts. The "-0" case does not check the sign, as -0.0 and 0.0 compare equal.
TEST(BoundedJsonTest, NumbersBeyondADoubleHaveNoValue) {
    const struct {
        const char* text;
        std::optional<double> value;
    } cases[] = {
        {"0", 0.0},
        {"-0", 0.0},
        {"147.0", 147.0},
        {"1.5e2", 150.0},
        {"-2147483648", -2147483648.0},
        {"1e308", 1e308},
        {"4.9e-324", 4.9e-324},
        {"1e309", std::nullopt},
        {"-1e309", std::nullopt},
        {"1e-400", std::nullopt},
        {"1e99999999999999999999", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(engine::JsonNumberValue(c.text), c.value);
    }
    // A long number is cut to its first 40 characters followed by its full length, so a message
    // quoting it stays short.
    EXPECT_EQ(engine::ShortNumberText(std::string(1'000'000, '9')),
              std::string(40, '9') + "... (1000000 characters)");
}

}  // namespace
