/*
 * Answers SlotDragManager's hooks for one level, with the LunchBoxInfo on each piece supplying its
 * outline and its landing clip. A drop ends in one of two ways. Miss restores the layer and
 * shrinks the piece, while StartPlacementTweens runs three tweens of equal length and lets the end
 * of the rotation finish the landing. Both endings come after a delay, so their callbacks hold
 * engine::Ref handles and test them before touching anything.
 */
#include "levels/drag/LunchBoxSort/LunchBoxDragManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"
#include "levels/drag/templates/slotdrag/RecordList.h"

namespace Velmora::Trickset::LunchBoxSort {

using engine::GameObject;

namespace {
constexpr float kMissSeconds = 0.25f;
constexpr float kPlaceSeconds = 0.5f;
// A piece whose saved order is 10 lands at 7, so it no longer covers pieces that are still at
// their full order on the same layer.
constexpr int kLandedOrderDrop = 3;  // sorting steps below the pick-up order once landed
}  // namespace

LunchBoxDragManager::LunchBoxDragManager()
    : SlotDragManager({.pickTurn = SlotPickTurn::Always,
                       .pickTurnDegrees = 10.0f,
                       .pickTurnEase = engine::Ease::Unset,
                       .pickScale = 1.2f,
                       .pickScaleEase = engine::Ease::Unset,
                       .liftSpoons = true,
                       .hideSlot = true,
                       .placementChannel = Core::AudioSources::gameplaySounds,
                       .resetCounterAtGoal = false,
                       .completion = SlotCompletion::EventOnly,
                       .cameraField = true}) {}

// This is the same lookup that SlotOf makes, so whatever is accepted as an item here also gets
// past the null test there.
bool LunchBoxDragManager::IsItem(GameObject* item) const { return LunchBoxInfo::WithSlot<LunchBoxInfo>(item); }

GameObject* LunchBoxDragManager::SlotOf(GameObject* item) const {
    const LunchBoxInfo* record = LunchBoxInfo::WithSlot<LunchBoxInfo>(item);
    return record ? record->nailObj->gameObject() : nullptr;
}

void LunchBoxDragManager::PickStarted(GameObject* /*item*/) {
    PlayGameplayClip(Core::AudioSources::gameplaySounds, ClipName(SFX::pick));
}

// Neither position nor rotation is touched here, only layer and scale. The outline reference stays
// set for the 0.25 s of the tween.
void LunchBoxDragManager::Miss(GameObject* item) {
    RestoreLayer(item);
    engine::Ref<LunchBoxDragManager> self(this);
    engine::tweens::Scale(item->transform(), 1.0f, kMissSeconds).OnComplete([self] {
        if (self) self->activeRenderer.reset();
    });
}

std::string LunchBoxDragManager::PlacementClip(GameObject* item) const {
    // A null item, an object without a record and a record set to None all end in the same empty
    // name.
    const LunchBoxInfo* record = item ? item->GetComponent<LunchBoxInfo>() : nullptr;
    return record ? ClipName(record->soundfx) : "";
}

void LunchBoxDragManager::StartPlacementTweens(GameObject* item, GameObject* slot) {
    if (auto* renderer = item->GetComponent<engine::SpriteRenderer>()) {
        renderer->sortingLayerName = lastLayerName;
        renderer->sortingOrder = lastSortingOrder - kLandedOrderDrop;
    }
    engine::Transform* t = item->transform();
    const engine::Transform* s = slot->transform();
    engine::tweens::Scale(t, 1.0f, kPlaceSeconds);
    // The outline's local position becomes the piece's own local position, so the two meet only if
    // their parents share one coordinate frame. The rotation below uses world angles instead.
    engine::tweens::LocalMove(t, s->localPosition(), kPlaceSeconds).SetEase(engine::Ease::OutBack);
    engine::Ref<LunchBoxDragManager> self(this);
    engine::Ref<GameObject> placed(item), place(slot);
    // Only one of the three tweens may carry the callback, or FinishLanding would run more than
    // once for a single drop.
    engine::tweens::Rotate(t, s->eulerAngles(), kPlaceSeconds)
        .SetEase(engine::Ease::OutBack)
        .OnComplete([self, placed, place] {
            if (self && placed) self->FinishLanding(placed.get(), place.get());
        });
}

void LunchBoxDragManager::getInfo() { FillRecordList(gameObject(), lunchBoxInfos, LunchBoxInfo::Index()); }

void LunchBoxDragManager::Describe(engine::Schema<LunchBoxDragManager>& s) {
    Fields<LunchBoxDragManager>()
        .Field("lunchBoxInfos", &LunchBoxDragManager::lunchBoxInfos)
        .Method("getInfo", &LunchBoxDragManager::getInfo)
        .Declare(s, "activeRenderer isDragging selectedItem counter lastSortingOrder lastLayerName requiredDistance "
                    "componentsLayer stepCamera lunchBoxInfos isPlacable MoveObject() CheckDistance() "
                    "PlaceItemOnRequiredPlace() getInfo()");
}

}  // namespace Velmora::Trickset::LunchBoxSort
