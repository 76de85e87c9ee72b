/*
 * Configures the shared slot-drag behaviour for the nails and answers its questions about an item:
 * whether it is a nail, where it belongs and which clip its landing plays. The answers come from
 * the NailInfo on the item, so a nail is set up through its record and not in this code.
 */
#include "levels/drag/NailPaint/NailsDragManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/data/Schema.h"
#include "engine/render/Camera.h"
#include "levels/drag/templates/RecordList.h"

namespace Velmora::Trickset::NailPaint {

void NailInfo::Describe(engine::Schema<NailInfo>& s) {
    s.Field("nailID", &NailInfo::nailID);
    s.Field("nailObj", &NailInfo::nailObj);
}

// The goal is the fixed number 5 and is not derived from nailInfos, so adding or removing a nail
// means changing it here too.
NailsDragManager::NailsDragManager() {
    options.pickTurn = SlotPickTurn::Never;
    options.pickScale = 0.0f;
    options.miss = SlotMiss::JumpBack;
    options.useEndEase = false;
    options.placeEase = engine::Ease::OutBounce;
    options.placeScale = false;
    options.hideSlot = true;
    options.restoreLayerOnLanding = true;
    options.fixedGoal = 5;
    options.completion = SlotCompletion::EventOnly;
    options.cameraField = true;
}

bool NailsDragManager::IsItem(engine::GameObject* item) const { return item->GetComponent<NailInfo>() != nullptr; }

// Null when the item has no record or its record has no place. The item itself must not be null.
engine::GameObject* NailsDragManager::SlotOf(engine::GameObject* item) const {
    const NailInfo* info = item->GetComponent<NailInfo>();
    const engine::Transform* place = info ? info->nailObj.get() : nullptr;
    return place ? place->gameObject() : nullptr;
}

// A nailID of 3 gives "nailDrop3"; an item without a record falls back to "nailDrop0". The level's
// goal check expects the numbers 0 to 4 once each, so the IDs must be distinct.
std::string NailsDragManager::PlacementClip(engine::GameObject* item) const {
    const NailInfo* info = item->GetComponent<NailInfo>();
    return "nailDrop" + std::to_string(info ? info->nailID : 0);
}

void NailsDragManager::getInfo() { FillRecordList(gameObject(), nailInfos, &NailInfo::nailID); }

// The base named here is engine::Behaviour, so the members inherited from the drag template have
// to be listed one by one.
void NailsDragManager::Describe(engine::Schema<NailsDragManager>& s) {
    s.Base<engine::Behaviour>();
    s.Field("activeRenderer", &NailsDragManager::activeRenderer);
    s.Field("isDragging", &NailsDragManager::isDragging);
    s.Field("selectedItem", &NailsDragManager::selectedItem);
    s.Field("lastPosition", &NailsDragManager::lastPosition);
    s.Field("counter", &NailsDragManager::counter);
    s.Field("lastSortingOrder", &NailsDragManager::lastSortingOrder);
    s.Field("lastLayerName", &NailsDragManager::lastLayerName);
    s.Field("requiredDistance", &NailsDragManager::requiredDistance);
    s.Field("componentsLayer", &NailsDragManager::componentsLayer);
    // The data name differs from the member name: "stepCamera" fills stepCameraField.
    s.Field("stepCamera", &NailsDragManager::stepCameraField);
    s.Field("nailInfos", &NailsDragManager::nailInfos);
    s.Field("isPlacable", &NailsDragManager::isPlacable);
    s.Method("getInfo", &NailsDragManager::getInfo);
}

}  // namespace Velmora::Trickset::NailPaint
