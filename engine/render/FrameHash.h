#pragma once
// A 64-bit FNV-1a digest of what a frame would draw, so that a frame can be told apart from the one
// before without keeping a copy of it. Built from the values that decide the picture (matrices,
// colours, vertices, versions of the data behind meshes and textures), never from the picture.
#include <cstddef>
#include <cstdint>
#include <span>
#include <type_traits>

namespace engine {

class FrameHash {
public:
    void AddBytes(const void* data, std::size_t size) {
        const auto* bytes = static_cast<const unsigned char*>(data);
        for (std::size_t i = 0; i < size; ++i) value_ = (value_ ^ bytes[i]) * kPrime;
    }

    template <typename T>
    void Add(const T& value) {
        static_assert(std::is_trivially_copyable_v<T>);
        AddBytes(&value, sizeof(T));
    }

    template <typename T>
    void AddAll(std::span<const T> values) {
        static_assert(std::is_trivially_copyable_v<T>);
        Add(values.size());
        AddBytes(values.data(), values.size_bytes());
    }

    std::uint64_t value() const { return value_; }

private:
    static constexpr std::uint64_t kPrime = 0x100000001b3ull;
    std::uint64_t value_ = 0xcbf29ce484222325ull;
};

}  // namespace engine
