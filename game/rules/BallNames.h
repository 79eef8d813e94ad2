#pragma once
// How table positions and the event stream name the balls and the ball on.
#include <array>
#include <optional>
#include <string_view>

namespace game {

// By value − 2: yellow first, black last.
inline constexpr std::array<std::string_view, 6> kColourNames{"yellow", "green", "brown",
                                                              "blue",   "pink",  "black"};

// "cue" for 0, "red" for 1-15, else the colour's name.
std::string_view BallName(int number);
// The ball on a name stands for: "red" 1, "colour" 99, a colour's name its value.
std::optional<int> BallOnNamed(std::string_view name);
std::string_view BallOnName(int ballOn);

}  // namespace game
