#pragma once
// The single-object drag of the second collection (a tube, a hook, a finger, a thread end): each
// frame a press picks the collider under the pointer on the level's mask, a held pointer carries
// the picked object to the pointer's world point, and a release hands it back to the level. Each
// level keeps its own fields and names; this is only the shape of its MoveObject.
#include <functional>

#include "engine/core/LayerMask.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {
class Camera;
class GameObject;
}  // namespace engine

namespace Velmora::Trickset::Common {

/// What a level does at each check of its MoveObject. Every step may be left empty.
struct SingleToolSteps {
    /// A press hit this object: whether it becomes the selection (empty: any hit does). A level
    /// reads its originalPosition here.
    std::function<bool(engine::GameObject& hit)> pick;
    /// Where the held object goes (the level's MousePos); empty: the pointer's world point.
    std::function<engine::Vector3()> pointer;
    /// After the held object moved this frame (a distance test).
    std::function<void(engine::GameObject& held)> moved;
    /// The pointer came up with an object selected; isDragging is already false.
    std::function<void(engine::GameObject& released)> release;
};

/// The world point of the primary pointer at depth 10 in front of `camera`; zero without one.
engine::Vector3 PrimaryPointerWorld(const engine::Camera* camera);

/// One frame of a single-object drag, in the order press, held, release. Returns true when the
/// frame handled a release (the levels that do something else on other frames test it).
bool MoveSingleTool(const engine::Camera* camera, const engine::LayerMask& componentsLayer, bool& isDragging,
                    engine::Ref<engine::GameObject>& selectedGameObject, const SingleToolSteps& steps);

/// The usual pick: any hit becomes the selection, its local position kept in `home` (the level's
/// originalPosition, which outlives the frame).
std::function<bool(engine::GameObject& hit)> PickKeepingHome(engine::Vector3& home);

/// The usual release: SendHome to `home`.
std::function<void(engine::GameObject& released)> ReleaseToHome(engine::Ref<engine::GameObject>& selectedGameObject,
                                                                const engine::Vector3& home, float seconds);

/// The usual release of a tool that missed: the gameplay channel stops, a local move tween takes
/// the object back to `home` over `seconds` (default ease) and the selection is cleared.
void SendHome(engine::Ref<engine::GameObject>& selectedGameObject, engine::Vector3 home, float seconds);

}  // namespace Velmora::Trickset::Common
