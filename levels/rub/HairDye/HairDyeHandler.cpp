/*
 * Adapts the window cleaning handler to dyeing by filling in its hooks and steering the shared
 * ScratchGates values. The override is raised when the surfaces are activated, fed with the brush
 * tip during the drag, and lowered after the tool's exit or on disable.
 */
#include "levels/rub/HairDye/HairDyeHandler.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/data/Schema.h"
#include "engine/render/Camera.h"
#include "levels/common/GameplaySfx.h"
#include "levels/common/StepCamera.h"

namespace Velmora::Trickset::HairDye {

namespace G = ScratchGates;

void HairDyeHandler::AfterSurfacesActivated() { G::ButterController_IsScratching = true; }

void HairDyeHandler::WhileDragging() {
    const engine::Camera* camera = Common::StepCamera();
    // The override takes screen coordinates, so the tip's world position is converted on each
    // call. Without a camera or brushPart the last value stays.
    if (camera && brushPart) G::ButterController_butterPosition = camera->WorldToScreenPoint(brushPart->transform()->position());
}

void HairDyeHandler::AfterToolExit() {
    Common::StopGameplaySfx(Velmora::Core::AudioSources::gameplaySounds);
    FillErased();
    G::ButterController_IsScratching = false;
    G::ButterController_butterPosition = {0.0f, 0.0f, 0.0f};
    // Raised last, so listeners find the override already lowered and its position back at zero.
    onComplete.Invoke();
}

// Left up, the override would steer every later card of the second engine to the old tip.
void HairDyeHandler::OnDisable() {
    WindowCleanHandler::OnDisable();
    G::ButterController_IsScratching = false;
}

void HairDyeHandler::Describe(engine::Schema<HairDyeHandler>& s) {
    s.Base<WindowClean::WindowCleanHandler>();
    s.Field("onComplete", &HairDyeHandler::onComplete);
    s.Field("brushPart", &HairDyeHandler::brushPart);
}

}  // namespace Velmora::Trickset::HairDye
