#include "levels/drag/LunchBoxSort/LunchBoxDragManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/data/Schema.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"
#include "levels/drag/templates/RecordList.h"

namespace Velmora::Trickset::LunchBoxSort {

using engine::GameObject;

namespace {
constexpr float kMissSeconds = 0.25f;
constexpr float kPlaceSeconds = 0.5f;
constexpr int kLandedOrderDrop = 3;  // sorting steps below the pick-up order once landed
}  // namespace

LunchBoxDragManager::LunchBoxDragManager() {
    options.pickTurn = SlotPickTurn::Always;
    options.pickTurnDegrees = 10.0f;
    options.pickTurnEase = engine::Ease::Unset;
    options.pickScale = 1.2f;
    options.pickScaleEase = engine::Ease::Unset;
    options.liftSpoons = true;
    options.miss = SlotMiss::Stay;
    options.hideSlot = true;
    options.placementChannel = Core::AudioSources::gameplaySounds;
    options.resetCounterAtGoal = false;
    options.completion = SlotCompletion::EventOnly;
    options.cameraField = true;
}

bool LunchBoxDragManager::IsItem(GameObject* item) const {
    const LunchBoxInfo* record = item ? item->GetComponent<LunchBoxInfo>() : nullptr;
    return record && record->nailObj;
}

GameObject* LunchBoxDragManager::SlotOf(GameObject* item) const {
    const LunchBoxInfo* record = item ? item->GetComponent<LunchBoxInfo>() : nullptr;
    return record && record->nailObj ? record->nailObj->gameObject() : nullptr;
}

void LunchBoxDragManager::PickStarted(GameObject* /*item*/) {
    PlayGameplayClip(Core::AudioSources::gameplaySounds, ClipName(SFX::pick));
}

void LunchBoxDragManager::Miss(GameObject* item) {
    RestoreLayer(item);
    engine::Ref<LunchBoxDragManager> self(this);
    engine::tweens::Scale(item->transform(), 1.0f, kMissSeconds).OnComplete([self] {
        if (self) self->activeRenderer.reset();
    });
}

std::string LunchBoxDragManager::PlacementClip(GameObject* item) const {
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
    engine::tweens::LocalMove(t, s->localPosition(), kPlaceSeconds).SetEase(engine::Ease::OutBack);
    engine::Ref<LunchBoxDragManager> self(this);
    engine::Ref<GameObject> placed(item), place(slot);
    engine::tweens::Rotate(t, s->eulerAngles(), kPlaceSeconds)
        .SetEase(engine::Ease::OutBack)
        .OnComplete([self, placed, place] {
            if (self && placed) self->FinishLanding(placed.get(), place.get());
        });
}

void LunchBoxDragManager::getInfo() { FillRecordList(gameObject(), lunchBoxInfos, &LunchBoxInfo::nailID); }

void LunchBoxDragManager::Describe(engine::Schema<LunchBoxDragManager>& s) {
    s.Base<engine::Behaviour>();
    s.Field("activeRenderer", &LunchBoxDragManager::activeRenderer);
    s.Field("isDragging", &LunchBoxDragManager::isDragging);
    s.Field("selectedItem", &LunchBoxDragManager::selectedItem);
    s.Field("counter", &LunchBoxDragManager::counter);
    s.Field("lastSortingOrder", &LunchBoxDragManager::lastSortingOrder);
    s.Field("lastLayerName", &LunchBoxDragManager::lastLayerName);
    s.Field("requiredDistance", &LunchBoxDragManager::requiredDistance);
    s.Field("componentsLayer", &LunchBoxDragManager::componentsLayer);
    s.Field("stepCamera", &LunchBoxDragManager::stepCameraField);
    s.Field("lunchBoxInfos", &LunchBoxDragManager::lunchBoxInfos);
    s.Field("isPlacable", &LunchBoxDragManager::isPlacable);
    s.Method("MoveObject", &LunchBoxDragManager::MoveObject);
    s.Method("CheckDistance", &LunchBoxDragManager::CheckDistance);
    s.Method("PlaceItemOnRequiredPlace", &LunchBoxDragManager::PlaceItemOnRequiredPlace);
    s.Method("getInfo", &LunchBoxDragManager::getInfo);
}

}  // namespace Velmora::Trickset::LunchBoxSort
