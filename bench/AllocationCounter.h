#pragma once
// Counts heap allocations. A program built with AllocationCounter.cpp sends every operator new
// through the count, so a benchmark can show that a steady frame allocates nothing.
#include <cstdint>

namespace bench {

// Allocations since the program started.
std::int64_t AllocationCount();
// For allocators of other libraries that should count as well.
void CountAllocation();

}  // namespace bench
