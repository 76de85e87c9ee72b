#pragma once
#include "levels/drag/templates/slotdrag/SlotDragItemInfo.h"

namespace Velmora::Trickset::FindCriminal {

/// The record on each disguise item: its place and what happens when it has landed there.
class ItemInfo : public SlotDragItemInfo<"itemID nailObj enableNailObj changeLayer onComplete ChangeLayer()"> {};

}  // namespace Velmora::Trickset::FindCriminal
