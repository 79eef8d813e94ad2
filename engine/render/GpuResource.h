#pragma once
// The GPU side of a mesh or texture, owned by the CPU-side object and made by whichever device
// draws it first. A device that goes away releases what it made, so an asset may outlive it.
#include <cstdint>
#include <memory>

namespace engine {

class GpuResource {
public:
    virtual ~GpuResource() = default;
};

struct GpuSlot {
    std::unique_ptr<GpuResource> resource;
    // Bumped whenever the CPU data changes, so the device uploads again.
    std::uint64_t version = 1;
};

}  // namespace engine
