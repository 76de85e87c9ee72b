/*
 * Extends OutlinePuzzleCopy with a way to refill the record list and with a pick that carries the
 * item's child picture along. The base pick has to run first, because the picture copies the layer
 * and order that the item has afterwards.
 */
#include "levels/drag/MakeUpKit/MakeUpDragManager.h"

#include "engine/core/Transform.h"
#include "engine/data/Schema.h"

namespace Velmora::Trickset::MakeUpKit {

void MakeUpDragManager::GetInfo() {
    // Emptied first, so calling this again replaces the list rather than doubling it.
    nailInfos.clear();
    for (MakeUpInfo* info : gameObject()->GetComponentsInChildren<MakeUpInfo>(false)) nailInfos.emplace_back(info);
}

void MakeUpDragManager::PickItem(engine::GameObject* item) {
    OutlinePuzzleCopy::PickItem(item);
    // An unlifted item leaves its child picture's sorting alone too.
    if (IsUnlifted(item)) return;
    const MakeUpInfo* record = item->GetComponent<MakeUpInfo>();
    const auto* renderer = item->GetComponent<engine::SpriteRenderer>();
    if (record && record->childSprite && renderer) {
        record->childSprite->sortingOrder = renderer->sortingOrder;
        record->childSprite->sortingLayerName = renderer->sortingLayerName;
    }
}

void MakeUpDragManager::Describe(engine::Schema<MakeUpDragManager>& s) {
    engine::FieldTable<MakeUpDragManager> own;
    own.Method("GetInfo", &MakeUpDragManager::GetInfo).Include(Fields<MakeUpDragManager>());
    own.Declare(s, "_activeRenderer _isDragging selectedItem _lastPosition _counter _lastSortingOrder _lastLayerName bg "
                   "requiredDistance componentsLayer nailInfos isPlacable isRotateOnTouch endEase endDelay GetInfo()");
}

}  // namespace Velmora::Trickset::MakeUpKit
