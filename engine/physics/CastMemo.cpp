/*
 * Keeps the latest cast answers in a ring that belongs to a single world generation: a lookup
 * under another generation misses, and the next store under it starts the ring over.
 */
#include "engine/physics/CastMemo.h"

#include "engine/math/SameBits.h"

namespace engine {
namespace {

bool SameQuestion(const CastQuestion& a, const CastQuestion& b) {
    return SameBits(a.origin, b.origin) && SameBits(a.radius, b.radius) &&
           SameBits(a.direction, b.direction) && SameBits(a.maxDistance, b.maxDistance) && a.mask == b.mask &&
           a.triggers == b.triggers;
}

}  // namespace

// A null pointer means the question is not known; a pointer to an empty optional is a remembered
// miss.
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
    // Slot 7 is followed by slot 0, so a ninth answer replaces the first.
    next_ = (next_ + 1) % kKept;
    if (count_ < kKept) ++count_;
}

}  // namespace engine
