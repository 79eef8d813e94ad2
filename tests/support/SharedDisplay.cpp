#include "tests/support/SharedDisplay.h"

#include <cstdlib>
#include <fstream>

namespace support {

std::string SharedDisplay() {
    const char* file = std::getenv("TAVRIN_SHARED_DISPLAY");
    std::string display;
    if (file) std::ifstream(file) >> display;
    if (display.empty()) {
        // Run by hand: whatever display this test was given.
        if (const char* own = std::getenv("DISPLAY")) display = own;
    }
    return display;
}

}  // namespace support
