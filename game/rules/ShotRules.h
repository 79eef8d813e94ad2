#pragma once
// The rules' small decisions at the strike, as plain functions.

namespace game {

// The follow a firm opening shot played without spin is given, for the strike's power fraction.
float OpeningFollow(float s);

}  // namespace game
