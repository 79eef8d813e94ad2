#include "engine/physics/CastMemo.h"

#include <cstring>

namespace engine {
namespace {

// Bit for bit: a question differing in its last bit may have a different answer.
template <typename T>
bool Same(const T& a, const T& b) {
    return std::memcmp(&a, &b, sizeof(T)) == 0;
}

bool SameQuestion(const CastQuestion& a, const CastQuestion& b) {
    return Same(a.origin, b.origin) && Same(a.radius, b.radius) && Same(a.direction, b.direction) &&
           Same(a.maxDistance, b.maxDistance) && a.mask == b.mask && a.triggers == b.triggers;
}

}  // namespace

const std::optional<RaycastHit>* CastMemo::Find(const CastQuestion& question,
                                                std::uint64_t generation) const {
    if (generation != generation_) return nullptr;
    for (std::size_t i = 0; i < count_; ++i) {
        if (SameQuestion(kept_[i].question, question)) return &kept_[i].answer;
    }
    return nullptr;
}

void CastMemo::Keep(const CastQuestion& question, std::uint64_t generation,
                    const std::optional<RaycastHit>& answer) {
    if (generation != generation_) {
        generation_ = generation;
        count_ = next_ = 0;
    }
    kept_[next_] = {question, answer};
    next_ = (next_ + 1) % kKept;
    if (count_ < kKept) ++count_;
}

}  // namespace engine
