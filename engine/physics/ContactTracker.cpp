/*
 * Compares the pairs that Bullet's manifolds show after a substep with those of the substep
 * before, and queues events for pairs that begin and for trigger pairs that end. Gather fills
 * current_, checks it against previous_ through sorted key lists, then swaps the two, so between
 * calls previous_ holds the latest pairs. Events pile up over several calls until ClearEvents.
 * Forget has to run when a collider leaves, because pairs and events hold bare pointers to it.
 */
#include "engine/physics/ContactTracker.h"

#include <algorithm>

#include "engine/physics/PhysicsEntry.h"

namespace engine {
namespace {

std::uint64_t PairKey(const PhysicsEntry& a, const PhysicsEntry& b) {
    const std::uint64_t low = std::min(a.id, b.id), high = std::max(a.id, b.id);
    // The smaller id fills the upper half, so the order of the two sides does not matter: ids 7
    // and 3 give 3 * 2^32 + 7 = 12884901895 either way round.
    return low << 32 | high;
}

// A manifold can hold points whose surfaces are still apart, so having points is not enough; a
// distance of exactly 0 counts as touching.
bool Touching(const btPersistentManifold& manifold) {
    for (int i = 0; i < manifold.getNumContacts(); ++i) {
        if (manifold.getContactPoint(i).getDistance() <= 0.0f) return true;
    }
    return false;
}

bool IsTriggerPair(const Collider& a, const Collider& b) { return a.isTrigger() || b.isTrigger(); }

// A contact is news only where something is simulated: two kinematic or static sides push nothing.
bool IsReportedContact(const PhysicsEntry& a, const PhysicsEntry& b) { return a.dynamic() || b.dynamic(); }

PhysicsEvent ContactEvent(const btPersistentManifold& manifold, Collider& a, Collider& b) {
    PhysicsEvent event{.kind = PhysicsEvent::Kind::Contact, .a = &a, .b = &b};
    const int count = std::min<int>(manifold.getNumContacts(), Collision::kMaxContacts);
    for (int i = 0; i < count; ++i) {
        const btManifoldPoint& point = manifold.getContactPoint(i);
        // Bullet's normal sits on B and points toward A.
        event.points[i] = {FromBullet((point.getPositionWorldOnA() + point.getPositionWorldOnB()) * 0.5f),
                           FromBullet(point.m_normalWorldOnB), point.getDistance()};
    }
    event.pointCount = static_cast<std::size_t>(count);
    return event;
}

}  // namespace

bool ContactTracker::WasTouching(std::uint64_t key) const {
    return std::binary_search(previousKeys_.begin(), previousKeys_.end(), key);
}

bool ContactTracker::FoundThisSubstep(std::uint64_t key) const {
    return std::any_of(current_.begin(), current_.end(), [key](const Pair& p) { return p.key == key; });
}

void ContactTracker::Gather(btDispatcher& dispatcher) {
    current_.clear();
    for (int i = 0; i < dispatcher.getNumManifolds(); ++i) {
        const btPersistentManifold& manifold = *dispatcher.getManifoldByIndexInternal(i);
        if (manifold.getNumContacts() == 0) continue;
        PhysicsEntry* entryA = EntryOf(manifold.getBody0());
        PhysicsEntry* entryB = EntryOf(manifold.getBody1());
        if (!entryA || !entryB) continue;
        PhysicsEntry& a = *entryA;
        PhysicsEntry& b = *entryB;
        const std::uint64_t key = PairKey(a, b);
        const bool was = WasTouching(key);
        // A new pair needs an overlap, a known one only a remaining point: with a single point at
        // distance 0.01, a pair from the last substep stays and an unknown one is passed over.
        if (!was && !Touching(manifold)) continue;
        // A pair may have several manifolds; it begins once.
        const bool isNew = !was && !FoundThisSubstep(key);
        // Added only after the FoundThisSubstep test, which would otherwise find this very pair
        // and hide its beginning.
        current_.push_back({key, a.collider, b.collider});
        if (!isNew) continue;
        if (IsTriggerPair(*a.collider, *b.collider)) {
            events_.push_back({.kind = PhysicsEvent::Kind::TriggerEnter, .a = a.collider, .b = b.collider});
        } else if (IsReportedContact(a, b)) {
            events_.push_back(ContactEvent(manifold, *a.collider, *b.collider));
        }
    }

    SortKeys(current_, currentKeys_);
    if (std::adjacent_find(currentKeys_.begin(), currentKeys_.end()) != currentKeys_.end()) DropRepeats();
    for (const Pair& pair : previous_) {
        if (!std::binary_search(currentKeys_.begin(), currentKeys_.end(), pair.key)) RecordEnd(pair);
    }
    std::swap(previous_, current_);
    std::swap(previousKeys_, currentKeys_);
}

// A contact ends without an event; only a trigger pair reports its end.
void ContactTracker::RecordEnd(const Pair& pair) {
    if (IsTriggerPair(*pair.a, *pair.b)) {
        events_.push_back({.kind = PhysicsEvent::Kind::TriggerExit, .a = pair.a, .b = pair.b});
    }
}

void ContactTracker::SortKeys(const std::vector<Pair>& pairs, std::vector<std::uint64_t>& keys) {
    keys.clear();
    for (const Pair& pair : pairs) keys.push_back(pair.key);
    std::sort(keys.begin(), keys.end());
}

// Only a pair with several manifolds shows up twice; each pair is kept once, in its first place. In
// place, so that the list keeps its room for the next step.
void ContactTracker::DropRepeats() {
    // Slots below kept hold the pairs seen so far: keys 5, 9, 5 leave 5, 9 with kept at 2.
    std::size_t kept = 0;
    for (const Pair& pair : current_) {
        const auto keptEnd = current_.begin() + static_cast<std::ptrdiff_t>(kept);
        const bool seen =
            std::any_of(current_.begin(), keptEnd, [&pair](const Pair& p) { return p.key == pair.key; });
        if (!seen) current_[kept++] = pair;
    }
    current_.resize(kept);
    SortKeys(current_, currentKeys_);
}

void ContactTracker::Forget(const Collider& collider) {
    const auto involves = [&collider](const Pair& p) { return p.a == &collider || p.b == &collider; };
    // Between substeps only previous_ needs cleaning, since Gather empties current_ before reading
    // it.
    previous_.erase(std::remove_if(previous_.begin(), previous_.end(), involves), previous_.end());
    SortKeys(previous_, previousKeys_);
    for (PhysicsEvent& event : events_) {
        // Blanked rather than erased, so the other events keep their places in the list.
        if (event.a == &collider || event.b == &collider) event.a = event.b = nullptr;
    }
}

}  // namespace engine
