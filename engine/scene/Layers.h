#pragma once
// Named layers, as a project-wide table of 32 slots: an object's layer is a slot number, a mask has
// one bit per slot. The built-in names take the low slots; the game's own layers are defined by
// name and get the first free slot from 8 up.
#include <cstdint>
#include <initializer_list>
#include <string_view>

namespace engine {

using LayerMask = std::uint32_t;

struct Layers {
    static constexpr int kCount = 32;
    static constexpr int kDefault = 0;
    static constexpr int kUI = 5;

    // -1 for a name no layer has.
    static int NameToLayer(std::string_view name);
    // Empty for a slot with no name.
    static std::string_view LayerToName(int layer);
    // The layer of that name, defining it first when needed; -1 (logged) once all slots are taken.
    static int Define(std::string_view name);
    // The mask of the named layers; an unknown name is logged and left out.
    static LayerMask GetMask(std::initializer_list<std::string_view> names);
    static constexpr LayerMask kEverything = ~LayerMask{0};
};

}  // namespace engine
