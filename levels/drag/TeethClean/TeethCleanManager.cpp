/*
 * Lets the player drag one tool and sends it home on release. Each frame Update passes this
 * component's drag state to the shared single-tool helper; the pick stores the home position that
 * a later release glides back to.
 */
#include "levels/drag/TeethClean/TeethCleanManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/data/Schema.h"
#include "levels/common/InputGate.h"
#include "levels/common/SingleToolDrag.h"
#include "levels/common/StepCamera.h"

namespace Velmora::Trickset::TeethClean {

namespace {
constexpr float kReturnSeconds = 0.25f;
}  // namespace

engine::Camera* TeethCleanManager::stepCamera() const { return Common::StepCamera(); }

void TeethCleanManager::Update() {
    // Skips the whole step, release included, so a tool in hand when input is held stays where it
    // is.
    if (Common::InputHeld()) return;
    MoveObject();
}

void TeethCleanManager::MoveObject() {
    // The callbacks are rebuilt on each call, so whatever must last from press to release lives in
    // the fields.
    Common::MoveSingleTool(stepCamera(), componentsLayer, isDragging, selectedGameObject,
                           {.pick = Common::PickKeepingHome(originalPosition),
                            .pointer = [this] { return MousePos(); },
                            .release = Common::ReleaseToHome(selectedGameObject, originalPosition, kReturnSeconds)});
}

engine::Vector3 TeethCleanManager::MousePos() const { return Common::PrimaryPointerWorld(stepCamera()); }

void TeethCleanManager::Describe(engine::Schema<TeethCleanManager>& s) {
    s.Base<engine::Behaviour>();
    s.Field("originalPosition", &TeethCleanManager::originalPosition);
    s.Field("componentsLayer", &TeethCleanManager::componentsLayer);
    s.Field("isDragging", &TeethCleanManager::isDragging);
    s.Field("selectedGameObject", &TeethCleanManager::selectedGameObject);
}

}  // namespace Velmora::Trickset::TeethClean
