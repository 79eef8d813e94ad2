#pragma once
// Internal to the physics module: turns Bullet's contact manifolds into begin and end events. A pair
// begins when its shapes first overlap and ends when Bullet drops the last contact point, which
// happens a little beyond touching, so a resting or rolling contact does not flicker. Events are
// kept in the order the substeps found them, for delivery after the step. Nothing here allocates
// once the buffers have grown to the largest break seen.
#include <array>
#include <cstdint>
#include <vector>

#include "engine/physics/Collision.h"

class btDispatcher;

namespace engine {

class Collider;
struct PhysicsEntry;

struct PhysicsEvent {
    enum class Kind : std::uint8_t { Contact, TriggerEnter, TriggerExit };

    Kind kind = Kind::Contact;
    // Either becomes nullptr when its collider leaves the world before delivery.
    Collider* a = nullptr;
    Collider* b = nullptr;
    // The bodies' velocities when the step ended.
    Vec3 velocityA{0.0f};
    Vec3 velocityB{0.0f};
    // Contact points with normals pointing toward a.
    std::array<ContactPoint, Collision::kMaxContacts> points{};
    std::size_t pointCount = 0;
};

class ContactTracker {
public:
    // After each substep.
    void Gather(btDispatcher& dispatcher);
    // A collider leaving the world: its pairs end silently and its pending events are dropped.
    void Forget(const Collider& collider);

    std::vector<PhysicsEvent>& events() { return events_; }
    void ClearEvents() { events_.clear(); }

private:
    struct Pair {
        std::uint64_t key = 0;
        Collider* a = nullptr;
        Collider* b = nullptr;
    };

    bool WasTouching(std::uint64_t key) const;
    bool FoundThisSubstep(std::uint64_t key) const;
    void RecordEnd(const Pair& pair);
    void DropRepeats();
    static void SortKeys(const std::vector<Pair>& pairs, std::vector<std::uint64_t>& keys);

    std::vector<Pair> previous_;
    std::vector<std::uint64_t> previousKeys_;  // sorted
    std::vector<Pair> current_;
    std::vector<std::uint64_t> currentKeys_;
    std::vector<PhysicsEvent> events_;
};

}  // namespace engine
