#pragma once
// The steps both scissor-cutting levels share: the snap radius crossing, the sorting layer of the
// scissors and their blade, and the drop-spot distance in the x-y plane. Each level keeps its own
// components and fields and calls these with them.
#include <optional>
#include <string>

#include "engine/core/Math.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace Velmora::Trickset::Scissors {

/// The sorting layer the scissors and their blade are drawn on while held.
inline constexpr const char* kPickedLayer = "Picked";

/// Distance in the x-y plane (world units) between the scissors and the drop spot; null when
/// either is missing.
std::optional<float> PlaneDistance(const engine::Transform* scissors, const engine::GameObject* spot);

/// `CheckDistance`'s crossing test: within `radius` sets `isPlacable`, outside clears it. Returns
/// true on the frame the scissors come inside (open the blade), false on the frame they leave
/// (close it), and nothing while they stay on one side.
std::optional<bool> CrossRadius(bool& isPlacable, float distance, float radius);

/// `RotateScissor2`: tweens the blade's world angles (degrees) to `worldAngles` over 0.5 s,
/// replacing a turn still running; nothing without a blade.
void TurnBlade(engine::Transform* blade, engine::Vector3 worldAngles);

/// The sorting layer of the object's own renderer ("Default" without one).
std::string SortingLayerOf(const engine::GameObject* object);
/// Puts the object's own renderer and the blade's on `layer`; either may be missing.
void SetSortingLayer(engine::GameObject* object, engine::Transform* blade, const std::string& layer);

}  // namespace Velmora::Trickset::Scissors
