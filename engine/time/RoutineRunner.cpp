/*
 * Drives each routine from wait to wait. Start and StartChild file an entry and run it at once;
 * later passes through ResumeWhere resume the entries whose wait IsDue accepts. Endings go through
 * Finish, which marks the entry and ends its children, and Sweep drops marked entries when a pass
 * is over.
 */
#include "engine/time/RoutineRunner.h"

#include <algorithm>

#include "engine/time/Clock.h"

namespace engine {

RoutineRunner::~RoutineRunner() {
    for (auto& entry : entries_) {
        if (!entry->finished) entry->handle.destroy();
    }
}

RoutineRunner::Entry& RoutineRunner::Add(const void* owner, Routine::Handle handle, std::uint64_t parent) {
    handle.promise().owner = owner;
    // Each Entry has its own allocation, so a reference held across a resume survives entries_
    // growing when that routine starts another.
    entries_.push_back(std::make_unique<Entry>(Entry{nextId_++, owner, handle, parent}));
    return *entries_.back();
}

RoutineHandle RoutineRunner::Start(const void* owner, Routine routine) {
    Routine::Handle handle = routine.Release();
    if (!handle) return {};
    Entry& entry = Add(owner, handle, 0);
    const std::uint64_t id = entry.id;
    // A routine that ends before its first wait gives the empty handle, id 0; real ids start at 1.
    return Resume(entry) ? RoutineHandle{id} : RoutineHandle{};
}

bool RoutineRunner::StartChild(Routine::Handle child, Routine::Handle parent) {
    Entry* parentEntry = FindEntry(parent);
    // The child takes its parent's owner, so StopAll reaches both.
    Entry& entry = Add(parent.promise().owner, child, parentEntry ? parentEntry->id : 0);
    const std::uint64_t id = entry.id;
    if (!Resume(entry)) return false;
    // Set only after the child's first run: a child that ends at once finds no Child wait in
    // Finish, and so does not resume a parent that is still running.
    parent.promise().wait = {WaitKind::Child, 0.0, 0, id};
    return true;
}

RoutineRunner::Entry* RoutineRunner::FindEntry(std::uint64_t id) const {
    for (const auto& entry : entries_) {
        if (entry->id == id && !entry->finished) return entry.get();
    }
    return nullptr;
}

RoutineRunner::Entry* RoutineRunner::FindEntry(Routine::Handle handle) const {
    for (const auto& entry : entries_) {
        if (entry->handle == handle && !entry->finished) return entry.get();
    }
    return nullptr;
}

bool RoutineRunner::Resume(Entry& entry) {
    entry.running = true;
    entry.handle.promise().wait = {};
    entry.handle.resume();
    // While the flag is set, Finish leaves the coroutine alone, since only a suspended one may be
    // destroyed.
    entry.running = false;
    if (entry.finished) {
        // Stopped from inside its own run.
        entry.handle.destroy();
        return false;
    }
    if (!entry.handle.done()) return true;
    // Copied out first, because Finish destroys the promise that holds it.
    std::exception_ptr failure = entry.handle.promise().failure;
    Finish(entry, true);
    if (failure) std::rethrow_exception(failure);
    return false;
}

void RoutineRunner::Finish(Entry& entry, bool resumeParent) {
    if (entry.finished) return;
    // Marked before the children are finished: their parent lookup then fails in FindEntry, which
    // keeps them off a promise that may already be destroyed.
    entry.finished = true;
    if (!entry.running) entry.handle.destroy();
    for (const auto& other : entries_) {
        if (other->parent == entry.id && !other->finished) Finish(*other, false);
    }
    Entry* parent = FindEntry(entry.parent);
    // Only a parent waiting for this very child is let go.
    if (!parent || parent->handle.promise().wait.kind != WaitKind::Child ||
        parent->handle.promise().wait.child != entry.id) {
        return;
    }
    parent->handle.promise().wait = {};
    // A child that ran to its end hands straight back; a stopped one lets the parent go on next frame.
    if (resumeParent && !parent->running) Resume(*parent);
}

void RoutineRunner::Stop(RoutineHandle handle) {
    if (Entry* entry = FindEntry(handle.id)) Finish(*entry, false);
}

void RoutineRunner::StopAll(const void* owner) {
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        if (entries_[i]->owner == owner) Finish(*entries_[i], false);
    }
}

bool RoutineRunner::IsRunning(RoutineHandle handle) const { return FindEntry(handle.id) != nullptr; }

std::size_t RoutineRunner::runningCount() const {
    return static_cast<std::size_t>(
        std::count_if(entries_.begin(), entries_.end(), [](const auto& entry) { return !entry->finished; }));
}

bool RoutineRunner::IsDue(const RoutineWait& wait, bool endOfFrame) const {
    const Time& time = clock_.time();
    if (endOfFrame) return wait.kind == WaitKind::EndOfFrame;
    switch (wait.kind) {
        case WaitKind::Ready:
            return true;
        case WaitKind::Seconds:
            // Seconds(0.2f) asked for at time 10.0 in frame 600 is due in the first frame after
            // 600 whose time has reached about 10.2.
            return time.frameCount > wait.frame && time.time >= wait.until;
        case WaitKind::SecondsRealtime:
            return time.frameCount > wait.frame && time.realtimeSinceStartup >= wait.until;
        case WaitKind::NextFrame:
            return time.frameCount > wait.frame;
        case WaitKind::EndOfFrame:
        // Finish ends this wait, not the polling here.
        case WaitKind::Child:
            return false;
    }
    return false;
}

void RoutineRunner::ResumeWhere(bool endOfFrame) {
    // Only routines that were waiting when the pass began: one started or re-suspended during the
    // pass waits for the next one.
    // The list kept from the last pass, for its room; a routine resuming a pass inside this one finds
    // it taken and makes its own.
    std::vector<std::uint64_t> waiting = std::move(waiting_);
    waiting.clear();
    for (const auto& entry : entries_) {
        if (!entry->finished) waiting.push_back(entry->id);
    }
    for (std::uint64_t id : waiting) {
        // Looked up afresh by id, as a routine resumed earlier in the pass may have ended this
        // one.
        Entry* entry = FindEntry(id);
        if (entry && !entry->running && IsDue(entry->handle.promise().wait, endOfFrame)) Resume(*entry);
    }
    waiting_ = std::move(waiting);
    Sweep();
}

void RoutineRunner::ResumeDue() { ResumeWhere(false); }

void RoutineRunner::ResumeEndOfFrame() { ResumeWhere(true); }

void RoutineRunner::Sweep() {
    // A finished entry that is still running stays, because the Resume call further up the stack
    // goes on using it.
    std::erase_if(entries_, [](const auto& entry) { return entry->finished && !entry->running; });
}

}  // namespace engine
