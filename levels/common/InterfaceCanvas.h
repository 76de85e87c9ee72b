#pragma once
// The interface canvas of a tap level drawn through the gameplay camera: lent the camera when the
// level starts, and at completion switched to world space (keeping its pose) so the end card draws
// over it.
namespace engine { class Canvas; }

namespace Velmora::Trickset::Common {

/// The canvas draws through GameManager::instance->mainCamera (null without a controller).
void LendGameplayCamera(engine::Canvas* canvas);
/// LendGameplayCamera, then world-space rendering; on the "Default" sorting layer when asked.
void SwitchCanvasToWorld(engine::Canvas* canvas, bool defaultSortingLayer);

}  // namespace Velmora::Trickset::Common
