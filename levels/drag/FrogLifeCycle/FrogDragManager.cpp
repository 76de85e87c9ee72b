/*
 * Supplies the steps in which this level differs from the shared slot drag: the tweens that carry
 * a picture into its place, the drop in sorting order once landed, and the sound at the goal. The
 * end of the scale tween hands control back through FinishLanding.
 */
#include "levels/drag/FrogLifeCycle/FrogDragManager.h"

#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"
#include "levels/common/GameplaySfx.h"

namespace Velmora::Trickset::FrogLifeCycle {

namespace {
constexpr float kPlaceSeconds = 0.5f;
constexpr float kSettledScale = 1.05f;
}  // namespace

void FrogDragManager::StartPlacementTweens(engine::GameObject* item, engine::GameObject* slot) {
    engine::Transform* t = item->transform();
    engine::tweens::LocalMove(t, slot->transform()->localPosition(), kPlaceSeconds).SetEase(engine::Ease::InOutBack);
    const engine::Ref<FrogDragManager> self(this);
    const engine::Ref<engine::GameObject> placed(item), place(slot);
    // Both tweens last 0.5 s, but only this one reports the landing, so FinishLanding runs once
    // per placement.
    engine::tweens::Scale(t, kSettledScale, kPlaceSeconds).SetEase(engine::Ease::OutBack).OnComplete([self, placed, place] {
        if (self && placed) self->FinishLanding(placed.get(), place.get());
    });
}

void FrogDragManager::Landed(engine::GameObject* item, engine::GameObject* /*slot*/) {
    if (auto* renderer = item ? item->GetComponent<engine::SpriteRenderer>() : nullptr) renderer->sortingOrder -= 1;
}

void FrogDragManager::GoalExtras() {
    Common::PlayGameplaySfx(Velmora::Core::AudioSources::gameplaySounds2, "frogsound");
}

}  // namespace Velmora::Trickset::FrogLifeCycle
