/*
 * Keeps one program-wide table of layer names, in which a layer's number is simply its index.
 * Lookups and masks scan the table through NameToLayer. Define is its only writer once the
 * built-in names are in, and it fills empty slots without renaming or freeing one, so a number
 * handed out keeps its meaning for the whole run.
 */
#include "engine/scene/Layers.h"

#include <array>
#include <string>

#include "engine/core/Log.h"

namespace engine {
namespace {

constexpr int kFirstGameLayer = 8;

std::array<std::string, Layers::kCount>& Names() {
    static std::array<std::string, Layers::kCount> names = [] {
        std::array<std::string, Layers::kCount> builtIn;
        builtIn[0] = "Default";
        builtIn[1] = "TransparentFX";
        builtIn[2] = "Ignore Raycast";
        builtIn[4] = "Water";
        builtIn[5] = "UI";
        return builtIn;
    }();
    return names;
}

}  // namespace

int Layers::NameToLayer(std::string_view name) {
    // Unnamed slots hold empty strings, so without this test an empty name would match slot 3, the
    // first one left unnamed.
    if (name.empty()) return -1;
    const auto& names = Names();
    for (int layer = 0; layer < kCount; ++layer) {
        if (names[layer] == name) return layer;
    }
    return -1;
}

std::string_view Layers::LayerToName(int layer) {
    if (layer < 0 || layer >= kCount) return {};
    return Names()[layer];
}

int Layers::Define(std::string_view name) {
    if (const int existing = NameToLayer(name); existing >= 0) return existing;
    auto& names = Names();
    // Starting at 8 leaves slots 3, 6 and 7 unnamed even though they are empty.
    for (int layer = kFirstGameLayer; layer < kCount; ++layer) {
        if (names[layer].empty()) {
            names[layer] = name;
            return layer;
        }
    }
    LogError("Layers: no free slot for layer \"" + std::string(name) + "\"");
    return -1;
}

LayerMask Layers::GetMask(std::initializer_list<std::string_view> names) {
    LayerMask mask = 0;
    for (std::string_view name : names) {
        const int layer = NameToLayer(name);
        if (layer < 0) {
            LogError("Layers: no layer named \"" + std::string(name) + "\"");
            continue;
        }
        // "UI" in slot 5 sets bit 5, the value 32. The shifted one is unsigned, so slot 31 works
        // too.
        mask |= LayerMask{1} << layer;
    }
    return mask;
}

}  // namespace engine
