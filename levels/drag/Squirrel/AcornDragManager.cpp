/*
 * Adapts the shared slot drag to acorns and a squirrel whose mouth and picture follow the play.
 * AcornInfo records decide which objects can be dragged and where they belong, while the pick,
 * miss and landing hooks open or close the mouth and finish the acorn. The squirrel's picture is
 * chosen from the landing counter. GetInfo and assignObjects prepare the records and must run in
 * that order, since the second pairs places with the list built by the first.
 */
#include "levels/drag/Squirrel/AcornDragManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/data/Schema.h"
#include "engine/render/SpriteRenderer.h"

namespace Velmora::Trickset::Squirrel {

using engine::GameObject;

AcornDragManager::AcornDragManager() {
    options.pickTurn = SlotPickTurn::WhenRotateOnTouch;
    options.pickScale = 1.1f;
    options.miss = SlotMiss::Stay;
    options.useEndEase = true;
    options.useEndDelay = true;
    options.raiseOnComplete = true;
    // The counter keeps its final value at the goal, and UpdateSquirrel uses it as the picture's
    // index.
    options.resetCounterAtGoal = false;
}

// An acorn whose place is unset does not count as an item, so SlotOf finds a place for each object
// accepted here.
bool AcornDragManager::IsItem(GameObject* item) const {
    const AcornInfo* record = item ? item->GetComponent<AcornInfo>() : nullptr;
    return record && record->nailObj;
}

GameObject* AcornDragManager::SlotOf(GameObject* item) const {
    const AcornInfo* record = item ? item->GetComponent<AcornInfo>() : nullptr;
    return record && record->nailObj ? record->nailObj->gameObject() : nullptr;
}

void AcornDragManager::ChangeMouthShape(bool open) {
    if (openMouth) openMouth->SetActive(open);
}

void AcornDragManager::PickStarted(GameObject*) { ChangeMouthShape(true); }

void AcornDragManager::MissStarted(GameObject*) { ChangeMouthShape(false); }

void AcornDragManager::Landed(GameObject* item, GameObject* slot) {
    AcornInfo* record = item ? item->GetComponent<AcornInfo>() : nullptr;
    // The swap needs a slot with a SpriteRenderer; without one the acorn stays visible, as hiding
    // it would leave nothing to see.
    if (record && record->enableNailObj && slot && slot->GetComponent<engine::SpriteRenderer>()) {
        slot->SetActive(true);
        item->SetActive(false);
    }
    // Runs for a swapped acorn too, so its onComplete listeners are called although the object is
    // already inactive.
    if (record) record->ChangeLayer();
}

void AcornDragManager::UpdateSquirrel() {
    // The mouth stays open if another acorn is already held.
    if (!selectedItem) ChangeMouthShape(false);
    // Picture 0 belongs to no landings and picture 3 to three. Once the counter passes the end of
    // the list, the last picture set remains.
    if (counter < static_cast<int>(squirrelSprites.size()) && SquirrelRender)
        SquirrelRender->sprite = squirrelSprites[static_cast<size_t>(counter)];
}

void AcornDragManager::GetInfo() {
    nailInfos.clear();
    for (AcornInfo* record : GetComponentsInChildren<AcornInfo>(true)) {
        // The size before the append is the new index, so IDs run 0, 1, 2 and match list
        // positions; IDs set earlier are overwritten.
        record->itemID = static_cast<int>(nailInfos.size());
        nailInfos.emplace_back(record);
    }
}

void AcornDragManager::assignObjects() {
    // Pairs by position and stops at the shorter list: with 3 records and 2 renderers, the third
    // record keeps the place it had. An empty entry on either side also leaves its record alone.
    for (size_t i = 0; i < nailInfos.size() && i < renderObj.size(); ++i)
        if (nailInfos[i] && renderObj[i]) nailInfos[i]->nailObj = engine::Ref<engine::Transform>(renderObj[i]->transform());
}

void AcornDragManager::Describe(engine::Schema<AcornDragManager>& s) {
    s.Base<engine::Behaviour>();
    // Some scene names carry a leading underscore that the member lacks, so the two must not be
    // aligned by renaming the string.
    s.Field("_activeRenderer", &AcornDragManager::activeRenderer);
    s.Field("_isDragging", &AcornDragManager::isDragging);
    s.Field("selectedItem", &AcornDragManager::selectedItem);
    s.Field("_lastPosition", &AcornDragManager::lastPosition);
    s.Field("_counter", &AcornDragManager::counter);
    s.Field("_lastSortingOrder", &AcornDragManager::lastSortingOrder);
    s.Field("_lastLayerName", &AcornDragManager::lastLayerName);
    s.Field("renderObj", &AcornDragManager::renderObj);
    s.Field("nailInfos", &AcornDragManager::nailInfos);
    s.Field("requiredDistance", &AcornDragManager::requiredDistance);
    s.Field("componentsLayer", &AcornDragManager::componentsLayer);
    s.Field("openMouth", &AcornDragManager::openMouth);
    s.Field("SquirrelRender", &AcornDragManager::SquirrelRender);
    s.Field("squirrelSprites", &AcornDragManager::squirrelSprites);
    s.Field("isPlacable", &AcornDragManager::isPlacable);
    s.Field("isRotateOnTouch", &AcornDragManager::isRotateOnTouch);
    s.Field("endEase", &AcornDragManager::endEase);
    s.Field("endDelay", &AcornDragManager::endDelay);
    s.Field("onComplete", &AcornDragManager::onComplete);
    s.Method("MoveObject", &AcornDragManager::MoveObject);
    s.Method("CheckDistance", &AcornDragManager::CheckDistance);
    s.Method("PlaceItemOnRequiredPlace", &AcornDragManager::PlaceItemOnRequiredPlace);
    s.Method("ChangeMouthShape", &AcornDragManager::ChangeMouthShape);
    s.Method("UpdateSquirrel", &AcornDragManager::UpdateSquirrel);
    s.Method("GetInfo", &AcornDragManager::GetInfo);
    s.Method("assignObjects", &AcornDragManager::assignObjects);
}

}  // namespace Velmora::Trickset::Squirrel
