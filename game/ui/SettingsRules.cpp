/*
 * Works out the next value for each settings control from its arguments alone, touching neither
 * the scene nor the save record.
 */
#include "game/ui/SettingsRules.h"

namespace game {
namespace {

// Both bounds are exclusive: 0.92 and 1.08 themselves are kept.
constexpr float kSnapBelow = 0.92f;
constexpr float kSnapAbove = 1.08f;

// Relies on enumerators numbered from 0 without gaps: with four schemes, 3 gives (3 + 1) % 4 = 0.
template <typename E>
E NextWrapped(E value) {
    return static_cast<E>((static_cast<std::size_t>(value) + 1) % EnumCount<E>);
}

}  // namespace

// Passing either end lands on the opposite end, whatever the step's size: from 0 of 3, a step of
// -1 gives 2.
int SteppedTab(int current, int step, int count) {
    const int next = current + step;
    if (next < 0) return count - 1;
    if (next >= count) return 0;
    return next;
}

GUIDE_TYPE NextGuide(GUIDE_TYPE guide) { return NextWrapped(guide); }

HAND_MODE OtherHand(HAND_MODE current) {
    return current == HAND_MODE::LEFT ? HAND_MODE::RIGHT : HAND_MODE::LEFT;
}

float SnappedSensitivity(float value) { return value > kSnapBelow && value < kSnapAbove ? 1.0f : value; }

CONTROLS NextControls(CONTROLS controls) { return NextWrapped(controls); }

}  // namespace game
