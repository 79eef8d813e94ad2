#pragma once
// Component-wise comparison of vectors, for the many tests that check positions and directions.
#include <string_view>

#include "engine/math/Vector.h"

namespace support {

void ExpectNear(const engine::Vec3& actual, const engine::Vec3& expected, float tolerance = 1e-4f,
                std::string_view what = {});

}  // namespace support
