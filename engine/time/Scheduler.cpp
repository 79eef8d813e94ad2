/*
 * Keeps delayed calls in a map sorted by due time, then by order of request, and runs them from
 * the front. Cancelling erases from the same map, so a running call may cancel or add others.
 */
#include "engine/time/Scheduler.h"

#include <algorithm>
#include <string>

#include "engine/core/Log.h"
#include "engine/time/Clock.h"

namespace engine {

void Scheduler::Add(const void* owner, void* target, OperationKey key, Thunk run, float delay, float period) {
    const double due = clock_.time().time + std::max(0.0f, delay);
    // The order number makes each slot unique, so calls due at the same moment are all kept.
    calls_.emplace(Slot{due, nextOrder_++}, Call{owner, target, key, run, period});
}

void Scheduler::RefusePeriod(float period) {
    LogError("Scheduler: a repeating call needs a period above 0, not " + std::to_string(period));
}

void Scheduler::Cancel(const void* owner, const OperationKey& key) {
    std::erase_if(calls_,
                  [&](const auto& entry) { return entry.second.owner == owner && entry.second.key == key; });
}

void Scheduler::CancelOwner(const void* owner) {
    std::erase_if(calls_, [owner](const auto& entry) { return entry.second.owner == owner; });
}

bool Scheduler::Has(const void* owner, const OperationKey& key) const {
    return std::any_of(calls_.begin(), calls_.end(), [&](const auto& entry) {
        return entry.second.owner == owner && entry.second.key == key;
    });
}

bool Scheduler::HasOwner(const void* owner) const {
    return std::any_of(calls_.begin(), calls_.end(),
                       [owner](const auto& entry) { return entry.second.owner == owner; });
}

void Scheduler::RunDue() {
    const double now = clock_.time().time;
    // Calls asked for from here on wait for the next frame, even with no delay.
    const std::uint64_t firstLate = nextOrder_;
    while (true) {
        // In due order, the first entry that is either not yet due or was asked for in time.
        auto first = std::find_if(calls_.begin(), calls_.end(), [&](const auto& entry) {
            // With now 5.0 and firstLate 8, slot (5.0, 3) runs, (5.0, 8) is passed over and (5.2,
            // 4) ends the loop.
            return entry.first.first > now || entry.first.second < firstLate;
        });
        if (first == calls_.end() || first->first.first > now) break;
        auto node = calls_.extract(first);
        const Call call = node.mapped();
        if (call.period > 0.0f) {
            // Refiled before it runs, so the call can cancel its own repeat. Counting from the due
            // time avoids drift: due 1.0, period 0.5 and now 2.1 run it three times, leaving 2.5.
            node.key().first += call.period;
            calls_.insert(std::move(node));
        }
        call.run(call.target, call.key);
    }
}

}  // namespace engine
