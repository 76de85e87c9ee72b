/*
 * Opens and closes the moving blade, with the angles read at Start as the closed pose.
 */
#include "levels/rub/StarPaperCutting/ScissorInfo.h"

#include "engine/core/Transform.h"
#include "engine/data/Schema.h"
#include "levels/rub/scissors/ScissorSteps.h"

namespace Velmora::Trickset::StarPaperCutting {

void ScissorInfo::Describe(engine::Schema<ScissorInfo>& s) {
    s.Base<engine::Behaviour>();
    s.Field("scessor2", &ScissorInfo::scessor2);
    s.Field("moveableScissor", &ScissorInfo::moveableScissor);
    s.Field("initRotation", &ScissorInfo::initRotation);
}

void ScissorInfo::Start() {
    // Overwrites any angles loaded from scene data, and has to run before the first close, which
    // turns the blade back to them.
    if (scessor2) initRotation = scessor2->eulerAngles();
}

void ScissorInfo::RotateScissor2(bool open) {
    Scissors::TurnBlade(scessor2.get(), open ? engine::Vector3(0.0f) : initRotation);
}

}  // namespace Velmora::Trickset::StarPaperCutting
