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

/// The lowest world y a dragged piece's centre may take before its bottom reaches the banner
/// strip: the banner inset plus the view's bottom (CameraViewportHandler's bottom centre, else the
/// camera's y minus its orthographic size) plus `bottomOffset`.
float BannerFloor(const engine::Camera& camera, float bottomOffset);

/// Half the height of the object's sprite bounds, else of its 2D collider's, else 0.
float HalfHeight(const engine::GameObject* object);

/// The largest vertical half extent among the enabled renderers on active objects of `object` and
/// below it (a torch's beam counts while it is lit); 0 without an object or a renderer.
float TallestRendererHalfHeight(const engine::GameObject* object);

/// The world bounds of every enabled renderer on active objects of `object` and below it, joined
/// into one box; nothing when there is none.
std::optional<engine::Bounds> JoinedRendererBounds(const engine::GameObject& object);

}  // namespace Velmora::Trickset::Common
