#pragma once
// The slot-drag copy whose character opens its mouth while an item is held and changes picture as
// items land (FindCriminal, Squirrel). Each level derives its own manager from it, over its own
// record, and keeps its own names; the field list both declare is kMouthFields.
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/data/AssetRef.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "levels/drag/templates/slotdrag/SlotDragCopy.h"

namespace Velmora::Trickset {

/// The data names of a mouth copy, in its order.
inline constexpr const char* kMouthFields =
    "_activeRenderer _isDragging selectedItem _lastPosition _counter _lastSortingOrder _lastLayerName renderObj "
    "nailInfos requiredDistance componentsLayer openMouth SquirrelRender squirrelSprites isPlacable isRotateOnTouch "
    "endEase endDelay onComplete MoveObject() CheckDistance() PlaceItemOnRequiredPlace() ChangeMouthShape() "
    "UpdateSquirrel() GetInfo() assignObjects()";

/// `Info` is the level's record (itemID nailObj enableNailObj changeLayer onComplete ChangeLayer()).
template <typename Info>
class MouthSlotDragManager : public SlotDragCopy<Info> {
public:
    /// Shown while an item is held (optional).
    engine::Ref<engine::GameObject> openMouth;
    /// The character picture that UpdateSquirrel sets.
    engine::Ref<engine::SpriteRenderer> SquirrelRender;
    /// The character picture per number of items placed, index 0 first.
    std::vector<engine::AssetRef<engine::Sprite>> squirrelSprites;

    MouthSlotDragManager()
        : SlotDragCopy<Info>({.pickTurn = SlotPickTurn::WhenRotateOnTouch,
                              .pickScale = 1.1f,
                              .resetCounterAtGoal = false,
                              .raiseOnComplete = true}) {}

    /// Shows (true) or hides (false) openMouth when it is set.
    void ChangeMouthShape(bool open) {
        if (openMouth) openMouth->SetActive(open);
    }
    /// Closes the mouth when nothing is held, then shows the picture for the items placed so far
    /// when there is one; called from scene-wired events.
    void UpdateSquirrel() {
        if (!this->selectedItem) ChangeMouthShape(false);
        if (this->counter < static_cast<int>(squirrelSprites.size()) && SquirrelRender)
            SquirrelRender->sprite = squirrelSprites[static_cast<size_t>(this->counter)];
    }

    /// The copy's names plus the mouth's members and operations.
    template <typename Copy>
    static engine::FieldTable<Copy> Fields() {
        engine::FieldTable<Copy> t = SlotDragCopy<Info>::template Fields<Copy>();
        t.Field("openMouth", &MouthSlotDragManager::openMouth)
            .Field("SquirrelRender", &MouthSlotDragManager::SquirrelRender)
            .Field("squirrelSprites", &MouthSlotDragManager::squirrelSprites)
            .Method("ChangeMouthShape", &MouthSlotDragManager::ChangeMouthShape)
            .Method("UpdateSquirrel", &MouthSlotDragManager::UpdateSquirrel);
        return t;
    }

protected:
    void PickStarted(engine::GameObject*) override { ChangeMouthShape(true); }
    void MissStarted(engine::GameObject*) override { ChangeMouthShape(false); }
};

}  // namespace Velmora::Trickset
