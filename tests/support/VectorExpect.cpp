/*
 * Compares each component separately without stopping the test, so one call can report up to three
 * failures, each labelled with the given text.
 */
#include "tests/support/VectorExpect.h"

#include <gtest/gtest.h>

namespace support {

void ExpectNear(const engine::Vec3& actual, const engine::Vec3& expected, float tolerance,
                std::string_view what) {
    EXPECT_NEAR(actual.x, expected.x, tolerance) << what;
    EXPECT_NEAR(actual.y, expected.y, tolerance) << what;
    EXPECT_NEAR(actual.z, expected.z, tolerance) << what;
}

}  // namespace support
