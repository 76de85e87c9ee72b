/*
 * Sets up the shared slot drag for shoes and feet and tells it which objects take part and where
 * each belongs. Both answers come from the ShoeInfo on the picked object, whose nailObj points at
 * the foot, so a shoe is matched by reference and not by name or index. The scene supplies those
 * links and the nailInfos list through the described fields.
 */
#include "levels/drag/SpiderShoes/ShoesDragManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/data/Schema.h"
#include "levels/drag/templates/RecordList.h"

namespace Velmora::Trickset::SpiderShoes {

void ShoeInfo::Describe(engine::Schema<ShoeInfo>& s) {
    s.Field("nailID", &ShoeInfo::nailID);
    s.Field("nailObj", &ShoeInfo::nailObj);
}

ShoesDragManager::ShoesDragManager() {
    options.pickTurn = SlotPickTurn::Never;
    options.pickScale = 0.0f;
    options.miss = SlotMiss::JumpBack;
    options.useEndEase = false;
    options.placeEase = engine::Ease::OutBounce;
    options.placeScale = false;
    options.hideSlot = true;
    options.restoreLayerOnLanding = true;
    // The goal is a fixed 6, independent of how many records nailInfos holds, so a scene with
    // another number of shoes needs a new value here.
    options.fixedGoal = 6;
    options.useEndDelay = false;
    options.fixedEndDelay = 1.0f;
}

bool ShoesDragManager::IsItem(engine::GameObject* item) const { return item->GetComponent<ShoeInfo>() != nullptr; }

// Gives null when the object has no ShoeInfo or its nailObj is unset; item itself must not be
// null, since it is dereferenced at once.
engine::GameObject* ShoesDragManager::SlotOf(engine::GameObject* item) const {
    const ShoeInfo* info = item->GetComponent<ShoeInfo>();
    const engine::Transform* foot = info ? info->nailObj.get() : nullptr;
    return foot ? foot->gameObject() : nullptr;
}

void ShoesDragManager::getInfo() { FillRecordList(gameObject(), nailInfos, &ShoeInfo::nailID); }

void ShoesDragManager::Describe(engine::Schema<ShoesDragManager>& s) {
    s.Base<engine::Behaviour>();
    s.Field("activeRenderer", &ShoesDragManager::activeRenderer);
    s.Field("isDragging", &ShoesDragManager::isDragging);
    s.Field("selectedItem", &ShoesDragManager::selectedItem);
    s.Field("lastPosition", &ShoesDragManager::lastPosition);
    s.Field("counter", &ShoesDragManager::counter);
    s.Field("lastSortingOrder", &ShoesDragManager::lastSortingOrder);
    s.Field("lastLayerName", &ShoesDragManager::lastLayerName);
    s.Field("requiredDistance", &ShoesDragManager::requiredDistance);
    s.Field("componentsLayer", &ShoesDragManager::componentsLayer);
    s.Field("nailInfos", &ShoesDragManager::nailInfos);
    s.Field("isPlacable", &ShoesDragManager::isPlacable);
    s.Method("getInfo", &ShoesDragManager::getInfo);
}

}  // namespace Velmora::Trickset::SpiderShoes
