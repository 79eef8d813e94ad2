#pragma once
// What the help panel says about the keyboard: each key a desktop player has, with what it does.
#include <array>
#include <string>

namespace game {

struct KeyHelp {
    std::string keys;
    std::string does;
};

std::array<KeyHelp, 5> DesktopKeysHelp();

}  // namespace game
