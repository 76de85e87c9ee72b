/*
 * Sets up a slot drag in which each item's PuzzleInfo record names its slot. The constructor
 * chooses the options of the shared drag, IsItem and SlotOf answer from the record, and Landed
 * does the optional swap before handing over to the record's ChangeLayer. GetInfo and
 * assignObjects prepare the data: the first fills nailInfos, the second links those records to the
 * objects in renderObj, so it needs the list filled.
 */
#include "levels/drag/PunchMonkey/PuzzleDragManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/data/Schema.h"
#include "engine/render/SpriteRenderer.h"
#include "levels/drag/templates/RecordList.h"

namespace Velmora::Trickset::PunchMonkey {

using engine::GameObject;

PuzzleDragManager::PuzzleDragManager() {
    options.pickTurn = SlotPickTurn::WhenRotateOnTouch;
    options.pickScale = 1.1f;
    options.miss = SlotMiss::Stay;
    options.useEndEase = true;
    options.useEndDelay = true;
    options.raiseOnComplete = true;
    // After the goal the counter reads 0 again, so it cannot tell a finished level from a fresh
    // one.
    options.resetCounterAtGoal = true;
}

// A record without a nailObj does not make an item. SlotOf uses the same test, so the two agree on
// which objects can be placed.
bool PuzzleDragManager::IsItem(GameObject* item) const {
    const PuzzleInfo* record = item ? item->GetComponent<PuzzleInfo>() : nullptr;
    return record && record->nailObj;
}

GameObject* PuzzleDragManager::SlotOf(GameObject* item) const {
    const PuzzleInfo* record = item ? item->GetComponent<PuzzleInfo>() : nullptr;
    return record && record->nailObj ? record->nailObj->gameObject() : nullptr;
}

void PuzzleDragManager::Landed(GameObject* item, GameObject* slot) {
    PuzzleInfo* record = item ? item->GetComponent<PuzzleInfo>() : nullptr;
    // The swap needs a sprite renderer on the slot, which takes the item's place on screen;
    // otherwise the item stays visible.
    if (record && record->enableNailObj && slot && slot->GetComponent<engine::SpriteRenderer>()) {
        slot->SetActive(true);
        item->SetActive(false);
    }
    // Runs with or without the swap, because ChangeLayer also raises the record's onComplete.
    if (record) record->ChangeLayer();
}

void PuzzleDragManager::GetInfo() { FillRecordList(gameObject(), nailInfos, &PuzzleInfo::itemID); }

void PuzzleDragManager::assignObjects() {
    // Pairs by index and stops at the shorter list: with 3 records and 2 objects, the third record
    // keeps its nailObj. An empty entry on either side is skipped without shifting later pairs, so
    // both lists must be in the same order.
    for (size_t i = 0; i < nailInfos.size() && i < renderObj.size(); ++i)
        if (nailInfos[i] && renderObj[i]) nailInfos[i]->nailObj = engine::Ref<engine::Transform>(renderObj[i]->transform());
}

void PuzzleDragManager::Describe(engine::Schema<PuzzleDragManager>& s) {
    s.Base<engine::Behaviour>();
    s.Field("renderObj", &PuzzleDragManager::renderObj);
    // Several schema names carry an underscore that the member lacks; scene data goes by the
    // string, so a member can be renamed but the string cannot.
    s.Field("_activeRenderer", &PuzzleDragManager::activeRenderer);
    s.Field("_isDragging", &PuzzleDragManager::isDragging);
    s.Field("selectedItem", &PuzzleDragManager::selectedItem);
    s.Field("_lastPosition", &PuzzleDragManager::lastPosition);
    s.Field("_counter", &PuzzleDragManager::counter);
    s.Field("_lastSortingOrder", &PuzzleDragManager::lastSortingOrder);
    s.Field("_lastLayerName", &PuzzleDragManager::lastLayerName);
    s.Field("requiredDistance", &PuzzleDragManager::requiredDistance);
    s.Field("componentsLayer", &PuzzleDragManager::componentsLayer);
    s.Field("nailInfos", &PuzzleDragManager::nailInfos);
    s.Field("isPlacable", &PuzzleDragManager::isPlacable);
    s.Field("isRotateOnTouch", &PuzzleDragManager::isRotateOnTouch);
    s.Field("endEase", &PuzzleDragManager::endEase);
    s.Field("endDelay", &PuzzleDragManager::endDelay);
    s.Field("popDuration", &PuzzleDragManager::popDuration);
    s.Field("popScale", &PuzzleDragManager::popScale);
    s.Field("onComplete", &PuzzleDragManager::onComplete);
    s.Method("MoveObject", &PuzzleDragManager::MoveObject);
    s.Method("CheckDistance", &PuzzleDragManager::CheckDistance);
    s.Method("PlaceItemOnRequiredPlace", &PuzzleDragManager::PlaceItemOnRequiredPlace);
    s.Method("PopObject", &PuzzleDragManager::PopObject);
    s.Method("GetInfo", &PuzzleDragManager::GetInfo);
    s.Method("assignObjects", &PuzzleDragManager::assignObjects);
}

}  // namespace Velmora::Trickset::PunchMonkey
