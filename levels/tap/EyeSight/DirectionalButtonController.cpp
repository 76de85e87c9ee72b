/*
 * Binds a button's fields to scene data and hands each accepted press to the chart's manager,
 * which judges the answer and switches isClickable off while it shows.
 */
#include "levels/tap/EyeSight/DirectionalButtonController.h"

#include "engine/core/Log.h"
#include "engine/data/Schema.h"
#include "levels/tap/EyeSight/EyeSightManager.h"

namespace Velmora::Trickset::EyeSight {

void DirectionalButtonController::Describe(engine::Schema<DirectionalButtonController>& s) {
    s.Base<engine::Behaviour>();
    s.Field("eyeSightManager", &DirectionalButtonController::eyeSightManager);
    s.Field("direction", &DirectionalButtonController::direction);
    s.Field("isClickable", &DirectionalButtonController::isClickable);
}

void DirectionalButtonController::OnMouseDown() {
    // Tested first, so a missing manager is logged only for a clickable button.
    if (!isClickable) return;
    if (!eyeSightManager) {
        engine::LogError("EyeSightManager reference is missing!");
        return;
    }
    eyeSightManager->HandleDirection(direction);
}

}  // namespace Velmora::Trickset::EyeSight
