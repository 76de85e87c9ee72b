#pragma once
// The film levels' share of the move-object steps: the finger peels a film held by a page curl,
// the press pick only tells whether the peel sound may follow the finger, and the solver pulls
// each film from its tab along the arrow printed on it.
#include <optional>

#include "engine/core/LayerMask.h"
#include "engine/core/Math.h"
#include "levels/rub/templates/moveobject/MovePlan.h"

namespace engine {
class PageCurl;
}

namespace Velmora::Trickset::MoveObject {

/// A film level's own fields the peel steps read and write.
struct PeelFields {
    engine::Vector3& lastMousePosition;
    bool& isDragging;
    float& stationaryTime;
    /// Pixels of movement per frame that still count as resting.
    float stationaryThreshold;
    /// Seconds of rest before the peel sound stops.
    float stationaryDuration;
    const engine::LayerMask& componentsLayer;
};

/// The press (a hit on `componentsLayer` starts the drag) and the held frame (the rest watch on
/// gameplaySounds). True when the finger moved while gameplaySounds is silent: the level plays
/// its peel sound then. The release is the level's own.
bool PeelStep(const PeelFields& f);

/// The drag a player makes on a curl whose film is still on: from `Front/Tab` to `Front/Arrow`;
/// none when the film is off or the curl lacks either.
std::optional<Move> PeelMove(const engine::PageCurl* book);

}  // namespace Velmora::Trickset::MoveObject
