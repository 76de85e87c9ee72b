#pragma once
#include "engine/data/NamedEnum.h"
#include "levels/drag/templates/slotdrag/SlotDragItemInfo.h"

namespace Velmora::Trickset::LunchBoxSort {

/// Clip names under "Sounds/Gameplay/".
TRICKSET_ENUM(SFX, None = 0, donutDrop = 1, drop1 = 2, drop2 = 3, spoonDrop = 4, pick = 5)

/// Clip file name of a member ("" for None).
const char* ClipName(SFX clip);

/// The record on each piece of food: its landing clip and its outline in the box.
class LunchBoxInfo : public SlotDragItemInfo<"soundfx nailID nailObj"> {
public:
    /// The clip of this piece's landing.
    SFX soundfx = SFX::None;

    static void Describe(engine::Schema<LunchBoxInfo>& s) {
        DescribeWith(s, engine::FieldTable<LunchBoxInfo>().Field("soundfx", &LunchBoxInfo::soundfx));
    }
};

}  // namespace Velmora::Trickset::LunchBoxSort
