#pragma once
// Calls of an owner's own operations after a delay of game time, optionally repeating. The
// member-function pointer is the operation's name, so cancelling by name is checked by the
// compiler. Due calls run once a frame in the order they fall due; calls scheduled while they run
// wait for the next frame. At time scale 0 nothing falls due.
#include <array>
#include <cstdint>
#include <cstring>
#include <map>
#include <memory_resource>
#include <typeindex>
#include <utility>

#include "engine/time/Owner.h"

namespace engine {

class Clock;

class Scheduler {
public:
    explicit Scheduler(const Clock& clock) : clock_(clock) {}

    template <typename T>
    void Invoke(T* owner, void (T::*operation)(), float delay);
    // A period of 0 or less is refused with a logged error: it would fire every frame forever.
    template <typename T>
    void InvokeRepeating(T* owner, void (T::*operation)(), float delay, float period);
    template <typename T>
    void CancelInvoke(T* owner, void (T::*operation)());
    template <typename T>
    void CancelInvoke(const T* owner) {
        CancelOwner(OwnerKey(owner));
    }
    template <typename T>
    bool IsInvoking(T* owner, void (T::*operation)()) const;
    template <typename T>
    bool IsInvoking(const T* owner) const {
        return HasOwner(OwnerKey(owner));
    }
    // `owner` as OwnerKey gives it.
    void CancelOwner(const void* owner);
    bool HasOwner(const void* owner) const;

    // Runs what is due at the clock's game time.
    void RunDue();
    std::size_t pendingCount() const { return calls_.size(); }

private:
    // Member-function pointers of different classes differ in type and size; the type plus the bytes
    // identify one exactly.
    struct OperationKey {
        std::type_index type = typeid(void);
        std::array<unsigned char, 16> bytes{};
        bool operator==(const OperationKey&) const = default;
    };
    // Calls the operation in `key` on `owner`; one per owner class, so a call allocates nothing.
    using Thunk = void (*)(void* target, const OperationKey& key);
    struct Call {
        const void* owner;
        void* target;
        OperationKey key;
        Thunk run;
        float period;
    };
    // Ordered by when the call falls due, then by when it was asked for.
    using Slot = std::pair<double, std::uint64_t>;

    template <typename T>
    static OperationKey KeyOf(void (T::*operation)());
    template <typename T>
    static void CallOperation(void* target, const OperationKey& key);
    void Add(const void* owner, void* target, OperationKey key, Thunk run, float delay, float period);
    static void RefusePeriod(float period);
    void Cancel(const void* owner, const OperationKey& key);
    bool Has(const void* owner, const OperationKey& key) const;

    const Clock& clock_;
    // The calls' nodes come from a pool that keeps those of calls that have run, so that a running
    // game schedules without going to the heap.
    std::pmr::unsynchronized_pool_resource pool_;
    std::pmr::map<Slot, Call> calls_{&pool_};
    std::uint64_t nextOrder_ = 0;
};

template <typename T>
Scheduler::OperationKey Scheduler::KeyOf(void (T::*operation)()) {
    static_assert(sizeof(operation) <= sizeof(OperationKey::bytes), "member-function pointer too large");
    OperationKey key{typeid(operation), {}};
    std::memcpy(key.bytes.data(), &operation, sizeof(operation));
    return key;
}

template <typename T>
void Scheduler::CallOperation(void* target, const OperationKey& key) {
    void (T::*operation)();
    std::memcpy(&operation, key.bytes.data(), sizeof(operation));
    (static_cast<T*>(target)->*operation)();
}

template <typename T>
void Scheduler::Invoke(T* owner, void (T::*operation)(), float delay) {
    Add(OwnerKey(owner), owner, KeyOf(operation), &CallOperation<T>, delay, 0.0f);
}

template <typename T>
void Scheduler::InvokeRepeating(T* owner, void (T::*operation)(), float delay, float period) {
    if (period <= 0.0f) {
        RefusePeriod(period);
        return;
    }
    Add(OwnerKey(owner), owner, KeyOf(operation), &CallOperation<T>, delay, period);
}

template <typename T>
void Scheduler::CancelInvoke(T* owner, void (T::*operation)()) {
    Cancel(OwnerKey(owner), KeyOf(operation));
}

template <typename T>
bool Scheduler::IsInvoking(T* owner, void (T::*operation)()) const {
    return Has(OwnerKey(owner), KeyOf(operation));
}

}  // namespace engine
