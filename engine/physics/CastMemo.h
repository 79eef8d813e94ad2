#pragma once
// Internal to the physics module: the last answers given to casts, kept while the world stays as it
// was. The guide, the cue and its shadow ask the same questions every frame the aim stands still, and
// a world that has not changed gives the same answers; a cast is dearer than comparing the question.
#include <array>
#include <cstdint>
#include <optional>

#include "engine/math/Vector.h"
#include "engine/physics/RaycastHit.h"
#include "engine/scene/Layers.h"

namespace engine {

struct CastQuestion {
    Vec3 origin{0.0f};
    // 0 for a ray.
    float radius = 0.0f;
    Vec3 direction{0.0f};
    float maxDistance = 0.0f;
    LayerMask mask = 0;
    QueryTriggers triggers = QueryTriggers::Ignore;
};

class CastMemo {
public:
    // The answer given before to the question at `generation`, else what `cast` answers now.
    template <typename Cast>
    std::optional<RaycastHit> Answer(const CastQuestion& question, std::uint64_t generation, Cast cast) {
        if (const auto* known = Find(question, generation)) return *known;
        const std::optional<RaycastHit> answer = cast();
        Keep(question, generation, answer);
        return answer;
    }

    // The answer given to the same question, bit for bit, while the world was at `generation`.
    const std::optional<RaycastHit>* Find(const CastQuestion& question, std::uint64_t generation) const;
    void Keep(const CastQuestion& question, std::uint64_t generation,
              const std::optional<RaycastHit>& answer);

private:
    struct Kept {
        CastQuestion question;
        std::optional<RaycastHit> answer;
    };

    // A frame's standing casts, and then some: the oldest makes way.
    static constexpr std::size_t kKept = 8;
    std::array<Kept, kKept> kept_{};
    std::size_t count_ = 0;
    std::size_t next_ = 0;
    std::uint64_t generation_ = 0;
};

}  // namespace engine
