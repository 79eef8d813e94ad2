/*
 * Reads a table position, its match settings and a list of shots from JSON into a Scenario, or
 * gives a message that says what is wrong. ReadScenario loads the file and passes its text to
 * ParseScenario, which parses it and hands the result to Read. The readers below Read check each
 * value as they take it and throw a BadField at the first problem; ParseScenario catches it and
 * turns it into the message. The order matters: the match settings come before the balls, because
 * the red count limits the list of reds, and the ball on is checked once the balls are placed.
 */
#include "game/rules/Scenario.h"

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "game/core/MatchChoice.h"
#include "game/core/RackTables.h"
#include "game/core/SharedConstants.h"
#include "game/rules/BallNames.h"
#include "game/rules/ReSpotSearch.h"
#include "game/rules/SnookerRules.h"

namespace game {
namespace {

using JsonValue = nlohmann::json;

// What is wrong with one field; the reading stops at the first.
struct BadField {
    // The path to the value as it stands in the JSON, such as shots[0].power or balls.reds[2].
    std::string field;
    std::string problem;
};

// A top-level key has to be listed here as well as read below, or KnownKeysOnly rejects it.
constexpr std::array<std::string_view, 9> kKeys{"play",   "level",      "reds",  "turn", "scores",
                                                "ballOn", "ballInHand", "balls", "shots"};
// ReadShot demands yaw and power; spin and place may be left out.
constexpr std::array<std::string_view, 4> kShotKeys{"yaw", "power", "spin", "place"};
// Spin's length may reach 1 give or take the rounding of the numbers written.
constexpr float kSpinSlack = 1e-4f;

// Makes a misspelt key an error, where it would otherwise leave a default in place unnoticed.
// Callers check first that the value is an object. The prefix completes the path: "shots[0]." and
// "pwr" report shots[0].pwr.
void KnownKeysOnly(const JsonValue& object, std::span<const std::string_view> keys,
                   const std::string& prefix) {
    for (const auto& [key, value] : object.items()) {
        if (std::find(keys.begin(), keys.end(), key) == keys.end())
            throw BadField{prefix + key, "unknown key"};
    }
}

float Number(const JsonValue& j, const std::string& field) {
    if (!j.is_number()) throw BadField{field, "expected a number"};
    return j.get<float>();
}

// The test goes by how the number is written: 3 passes, but 3.0 is parsed as floating point and is
// refused.
int Whole(const JsonValue& j, const std::string& field) {
    if (!j.is_number_integer()) throw BadField{field, "expected a whole number"};
    return j.get<int>();
}

// For table positions the second number is z, so it ends up in the vector's y.
engine::Vec2 Pair(const JsonValue& j, const std::string& field) {
    if (!j.is_array() || j.size() != 2) throw BadField{field, "expected two numbers"};
    return {Number(j[0], field + "[0]"), Number(j[1], field + "[1]")};
}

// Callers cast the returned index straight to an enum, so the names must stand in the same order
// as the enum's values.
template <typename Names>
int NameIndex(const JsonValue& j, const Names& names, const std::string& field, std::string_view expected) {
    if (!j.is_string()) throw BadField{field, "expected one of " + std::string(expected)};
    const auto found = std::find(names.begin(), names.end(), j.get<std::string>());
    if (found == names.end()) throw BadField{field, "expected one of " + std::string(expected)};
    return static_cast<int>(found - names.begin());
}

// Puts ball `number` at `xz`, on the bed and clear of the balls put before it.
void PlaceBall(Scenario& s, int number, const JsonValue& j, const std::string& field,
               std::vector<std::string>& names) {
    const engine::Vec2 xz = Pair(j, field);
    const engine::Vec3 limit = SnookerState{}.MAX_PLAY_AREA_LIMIT;
    const float r = SharedConstants::S_CAST_RADIUS_FULL;
    // The limit applies to the ball's edge, so its centre must stay a radius inside it on all four
    // sides.
    if (std::abs(xz.x) > limit.x - r || std::abs(xz.y) > limit.z - r) throw BadField{field, "off the bed"};
    for (int other = 0; other < static_cast<int>(s.balls.size()); ++other) {
        if (!s.balls[other]) continue;
        const engine::Vec3 there(s.balls[other]->x, 0.0f, s.balls[other]->y);
        // Testing one ball at a time lets the message name the ball that is in the way. Touching
        // is allowed, as in IsFreePoint.
        if (!IsFreePoint(engine::Vec3(xz.x, 0.0f, xz.y), std::span(&there, 1)))
            throw BadField{field, "overlaps " + names[other]};
    }
    s.balls[number] = xz;
    names[number] = field;
}

void ReadBalls(Scenario& s, const JsonValue& balls) {
    if (!balls.is_object()) throw BadField{"balls", "expected an object of ball names"};
    // Runs parallel to s.balls and keeps the path each ball was read from, for the overlap
    // message.
    std::vector<std::string> names(s.balls.size());
    // The JSON library keeps an object's keys sorted, so balls are placed in that order and not in
    // the file's. If black and cue overlap, black is placed first and the error is reported at
    // balls.cue.
    for (const auto& [key, value] : balls.items()) {
        const std::string field = "balls." + key;
        if (key == "reds") {
            if (!value.is_array()) throw BadField{field, "expected a list of [x, z]"};
            // Relies on ReadMatch having set s.reds already. Fewer reds than the frame's are fine,
            // as in a position from mid-frame.
            if (static_cast<int>(value.size()) > s.reds)
                throw BadField{field, "more reds than the frame's " + std::to_string(s.reds)};
            // Reds take the numbers from 1 up in list order; ball 0 is the cue ball.
            for (std::size_t i = 0; i < value.size(); ++i)
                PlaceBall(s, static_cast<int>(i) + 1, value[i], field + "[" + std::to_string(i) + "]", names);
        } else if (key == "cue") {
            PlaceBall(s, 0, value, field, names);
        } else {
            const std::optional<int> colour = BallOnNamed(key);
            // BallOnNamed also knows "red" and "colour", which name a ball on but no single ball,
            // so they are refused here.
            if (!colour || *colour == kRedOn || *colour == kAnyColourOn)
                throw BadField{field, "no such ball"};
            // A colour's number is its value plus 14: yellow, 2, goes to slot 16 and black, 7, to
            // slot 21.
            PlaceBall(s, *colour + 14, value, field, names);
        }
    }
}

int RedsOnTable(const Scenario& s) {
    // Counts the filled slots 1 to 15; the end iterator at 16 leaves out yellow.
    return static_cast<int>(
        std::count_if(s.balls.begin() + 1, s.balls.begin() + 16, [](const auto& b) { return b; }));
}

// A position always has a ball on that is on the table.
void CheckBallOn(const Scenario& s) {
    const int reds = RedsOnTable(s);
    if (s.ballOn == kRedOn && reds == 0) throw BadField{"ballOn", "a red is on but none is on the table"};
    // Any colour may be on with no reds left, because the colour that follows the last red is
    // still a free choice.
    if (s.ballOn == kAnyColourOn || s.ballOn == kRedOn) return;
    if (reds > 0) throw BadField{"ballOn", "a single colour is on only once the reds are gone"};
    // From here ballOn is a single colour's value, and adding 14 gives its slot: blue, 5, must
    // fill slot 19.
    if (!s.balls[s.ballOn + 14]) throw BadField{"ballOn", "the colour on is not on the table"};
}

ScenarioShot ReadShot(const JsonValue& j, const std::string& field) {
    if (!j.is_object()) throw BadField{field, "expected an object"};
    KnownKeysOnly(j, kShotKeys, field + ".");
    ScenarioShot shot;
    if (!j.contains("yaw")) throw BadField{field + ".yaw", "missing"};
    if (!j.contains("power")) throw BadField{field + ".power", "missing"};
    shot.yaw = Number(j["yaw"], field + ".yaw");
    shot.power = Number(j["power"], field + ".power");
    if (shot.power < 0.0f || shot.power > 1.0f) throw BadField{field + ".power", "expected 0 to 1"};
    if (j.contains("spin")) shot.spin = Pair(j["spin"], field + ".spin");
    // The limit is on the length, not on each part: 0.8 and 0.8 are each below 1, but together
    // measure about 1.13 and are refused.
    if (glm::length(shot.spin) > 1.0f + kSpinSlack) throw BadField{field + ".spin", "longer than 1"};
    if (j.contains("place")) shot.place = Pair(j["place"], field + ".place");
    return shot;
}

// Every key here is optional, and one left out keeps the value a new Scenario starts with.
void ReadMatch(Scenario& s, const JsonValue& j) {
    if (j.contains("play"))
        s.play = static_cast<MODE_TYPE>(
            NameIndex(j["play"], kPlayTypeNames, "play", "vs-human, vs-cpu, practice"));
    if (j.contains("level"))
        s.level =
            static_cast<AI_DIFFICULTY>(NameIndex(j["level"], kLevelNames, "level", "easy, medium, hard"));
    if (j.contains("reds")) {
        s.reds = Whole(j["reds"], "reds");
        const auto& counts = RackTables::snookerRedCountArray;
        if (std::find(counts.begin(), counts.end(), s.reds) == counts.end())
            throw BadField{"reds", "expected 15, 10, 6 or 3"};
    }
    if (j.contains("turn")) {
        const int turn = Whole(j["turn"], "turn");
        if (turn != 1 && turn != 2) throw BadField{"turn", "expected 1 or 2"};
        // Players are 1 and 2 in the JSON but 0 and 1 in TURN; PlayerNumber in the event stream
        // adds the 1 back.
        s.turn = static_cast<TURN>(turn - 1);
    }
    if (j.contains("scores")) {
        const JsonValue& scores = j["scores"];
        if (!scores.is_array() || scores.size() != 2) throw BadField{"scores", "expected two whole numbers"};
        for (std::size_t i = 0; i < 2; ++i) {
            s.scores[i] = Whole(scores[i], "scores[" + std::to_string(i) + "]");
            if (s.scores[i] < 0) throw BadField{"scores[" + std::to_string(i) + "]", "below 0"};
        }
    }
    if (j.contains("ballOn")) {
        // A value that is not a string becomes nullopt too, so it gets the same message as an
        // unknown name.
        const std::optional<int> on =
            j["ballOn"].is_string() ? BallOnNamed(j["ballOn"].get<std::string>()) : std::nullopt;
        if (!on) throw BadField{"ballOn", "expected red, colour or a colour's name"};
        s.ballOn = *on;
    }
    if (j.contains("ballInHand")) {
        if (!j["ballInHand"].is_boolean()) throw BadField{"ballInHand", "expected true or false"};
        s.ballInHand = j["ballInHand"].get<bool>();
    }
}

Scenario Read(const JsonValue& j) {
    if (!j.is_object()) throw BadField{"(top)", "expected one JSON object"};
    KnownKeysOnly(j, kKeys, "");
    Scenario s;
    ReadMatch(s, j);
    if (!j.contains("balls")) throw BadField{"balls", "missing"};
    ReadBalls(s, j["balls"]);
    // Slot 0 is the cue ball. With ballInHand it may still be given, but need not be.
    if (!s.balls[0] && !s.ballInHand)
        throw BadField{"balls.cue", "missing: it may be left out only with ballInHand"};
    CheckBallOn(s);
    if (j.contains("shots")) {
        if (!j["shots"].is_array()) throw BadField{"shots", "expected a list of shots"};
        for (std::size_t i = 0; i < j["shots"].size(); ++i)
            s.shots.push_back(ReadShot(j["shots"][i], "shots[" + std::to_string(i) + "]"));
    }
    return s;
}

}  // namespace

// The result holds either a scenario and an empty message, or no scenario and a message such as
// "a.json: turn: expected 1 or 2". Empty text counts as not being JSON.
ScenarioRead ParseScenario(std::string_view text, std::string_view fileName) {
    const std::string file(fileName);
    JsonValue j;
    try {
        j = JsonValue::parse(text);
    } catch (const JsonValue::parse_error& e) {
        return {std::nullopt, file + ": not JSON: " + e.what()};
    }
    try {
        return {Read(j), ""};
    } catch (const BadField& bad) {
        return {std::nullopt, file + ": " + bad.field + ": " + bad.problem};
    }
}

ScenarioRead ReadScenario(const std::filesystem::path& file) {
    std::error_code error;
    std::ifstream in(file, std::ios::binary);
    // Opening a directory can succeed on some platforms, hence the second test. Passing the error
    // code keeps is_regular_file from throwing, so a failure there ends in the same message.
    if (!in || !std::filesystem::is_regular_file(file, error))
        return {std::nullopt, file.string() + ": cannot be read"};
    std::ostringstream text;
    text << in.rdbuf();
    return ParseScenario(text.str(), file.string());
}

}  // namespace game
