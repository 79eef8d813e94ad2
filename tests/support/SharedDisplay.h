#pragma once
// The display of the one virtual X server the windowed tests share (tests/support/shared-display),
// for a test that starts the game itself: empty when the test runs outside CTest's fixture.
#include <string>

namespace support {

std::string SharedDisplay();

}  // namespace support
