#pragma once
// The game's command line. Anything it does not know, or a value it cannot use, is an error that
// names the option, so a typo never silently runs the wrong thing.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/platform/Window.h"
#include "game/core/MatchChoice.h"

namespace app {

struct Options {
    bool help = false;
    bool version = false;
    bool headless = false;
    bool fullscreen = false;
    // Shows every UI control on one screen instead of starting the game.
    bool uiGallery = false;
    // 0: run until the game or the player ends it.
    std::uint64_t frames = 0;
    std::optional<std::uint64_t> seed;
    std::optional<std::filesystem::path> dataDir;
    // The settings file; without one the defaults hold.
    std::optional<std::filesystem::path> config;
    // Windowed only: the last frame is written there as a PNG at exit.
    std::optional<std::filesystem::path> screenshot;
    engine::PixelSize size;
    // Straight from start-up into a match of this kind.
    std::optional<game::MatchChoice> play;
    // What --reds, --match and --level asked for; they shape the --play match.
    std::optional<int> redIndex;
    std::optional<int> racksIndex;
    std::optional<game::AI_DIFFICULTY> level;
    // --level's second value: player 2's level in a demo match.
    std::optional<game::AI_DIFFICULTY> secondLevel;
    // The computer plays both sides of a match, which ends the run.
    bool demo = false;
    // A table position to play from instead of a racked frame.
    std::optional<std::filesystem::path> scenario;
    // Writes the event stream, one JSON object a line, on standard output.
    bool json = false;
};

struct ParsedCommandLine {
    Options options;
    // Empty when the command line was good.
    std::string error;
};

ParsedCommandLine ParseCommandLine(const std::vector<std::string>& arguments);
std::string UsageText();

}  // namespace app
