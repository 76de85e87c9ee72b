#pragma once
#include "engine/core/GameObject.h"
#include "levels/drag/templates/slotdrag/SlotDragItemInfo.h"

namespace Velmora::Trickset::SheepsMeat {

/// The record on each item: its own place (or none: any free place of the pool), and the plain
/// picture that belongs to it. Its layer change also lowers the order one step.
class MeatInfo
    : public SlotDragItemInfo<"itemID nailObj changeLayer normalSheep ChangeLayer()", SlotLayerChange::DefaultOneLower> {
public:
    /// A plain picture hidden (with the item) when the item has landed.
    engine::Ref<engine::GameObject> normalSheep;

    static void Describe(engine::Schema<MeatInfo>& s) {
        DescribeWith(s, engine::FieldTable<MeatInfo>().Field("normalSheep", &MeatInfo::normalSheep));
    }
};

}  // namespace Velmora::Trickset::SheepsMeat
