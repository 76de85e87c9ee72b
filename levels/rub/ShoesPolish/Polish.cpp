/*
 * Detects the held brush being dipped into the tin of polish and raises a scene event for it.
 * PolishDip polls in Update, since it needs the stage, the held tool and the bristles' position to
 * agree at the same moment.
 */
#include "levels/rub/ShoesPolish/Polish.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/data/Schema.h"
#include "engine/physics/Collider2D.h"
#include "levels/rub/ShoesPolish/Brush.h"
#include "levels/rub/ShoesPolish/ShoesPolishManager.h"
#include "levels/rub/ShoesPolish/ToolDragManager.h"
#include "levels/rub/discovering/ScratchCardManager.h"

namespace Velmora::Trickset::ShoesPolish {

void Polish::Describe(engine::Schema<Polish>& s) { s.Base<engine::Behaviour>(); }

void PolishDip::Start() {
    if (!manager || !dragManager || !brush || !tip || !GetComponent<engine::Collider2D>())
        engine::LogError("{}: the dip needs manager, dragManager, brush, tip and a collider on the tin; the brush cannot be loaded",
                         name());
}

void PolishDip::Update() {
    if (dipped || !manager || !dragManager || !brush || !tip) return;
    if (manager->polishState != ShoesPolishState::BrushInPolish || dragManager->_currentTool.get() != brush.get()) return;
    const engine::Collider2D* tin = GetComponent<engine::Collider2D>();
    // The bristles' point is tested, not the brush's own position, and only in x and y; depth is
    // ignored.
    const engine::Vector3 at = tip->position();
    if (!tin || !tin->OverlapPoint({at.x, at.y})) return;
    // Set before the event, so the dip cannot be raised again.
    dipped = true;
    onDipped.Invoke();
    // Brush::OnPicked ran before the dip, when the stage kept the card closed, so input is opened
    // here without a new press. The held tool is checked again because the event's listeners have
    // run in between.
    if (brush->brushScratchCardManager && dragManager->_currentTool.get() == brush.get())
        brush->brushScratchCardManager->SetInputEnabled(true);
}

void PolishDip::Describe(engine::Schema<PolishDip>& s) {
    using C = PolishDip;
    s.Base<engine::Behaviour>();
    s.Field("manager", &C::manager);
    s.Field("dragManager", &C::dragManager);
    s.Field("brush", &C::brush);
    s.Field("tip", &C::tip);
    s.Field("onDipped", &C::onDipped);
}

}  // namespace Velmora::Trickset::ShoesPolish
