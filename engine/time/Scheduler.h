#pragma once
// Calls of an owner's own operations after a delay of game time, optionally repeating. The
// member-function pointer is the operation's name, so cancelling by name is checked by the
// compiler. Due calls run once a frame in the order they fall due; calls scheduled while they run
// wait for the next frame. At time scale 0 nothing falls due.
#include <array>
#include <cstdint>
#include <cstring>
#include <functional>
#include <map>
#include <typeindex>
#include <utility>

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
    void CancelInvoke(const void* owner);
    template <typename T>
    bool IsInvoking(T* owner, void (T::*operation)()) const;
    bool IsInvoking(const void* owner) const;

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
    struct Call {
        const void* owner;
        OperationKey key;
        std::function<void()> run;
        float period;
    };
    // Ordered by when the call falls due, then by when it was asked for.
    using Slot = std::pair<double, std::uint64_t>;

    template <typename T>
    static OperationKey KeyOf(void (T::*operation)());
    void Add(const void* owner, OperationKey key, std::function<void()> run, float delay, float period);
    static void RefusePeriod(float period);
    void Cancel(const void* owner, const OperationKey& key);
    bool Has(const void* owner, const OperationKey& key) const;

    const Clock& clock_;
    std::map<Slot, Call> calls_;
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
void Scheduler::Invoke(T* owner, void (T::*operation)(), float delay) {
    Add(
        owner, KeyOf(operation), [owner, operation] { (owner->*operation)(); }, delay, 0.0f);
}

template <typename T>
void Scheduler::InvokeRepeating(T* owner, void (T::*operation)(), float delay, float period) {
    if (period <= 0.0f) {
        RefusePeriod(period);
        return;
    }
    Add(
        owner, KeyOf(operation), [owner, operation] { (owner->*operation)(); }, delay, period);
}

template <typename T>
void Scheduler::CancelInvoke(T* owner, void (T::*operation)()) {
    Cancel(owner, KeyOf(operation));
}

template <typename T>
bool Scheduler::IsInvoking(T* owner, void (T::*operation)()) const {
    return Has(owner, KeyOf(operation));
}

}  // namespace engine
