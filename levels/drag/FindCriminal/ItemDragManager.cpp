/*
 * Supplies the level's own reactions to the shared slot-drag steps: the mouth opens on a pick and
 * closes on a miss, and a landing may swap the item for its place picture. Items are recognised by
 * their ItemInfo record, whose nailObj gives the place. GetInfo and assignObjects fill those
 * records in bulk and depend on order, since the second pairs by the list the first builds.
 */
#include "levels/drag/FindCriminal/ItemDragManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/data/Schema.h"
#include "engine/render/SpriteRenderer.h"

namespace Velmora::Trickset::FindCriminal {

using engine::GameObject;

// These options are fixed in code and not listed in Describe, whereas isRotateOnTouch, endEase,
// endDelay and onComplete are.
ItemDragManager::ItemDragManager() {
    options.pickTurn = SlotPickTurn::WhenRotateOnTouch;
    options.pickScale = 1.1f;
    options.miss = SlotMiss::Stay;
    options.useEndEase = true;
    options.useEndDelay = true;
    options.raiseOnComplete = true;
    options.resetCounterAtGoal = false;
}

// A record without a place does not count, which keeps this test in step with SlotOf.
bool ItemDragManager::IsItem(GameObject* item) const {
    const ItemInfo* record = item ? item->GetComponent<ItemInfo>() : nullptr;
    return record && record->nailObj;
}

GameObject* ItemDragManager::SlotOf(GameObject* item) const {
    const ItemInfo* record = item ? item->GetComponent<ItemInfo>() : nullptr;
    return record && record->nailObj ? record->nailObj->gameObject() : nullptr;
}

void ItemDragManager::ChangeMouthShape(bool open) {
    if (openMouth) openMouth->SetActive(open);
}

void ItemDragManager::PickStarted(GameObject*) { ChangeMouthShape(true); }

void ItemDragManager::MissStarted(GameObject*) { ChangeMouthShape(false); }

// The swap needs a sprite renderer on the place; without one, hiding the item would leave nothing
// drawn there. ChangeLayer runs for any item with a record, swapped or not, so its event still
// fires.
void ItemDragManager::Landed(GameObject* item, GameObject* slot) {
    ItemInfo* record = item ? item->GetComponent<ItemInfo>() : nullptr;
    if (record && record->enableNailObj && slot && slot->GetComponent<engine::SpriteRenderer>()) {
        slot->SetActive(true);
        item->SetActive(false);
    }
    if (record) record->ChangeLayer();
}

void ItemDragManager::UpdateSquirrel() {
    // The mouth stays open if another item is already held.
    if (!selectedItem) ChangeMouthShape(false);
    // The counter is the sprite index: with three sprites, 1 shows the second, and 3 is out of
    // range, so the current picture remains.
    if (counter < static_cast<int>(squirrelSprites.size()) && SquirrelRender)
        SquirrelRender->sprite = squirrelSprites[static_cast<size_t>(counter)];
}

void ItemDragManager::GetInfo() {
    // Clearing first makes a repeated call rebuild the list instead of adding duplicates. Existing
    // ids are overwritten with list positions starting at 0.
    nailInfos.clear();
    for (ItemInfo* record : GetComponentsInChildren<ItemInfo>(true)) {
        record->itemID = static_cast<int>(nailInfos.size());
        nailInfos.emplace_back(record);
    }
}

// Pairs records and renderers by index up to the shorter list: with three records and two
// renderers, the third record keeps its old place. A null entry skips its pair without shifting
// the rest.
void ItemDragManager::assignObjects() {
    for (size_t i = 0; i < nailInfos.size() && i < renderObj.size(); ++i)
        if (nailInfos[i] && renderObj[i]) nailInfos[i]->nailObj = engine::Ref<engine::Transform>(renderObj[i]->transform());
}

// The text names differ from some members, such as _counter for counter, so renaming a member must
// leave its string alone.
void ItemDragManager::Describe(engine::Schema<ItemDragManager>& s) {
    s.Base<engine::Behaviour>();
    s.Field("_activeRenderer", &ItemDragManager::activeRenderer);
    s.Field("_isDragging", &ItemDragManager::isDragging);
    s.Field("selectedItem", &ItemDragManager::selectedItem);
    s.Field("_lastPosition", &ItemDragManager::lastPosition);
    s.Field("_counter", &ItemDragManager::counter);
    s.Field("_lastSortingOrder", &ItemDragManager::lastSortingOrder);
    s.Field("_lastLayerName", &ItemDragManager::lastLayerName);
    s.Field("renderObj", &ItemDragManager::renderObj);
    s.Field("nailInfos", &ItemDragManager::nailInfos);
    s.Field("requiredDistance", &ItemDragManager::requiredDistance);
    s.Field("componentsLayer", &ItemDragManager::componentsLayer);
    s.Field("openMouth", &ItemDragManager::openMouth);
    s.Field("SquirrelRender", &ItemDragManager::SquirrelRender);
    s.Field("squirrelSprites", &ItemDragManager::squirrelSprites);
    s.Field("isPlacable", &ItemDragManager::isPlacable);
    s.Field("isRotateOnTouch", &ItemDragManager::isRotateOnTouch);
    s.Field("endEase", &ItemDragManager::endEase);
    s.Field("endDelay", &ItemDragManager::endDelay);
    s.Field("onComplete", &ItemDragManager::onComplete);
    s.Method("MoveObject", &ItemDragManager::MoveObject);
    s.Method("CheckDistance", &ItemDragManager::CheckDistance);
    s.Method("PlaceItemOnRequiredPlace", &ItemDragManager::PlaceItemOnRequiredPlace);
    s.Method("ChangeMouthShape", &ItemDragManager::ChangeMouthShape);
    s.Method("UpdateSquirrel", &ItemDragManager::UpdateSquirrel);
    s.Method("GetInfo", &ItemDragManager::GetInfo);
    s.Method("assignObjects", &ItemDragManager::assignObjects);
}

}  // namespace Velmora::Trickset::FindCriminal
