/*
 * Re-pins its object to the worm in LateUpdate, adding the offset along world axes, so the worm's
 * turning on its path neither swings nor tilts the view.
 */
#include "levels/tap/WormApple/WormFellowCamera.h"

#include "engine/core/Transform.h"
#include "engine/data/Schema.h"

namespace Velmora::Trickset::WormApple {

void WormFellowCamera::Describe(engine::Schema<WormFellowCamera>& s) {
    s.Base<engine::Behaviour>();
    s.Field("worm", &WormFellowCamera::worm);
    s.Field("offset", &WormFellowCamera::offset);
}

void WormFellowCamera::LateUpdate() {
    if (!worm) return;
    transform()->SetPosition(worm->position() + offset);
    transform()->SetRotation(engine::Quaternion(1.0f, 0.0f, 0.0f, 0.0f));
}

}  // namespace Velmora::Trickset::WormApple
