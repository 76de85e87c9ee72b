#pragma once
#include "levels/drag/templates/slotdrag/SlotDragItemInfo.h"

namespace Velmora::Trickset::FrogLifeCycle {

/// The record on each stage picture: its index and its place in the cycle.
class FrogInfo : public SlotDragItemInfo<"nailID nailObj"> {};

}  // namespace Velmora::Trickset::FrogLifeCycle
