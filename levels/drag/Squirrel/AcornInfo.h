#pragma once
#include "levels/drag/templates/slotdrag/SlotDragItemInfo.h"

namespace Velmora::Trickset::Squirrel {

/// The record on each acorn: its place and what happens when it has landed there.
class AcornInfo : public SlotDragItemInfo<"itemID nailObj enableNailObj changeLayer onComplete ChangeLayer()"> {};

}  // namespace Velmora::Trickset::Squirrel
