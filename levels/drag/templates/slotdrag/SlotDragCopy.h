#pragma once
// The slot-drag manager over its record type: the item list `nailInfos`, the record hooks (an item
// is one whose record names its slot), the authoring operations and the record's landing extras.
// Most copies derive from it (see SlotDragManager.h for how a copy is written).
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"
#include "levels/drag/templates/slotdrag/RecordList.h"
#include "levels/drag/templates/slotdrag/SlotDragManager.h"

namespace Velmora::Trickset {

/// `Info` is the copy's record (a SlotDragItemInfo).
template <typename Info>
class SlotDragCopy : public SlotDragManager {
public:
    /// Slots in item order, for the authoring operation assignObjects (copies that declare it).
    std::vector<engine::Ref<engine::GameObject>> renderObj;
    /// The items; its count is the goal unless the row fixes one.
    std::vector<engine::Ref<Info>> nailInfos;

    /// Authoring: refills nailInfos with every record under the level object (inactive ones
    /// included) in hierarchy order and numbers them from 0.
    void GetInfo() { FillRecordList(this->gameObject(), nailInfos, Info::Index()); }
    /// The same, under the spelling of the copies that say getInfo.
    void getInfo() { GetInfo(); }
    /// Authoring: record i's slot = renderObj[i]'s transform.
    void assignObjects() {
        for (size_t i = 0; i < nailInfos.size() && i < renderObj.size(); ++i)
            if (nailInfos[i] && renderObj[i])
                nailInfos[i]->nailObj = engine::Ref<engine::Transform>(renderObj[i]->transform());
    }

    /// The template's names plus "nailInfos", "renderObj", "GetInfo()", "getInfo()" and "assignObjects()".
    template <typename Copy>
    static engine::FieldTable<Copy> Fields() {
        engine::FieldTable<Copy> t = SlotDragManager::Fields<Copy>();
        t.Field("renderObj", &SlotDragCopy::renderObj)
            .Field("nailInfos", &SlotDragCopy::nailInfos)
            .Method("GetInfo", &SlotDragCopy::GetInfo)
            .Method("getInfo", &SlotDragCopy::getInfo)
            .Method("assignObjects", &SlotDragCopy::assignObjects);
        return t;
    }

protected:
    explicit SlotDragCopy(const SlotDragOptions& row) : SlotDragManager(row) {}

    bool IsItem(engine::GameObject* item) const override { return Info::template WithSlot<Info>(item) != nullptr; }
    engine::GameObject* SlotOf(engine::GameObject* item) const override {
        const Info* record = Info::template WithSlot<Info>(item);
        return record ? record->nailObj->gameObject() : nullptr;
    }
    int ListCount() const override { return static_cast<int>(nailInfos.size()); }
    /// The record's landing: the swap to the slot picture, then its ChangeLayer() (nothing for a
    /// record whose copy declares neither enableNailObj nor changeLayer nor onComplete).
    void Landed(engine::GameObject* item, engine::GameObject* slot) override {
        SwapToSlotPicture(item, slot);
        if (Info* record = item ? item->GetComponent<Info>() : nullptr) record->ChangeLayer();
    }
    /// With the record's enableNailObj: the slot (which has a picture) is shown and the item hidden.
    static void SwapToSlotPicture(engine::GameObject* item, engine::GameObject* slot) {
        const Info* record = item ? item->GetComponent<Info>() : nullptr;
        if (record && record->enableNailObj && slot && slot->GetComponent<engine::SpriteRenderer>()) {
            slot->SetActive(true);
            item->SetActive(false);
        }
    }
};

}  // namespace Velmora::Trickset
