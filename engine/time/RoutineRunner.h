#pragma once
// Owns the routines that are running and resumes each when its wait is over. Stopping a routine,
// or destroying its owner, destroys its coroutine (locals and all) and stops its children; a
// routine that stops itself runs on to its next wait first. A failure inside a routine ends it and
// is rethrown to the frame loop: it is a fault in the code, not in the player's data.
#include <memory>
#include <vector>

#include "engine/time/Routine.h"

namespace engine {

class Clock;

class RoutineRunner {
public:
    explicit RoutineRunner(const Clock& clock) : clock_(clock) {}
    ~RoutineRunner();
    RoutineRunner(const RoutineRunner&) = delete;
    RoutineRunner& operator=(const RoutineRunner&) = delete;

    // `owner` is as OwnerKey gives it; StartRoutine does that for the game.
    RoutineHandle Start(const void* owner, Routine routine);
    void Stop(RoutineHandle handle);
    void StopAll(const void* owner);
    bool IsRunning(RoutineHandle handle) const;
    std::size_t runningCount() const;

    // Frame loop: game-time, real-time and next-frame waits; then, after rendering, end-of-frame waits.
    void ResumeDue();
    void ResumeEndOfFrame();

    // For Routine's child awaiter: true when the parent must wait for the child.
    bool StartChild(Routine::Handle child, Routine::Handle parent);

private:
    struct Entry {
        std::uint64_t id;
        const void* owner;
        Routine::Handle handle;
        std::uint64_t parent = 0;
        bool running = false;
        bool finished = false;
    };

    Entry& Add(const void* owner, Routine::Handle handle, std::uint64_t parent);
    Entry* FindEntry(std::uint64_t id) const;
    Entry* FindEntry(Routine::Handle handle) const;
    bool IsDue(const RoutineWait& wait, bool endOfFrame) const;
    void ResumeWhere(bool endOfFrame);
    // Runs the routine to its next wait; false when it has ended.
    bool Resume(Entry& entry);
    void Finish(Entry& entry, bool resumeParent);
    void Sweep();

    const Clock& clock_;
    std::vector<std::unique_ptr<Entry>> entries_;
    // The ids a pass will look at, kept between passes so that a running game allocates nothing.
    std::vector<std::uint64_t> waiting_;
    std::uint64_t nextId_ = 1;
};

}  // namespace engine
