#pragma once
// Turns what backends report about fingers (down, moved to, up, canceled, in any number between
// frames) into the touches of a frame, with their phase and their movement since the previous
// frame. At most one begin or one end per finger is shown in a frame: a finger that comes down and
// lifts between two frames is reported Began, then Ended in the next frame, so no tap is lost.
#include <cstddef>
#include <vector>

#include "engine/input/Touch.h"

namespace engine {

class TouchTracker {
public:
    void Down(int fingerId, Vec2 position) { pending_.push_back({Report::Kind::Down, fingerId, position}); }
    void Move(int fingerId, Vec2 position) { pending_.push_back({Report::Kind::Move, fingerId, position}); }
    void Up(int fingerId, Vec2 position) { pending_.push_back({Report::Kind::Up, fingerId, position}); }
    void Cancel(int fingerId) { pending_.push_back({Report::Kind::Cancel, fingerId, {}}); }

    // Drops the touches that ended last frame and applies the reports since, in order;
    // `frameSeconds` becomes every touch's time step.
    void BeginFrame(float frameSeconds);

    std::size_t count() const { return tracked_.size(); }
    const Touch& at(std::size_t index) const { return tracked_[index].touch; }
    // nullptr when no touch has that finger this frame.
    Touch* Find(int fingerId);

private:
    struct Report {
        enum class Kind { Down, Move, Up, Cancel };
        Kind kind;
        int fingerId;
        Vec2 position;
    };
    struct Tracked {
        Touch touch;
        Vec2 lastFramePosition;
    };

    // False when the report has to wait for the next frame.
    bool Apply(const Report& report);
    void Settle(Tracked& tracked, float frameSeconds);
    Tracked* FindTracked(int fingerId);

    std::vector<Tracked> tracked_;
    std::vector<Report> pending_;
};

}  // namespace engine
