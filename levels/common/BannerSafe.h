#pragma once
// Keeping a dragged piece above the bottom banner area.
#include <optional>

#include "engine/core/Bounds.h"

namespace engine {
class Camera;
class GameObject;
}  // namespace engine

namespace Velmora::Trickset::Common {

/// Screen pixels the drag levels add to the banner's own height.
inline constexpr float kBannerExtraPixels = 16.0f;

/// World height kept free at the bottom of the view: the ad facade's
/// GetBottomGameplayInsetWorld(camera, extraScreenPixels), or 0 when there is no ad facade.
float BottomBannerInset(const engine::Camera* camera, float extraScreenPixels = kBannerExtraPixels);

/// The world bounds of every enabled renderer on active objects of `object` and below it, joined
/// into one box; nothing when there is none.
std::optional<engine::Bounds> JoinedRendererBounds(const engine::GameObject& object);

}  // namespace Velmora::Trickset::Common
