#pragma once
#include "levels/drag/templates/slotdrag/SlotDragItemInfo.h"

namespace Velmora::Trickset::PunchMonkey {

/// The record on each glove: its place and what happens when it has landed there.
class PuzzleInfo : public SlotDragItemInfo<"itemID nailObj enableNailObj changeLayer onComplete ChangeLayer()"> {};

}  // namespace Velmora::Trickset::PunchMonkey
