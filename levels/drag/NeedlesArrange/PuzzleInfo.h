#pragma once
#include "levels/drag/templates/slotdrag/SlotDragItemInfo.h"

namespace Velmora::Trickset::NeedlesArrange {

/// The record on each needle: its place on the cushion and what happens when it is in.
class PuzzleInfo : public SlotDragItemInfo<"itemID nailObj enableNailObj changeLayer onComplete ChangeLayer()"> {};

}  // namespace Velmora::Trickset::NeedlesArrange
