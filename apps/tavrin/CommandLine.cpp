/*
 * Turns the game's command line into Options, or into one error text. ParseCommandLine looks each
 * argument up in two tables: flags, which set a bool, and value options, whose parser checks the
 * text and stores the result. Once all arguments are read it refuses combinations that clash, then
 * merges the match options into the play choice. Table lookups by name yield positions, which are
 * used as enum values or kept as indexes, so the order of those tables matters.
 */
#include "apps/tavrin/CommandLine.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <functional>
#include <map>
#include <string_view>

#include "game/core/RackTables.h"

namespace app {
namespace {

// The error text for --size and its lower and upper limits repeat these numbers.
constexpr int kMinSide = 160;
constexpr int kMaxSide = 16384;

// Succeeds only when the whole text is a number. Callers must check the result before using the
// value: "12x" returns false after 12 has been written.
template <typename Number>
bool ParseNumber(std::string_view text, Number& value) {
    if (text.empty()) return false;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size();
}

// "1280x720" splits at position 4 into 1280 and 720. Both sides are needed, so "x720" fails on its
// empty width, and the size is written only after every check has passed.
bool ParseSize(std::string_view text, engine::PixelSize& size) {
    const auto x = text.find('x');
    if (x == std::string_view::npos) return false;
    int width = 0;
    int height = 0;
    if (!ParseNumber(text.substr(0, x), width) || !ParseNumber(text.substr(x + 1), height)) return false;
    if (width < kMinSide || height < kMinSide || width > kMaxSide || height > kMaxSide) return false;
    size = {width, height};
    return true;
}

// The index of `value` among `choices`, when it is one of them.
template <typename Choices, typename Value>
std::optional<int> IndexOf(const Choices& choices, const Value& value) {
    // The first match wins if a value appears twice.
    const auto found = std::find(choices.begin(), choices.end(), value);
    if (found == choices.end()) return std::nullopt;
    return static_cast<int>(found - choices.begin());
}

// An option's value, checked; returns an error text or "".
using ValueParser = std::function<std::string(std::string_view value, Options& options)>;

std::string Bad(std::string_view option, std::string_view value, std::string_view expected) {
    return "bad value '" + std::string(value) + "' for " + std::string(option) + ": expected " +
           std::string(expected);
}

// Built on the first call and kept for the rest of the run. The transparent std::less<> lets find
// take a string_view without making a string. Each parser writes to the options only through its
// argument, so the table itself holds no state.
const std::map<std::string, ValueParser, std::less<>>& ValueOptions() {
    static const std::map<std::string, ValueParser, std::less<>> parsers = {
        {"--frames",
         [](std::string_view v, Options& o) {
             // ParseNumber checks only the form, so zero and, for a signed type, negative numbers
             // are turned away here.
             return ParseNumber(v, o.frames) && o.frames > 0 ? ""
                                                             : Bad("--frames", v, "a whole number above 0");
         }},
        {"--seed",
         [](std::string_view v, Options& o) {
             // Read into a local first, so a refused text leaves the seed as it was.
             std::uint64_t seed = 0;
             if (!ParseNumber(v, seed)) return Bad("--seed", v, "a whole number from 0");
             o.seed = seed;
             return std::string();
         }},
        {"--data-dir",
         [](std::string_view v, Options& o) {
             if (v.empty()) return Bad("--data-dir", v, "a folder");
             o.dataDir = std::filesystem::path(v);
             return std::string();
         }},
        {"--config",
         [](std::string_view v, Options& o) {
             if (v.empty()) return Bad("--config", v, "a JSON file of settings");
             o.config = std::filesystem::path(v);
             return std::string();
         }},
        {"--screenshot",
         [](std::string_view v, Options& o) {
             if (v.empty()) return Bad("--screenshot", v, "a file name");
             o.screenshot = std::filesystem::path(v);
             return std::string();
         }},
        {"--play",
         [](std::string_view v, Options& o) {
             // The position in the name table is cast to MODE_TYPE, so the names must stay in the
             // enum's order. Only the type is set here; reds, frames and level may come later on
             // the line and are filled in at the end.
             const std::optional<int> play = IndexOf(game::kPlayTypeNames, v);
             if (!play) return Bad("--play", v, "vs-human, vs-cpu or practice");
             o.play = game::MatchChoice(static_cast<game::MODE_TYPE>(*play));
             return std::string();
         }},
        {"--reds",
         [](std::string_view v, Options& o) {
             int reds = 0;
             // Stores the position in the table rather than the number of reds; ParseCommandLine
             // uses 0, the first entry, when the option is absent.
             if (ParseNumber(v, reds)) o.redIndex = IndexOf(game::RackTables::snookerRedCountArray, reds);
             return o.redIndex ? "" : Bad("--reds", v, "15, 10, 6 or 3");
         }},
        {"--match",
         [](std::string_view v, Options& o) {
             int frames = 0;
             // As with --reds, the index is kept, not the number of frames.
             if (ParseNumber(v, frames)) o.racksIndex = IndexOf(game::RackTables::racksToPlay, frames);
             return o.racksIndex ? "" : Bad("--match", v, "1, 3 or 5 frames");
         }},
        {"--level",
         [](std::string_view v, Options& o) {
             // Without a comma, find gives npos and substr returns the whole text, so "easy" sets
             // just the first level. "easy,hard" sets the first to easy and the second to hard.
             // The names must follow the order of AI_DIFFICULTY, since positions are cast to it.
             const auto comma = v.find(',');
             const std::optional<int> level = IndexOf(game::kLevelNames, v.substr(0, comma));
             // For a single level this repeats the first result so that the check below passes.
             const std::optional<int> second =
                 comma == std::string_view::npos ? level : IndexOf(game::kLevelNames, v.substr(comma + 1));
             if (!level || !second)
                 return Bad("--level", v, "easy, medium or hard, or two of them for --demo");
             o.level = static_cast<game::AI_DIFFICULTY>(*level);
             // Left unset for a single level, which is how ParseCommandLine later tells one level
             // from two.
             if (comma != std::string_view::npos) o.secondLevel = static_cast<game::AI_DIFFICULTY>(*second);
             return std::string();
         }},
        {"--scenario",
         [](std::string_view v, Options& o) {
             if (v.empty()) return Bad("--scenario", v, "a table-position file");
             o.scenario = std::filesystem::path(v);
             return std::string();
         }},
        {"--size",
         [](std::string_view v, Options& o) {
             return ParseSize(v, o.size) ? "" : Bad("--size", v, "WIDTHxHEIGHT, each from 160 to 16384");
         }},
    };
    return parsers;
}

// Maps each flag to a pointer to the bool it sets, so a new flag needs only a line here and a
// field in Options. Both spellings of help lead to the same field.
const std::map<std::string, bool Options::*, std::less<>>& FlagOptions() {
    static const std::map<std::string, bool Options::*, std::less<>> flags = {
        {"--help", &Options::help},
        {"-h", &Options::help},
        {"--version", &Options::version},
        {"--headless", &Options::headless},
        {"--fullscreen", &Options::fullscreen},
        {"--ui-gallery", &Options::uiGallery},
        {"--json", &Options::json},
        {"--demo", &Options::demo},
    };
    return flags;
}

}  // namespace

// Works in two passes: the loop reads single arguments and stops at the first error, and the
// checks after it look at the options together. The options may be partly filled when an error is
// returned, so the error has to be checked first.
ParsedCommandLine ParseCommandLine(const std::vector<std::string>& arguments) {
    ParsedCommandLine parsed;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        // The views point into the arguments, which outlive the loop, so nothing is copied until a
        // parser stores its value.
        std::string_view argument = arguments[i];
        std::string_view name = argument;
        std::optional<std::string_view> inlineValue;
        // Only arguments that start with "--" are split, at the first '='. "--size=800x600" gives
        // the name "--size" and the value "800x600".
        if (const auto equals = argument.find('=');
            argument.starts_with("--") && equals != std::string_view::npos) {
            name = argument.substr(0, equals);
            inlineValue = argument.substr(equals + 1);
        }
        // A flag given a value is not taken as a flag. "--json=1" falls through to the value
        // options, is not found there and is reported whole as unknown.
        if (const auto flag = FlagOptions().find(name); flag != FlagOptions().end() && !inlineValue) {
            parsed.options.*(flag->second) = true;
            continue;
        }
        const auto parser = ValueOptions().find(name);
        if (parser == ValueOptions().end()) {
            parsed.error = "unknown option '" + std::string(argument) + "'";
            return parsed;
        }
        // An empty inline value, as in "--seed=", is not missing: it goes on to the parser, which
        // decides about it.
        if (!inlineValue && i + 1 >= arguments.size()) {
            parsed.error = "missing value for " + std::string(name);
            return parsed;
        }
        // Takes the next argument as the value whatever it looks like, and moves the index so the
        // loop does not read it again.
        const std::string_view value = inlineValue ? *inlineValue : std::string_view(arguments[++i]);
        parsed.error = parser->second(value, parsed.options);
        if (!parsed.error.empty()) return parsed;
    }
    // These checks wait until everything is read, so the order of options on the line makes no
    // difference. The first one that fails gives the error.
    Options& options = parsed.options;
    if (options.headless && options.screenshot) {
        // Each option present adds 1, so a sum above 1 means that at least two ways to start were
        // asked for.
        parsed.error = "--screenshot needs a window: it cannot be used with --headless";
    } else if (static_cast<int>(options.play.has_value()) + static_cast<int>(options.scenario.has_value()) +
                   static_cast<int>(options.demo) >
               1) {
        // A scenario does not count as a match here, so --scenario with --reds is refused too.
        parsed.error = "--play, --demo and --scenario each start a frame: use one of them";
    } else if (!options.play && !options.demo && (options.redIndex || options.racksIndex || options.level)) {
        parsed.error = "--reds, --match and --level shape a match: they need --play or --demo";
    } else if (options.secondLevel && !options.demo) {
        parsed.error = "--level with two levels is for --demo, one for each player";
    } else if (options.demo) {
        // A demo is a match against the computer with both sides given a level. "--level
        // easy,hard" passes hard to the constructor and puts easy in firstLevel; "--level easy"
        // uses easy for both. Reds and frames fall back to index 0.
        options.play = game::MatchChoice(game::MODE_TYPE::VS_CPU, options.redIndex.value_or(0),
                                         options.racksIndex.value_or(0),
                                         options.secondLevel ? options.secondLevel : options.level);
        options.play->demo = true;
        options.play->firstLevel = options.level;
    } else if (options.play) {
        // Fills in what the --play parser left open, now that the other options are known.
        options.play->redIndex = options.redIndex.value_or(0);
        // Practice uses index 0 whatever --match said, without reporting an error.
        options.play->racksIndex =
            options.play->modeType == game::MODE_TYPE::PRACTICE ? 0 : options.racksIndex.value_or(0);
        options.play->level = options.level;
    }
    return parsed;
}

// Nothing ties this text to the option tables, so a new option must be added in both places. The
// defaults it gives for --reds and --match rest on index 0 being used in ParseCommandLine.
std::string UsageText() {
    return "Usage: tavrin [OPTIONS]\n"
           "\n"
           "  --headless          run without a window or sound; each frame is 1/60 s of game time\n"
           "  --frames N          stop after N frames\n"
           "  --seed N            seed the random generator, to replay a run exactly\n"
           "  --data-dir DIR      keep the save and settings in DIR\n"
           "                      (default: $XDG_DATA_HOME/tavrin or ~/.local/share/tavrin)\n"
           "  --config FILE       the settings in the JSON file FILE: the online server, the shared key,\n"
           "                      the ad unit, the links and the fonts (see README)\n"
           "  --size WxH          window size in pixels (default 1280x720)\n"
           "  --fullscreen        fill the screen\n"
           "  --screenshot FILE   write the last frame to FILE as a PNG at exit (not with --headless)\n"
           "  --play TYPE         go straight into a match: vs-human, vs-cpu or practice\n"
           "  --reds N            with --play: 15, 10, 6 or 3 reds (default 15)\n"
           "  --match N           with --play: a match of 1, 3 or 5 frames (default 1)\n"
           "  --level L           with --play: the computer's level, easy, medium or hard\n"
           "  --demo              the computer plays both sides of a match, then the run ends;\n"
           "                      --level L1,L2 gives player 1 L1 and player 2 L2 (one serves both)\n"
           "  --scenario FILE     play from the table position in FILE (a JSON file); with shots in it,\n"
           "                      stop once the last one has settled\n"
           "  --json              write every frame, shot, pot and settlement on standard output,\n"
           "                      one JSON object a line\n"
           "  --ui-gallery        show every UI control on one screen instead of the game\n"
           "  --version           print the version and exit\n"
           "  --help              print this help and exit\n";
}

}  // namespace app
