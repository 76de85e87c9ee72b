#pragma once
// The slot-drag copy whose character opens its mouth while an item is held and changes picture as
// items land (FindCriminal, Squirrel). Each level derives its own manager from it, over its own
// record type, and keeps its own names; `DescribeMouthCopy` lists the fields both declare.
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/data/AssetRef.h"
#include "engine/data/Schema.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "levels/drag/templates/RecordList.h"
#include "levels/drag/templates/SlotDragManager.h"

namespace Velmora::Trickset {

/// `Info` is the level's record: `nailObj` (its place), `enableNailObj`, `itemID`, `ChangeLayer()`.
template <typename Info>
class MouthSlotDragManager : public SlotDragManager {
public:
    /// Places in item order, for the authoring operation assignObjects.
    std::vector<engine::Ref<engine::GameObject>> renderObj;
    /// The items; its count is the goal.
    std::vector<engine::Ref<Info>> nailInfos;
    /// Shown while an item is held (optional).
    engine::Ref<engine::GameObject> openMouth;
    /// The character picture that UpdateSquirrel sets.
    engine::Ref<engine::SpriteRenderer> SquirrelRender;
    /// The character picture per number of items placed, index 0 first.
    std::vector<engine::AssetRef<engine::Sprite>> squirrelSprites;

    MouthSlotDragManager() {
        options.pickTurn = SlotPickTurn::WhenRotateOnTouch;
        options.pickScale = 1.1f;
        options.miss = SlotMiss::Stay;
        options.useEndEase = true;
        options.useEndDelay = true;
        options.raiseOnComplete = true;
        options.resetCounterAtGoal = false;
    }

    /// Shows (true) or hides (false) openMouth when it is set.
    void ChangeMouthShape(bool open) {
        if (openMouth) openMouth->SetActive(open);
    }
    /// Closes the mouth when nothing is held, then shows the picture for the items placed so far
    /// when there is one; called from scene-wired events.
    void UpdateSquirrel() {
        if (!selectedItem) ChangeMouthShape(false);
        if (counter < static_cast<int>(squirrelSprites.size()) && SquirrelRender)
            SquirrelRender->sprite = squirrelSprites[static_cast<size_t>(counter)];
    }
    /// Authoring: refills nailInfos with every record under the level object (inactive ones
    /// included) in hierarchy order and numbers them from 0.
    void GetInfo() { FillRecordList(this->gameObject(), nailInfos, &Info::itemID); }
    /// Authoring: record i's place = renderObj[i]'s transform.
    void assignObjects() {
        for (size_t i = 0; i < nailInfos.size() && i < renderObj.size(); ++i)
            if (nailInfos[i] && renderObj[i])
                nailInfos[i]->nailObj = engine::Ref<engine::Transform>(renderObj[i]->transform());
    }

    /// The fields and scene-callable methods a mouth copy declares, under their data names.
    template <typename Manager>
    static void DescribeMouthCopy(engine::Schema<Manager>& s) {
        s.template Base<engine::Behaviour>();
        s.Field("_activeRenderer", &Manager::activeRenderer);
        s.Field("_isDragging", &Manager::isDragging);
        s.Field("selectedItem", &Manager::selectedItem);
        s.Field("_lastPosition", &Manager::lastPosition);
        s.Field("_counter", &Manager::counter);
        s.Field("_lastSortingOrder", &Manager::lastSortingOrder);
        s.Field("_lastLayerName", &Manager::lastLayerName);
        s.Field("renderObj", &Manager::renderObj);
        s.Field("nailInfos", &Manager::nailInfos);
        s.Field("requiredDistance", &Manager::requiredDistance);
        s.Field("componentsLayer", &Manager::componentsLayer);
        s.Field("openMouth", &Manager::openMouth);
        s.Field("SquirrelRender", &Manager::SquirrelRender);
        s.Field("squirrelSprites", &Manager::squirrelSprites);
        s.Field("isPlacable", &Manager::isPlacable);
        s.Field("isRotateOnTouch", &Manager::isRotateOnTouch);
        s.Field("endEase", &Manager::endEase);
        s.Field("endDelay", &Manager::endDelay);
        s.Field("onComplete", &Manager::onComplete);
        s.Method("MoveObject", &Manager::MoveObject);
        s.Method("CheckDistance", &Manager::CheckDistance);
        s.Method("PlaceItemOnRequiredPlace", &Manager::PlaceItemOnRequiredPlace);
        s.Method("ChangeMouthShape", &Manager::ChangeMouthShape);
        s.Method("UpdateSquirrel", &Manager::UpdateSquirrel);
        s.Method("GetInfo", &Manager::GetInfo);
        s.Method("assignObjects", &Manager::assignObjects);
    }

protected:
    bool IsItem(engine::GameObject* item) const override {
        const Info* record = item ? item->GetComponent<Info>() : nullptr;
        return record && record->nailObj;
    }
    engine::GameObject* SlotOf(engine::GameObject* item) const override {
        const Info* record = item ? item->GetComponent<Info>() : nullptr;
        return record && record->nailObj ? record->nailObj->gameObject() : nullptr;
    }
    int ListCount() const override { return static_cast<int>(nailInfos.size()); }
    void PickStarted(engine::GameObject*) override { ChangeMouthShape(true); }
    void MissStarted(engine::GameObject*) override { ChangeMouthShape(false); }
    /// Optional swap to the place picture, then the record's ChangeLayer().
    void Landed(engine::GameObject* item, engine::GameObject* slot) override {
        Info* record = item ? item->GetComponent<Info>() : nullptr;
        if (record && record->enableNailObj && slot && slot->GetComponent<engine::SpriteRenderer>()) {
            slot->SetActive(true);
            item->SetActive(false);
        }
        if (record) record->ChangeLayer();
    }
};

}  // namespace Velmora::Trickset
