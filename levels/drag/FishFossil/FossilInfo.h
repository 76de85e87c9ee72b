#pragma once
#include "levels/drag/templates/slotdrag/SlotDragItemInfo.h"

namespace Velmora::Trickset::FishFossil {

/// The record on each bone: its index and its place in the skeleton.
class FossilInfo : public SlotDragItemInfo<"nailID nailObj"> {};

}  // namespace Velmora::Trickset::FishFossil
