#pragma once
#include "levels/drag/templates/slotdrag/SlotDragItemInfo.h"

namespace Velmora::Trickset::SpiderShoes {

/// The record on each shoe: its index and its own foot.
class ShoeInfo : public SlotDragItemInfo<"nailID nailObj"> {};

}  // namespace Velmora::Trickset::SpiderShoes
