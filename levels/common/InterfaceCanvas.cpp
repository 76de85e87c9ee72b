/*
 * Points a canvas at the camera StepCamera returns and can then switch it to world-space
 * rendering.
 */
#include "levels/common/InterfaceCanvas.h"

#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "levels/common/StepCamera.h"

namespace Velmora::Trickset::Common {

void LendGameplayCamera(engine::Canvas* canvas) {
    if (canvas) canvas->worldCamera = StepCamera();
}

void SwitchCanvasToWorld(engine::Canvas* canvas, bool defaultSortingLayer) {
    if (!canvas) return;
    // Assigned again here, so the switch does not depend on an earlier loan of the camera.
    LendGameplayCamera(canvas);
    canvas->renderMode = engine::RenderMode::WorldSpace;
    if (defaultSortingLayer) canvas->sortingLayerName = "Default";
}

}  // namespace Velmora::Trickset::Common
