#pragma once
// Where a player can pick a piece of a pile: a point where the piece is seen on top and a 2D pick
// ray on the level's layers takes it first.
#include <optional>
#include <vector>

#include "engine/core/Math.h"

namespace engine {
class Component;
class GameObject;
}  // namespace engine

namespace harness {

class Harness;

struct PickPoint {
    /// The candidate chosen.
    engine::Component* piece = nullptr;
    /// The world point to press (x, y).
    engine::Vector2 world{0.0f};
};

/// A point on `object` where the main camera shows it on top and a point query on `layerMask`
/// hits its collider first: its aim point when that works, else the working point of a grid over
/// its collider's bounds nearest its position; nothing when there is none.
std::optional<engine::Vector2> PickablePoint(const engine::GameObject& object, int layerMask);

/// The first of `candidates` (in the order given, e.g. top of the pile first) with a pickable
/// point, and that point.
std::optional<PickPoint> FindPickPoint(const std::vector<engine::Component*>& candidates, int layerMask);

/// Picks `object` at a pickable point and carries it so that, with its grab offset kept, it is
/// let go with its position on `point` (x, y); false (one logged error) when it has no pickable
/// point or the gesture is refused.
bool CarryTo(Harness& h, engine::GameObject& object, engine::Vector3 point, int layerMask, float seconds = 0.35f);

/// Picks `object` at a pickable point and lets it go with the finger on `place`, where the player
/// sees it looking through the carried piece (a hidden, covered or off-screen place refuses the
/// drop); false (one logged error) when there is no pickable point or the gesture is refused.
bool CarryOnto(Harness& h, engine::GameObject& object, engine::GameObject& place, int layerMask,
               float seconds = 0.35f);

}  // namespace harness
