// The rack markers "BallSnookerPositions/1" … "21": where each ball is set up at the start of a frame.
#include <string>

#include "content/table/SnookerSpots.h"
#include "content/table/TableParts.h"

namespace content {

void AddRackMarkers(engine::Scene& scene) {
    engine::GameObject& markers = scene.CreateObject("BallSnookerPositions");
    for (int number = 1; number <= kBallCount; ++number)
        markers.AddChild(std::to_string(number)).transform().localPosition = MarkerPosition(number);
}

}  // namespace content
