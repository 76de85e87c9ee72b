#pragma once
#include "levels/drag/templates/slotdrag/SlotDragItemInfo.h"

namespace Velmora::Trickset::NailPaint {

/// The record on each nail: its index (which also names its clip, "nailDrop" followed by it) and
/// its own place on a fingertip.
class NailInfo : public SlotDragItemInfo<"nailID nailObj"> {};

}  // namespace Velmora::Trickset::NailPaint
