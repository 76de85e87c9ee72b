#pragma once
#include "engine/core/Object.h"
#include "engine/data/NamedEnum.h"
#include "engine/render/SpriteRenderer.h"
#include "levels/drag/templates/slotdrag/SlotDragItemInfo.h"

namespace Velmora::Trickset::MakeUpKit {

/// An item that has its spot to itself, or one of several sharing a spot.
TRICKSET_ENUM(MakeUpType, accurate = 0, multiple = 1)

/// The record on each make-up item: its kind, its spot on the face, whether the spot fades under
/// it, and a picture under it that is lifted with it.
class MakeUpInfo : public SlotDragItemInfo<"makeUpType nailObj disableNailObj childSprite"> {
public:
    MakeUpType makeUpType = MakeUpType::accurate;
    /// The spot fades out at the landing (never for a shared spot).
    bool disableNailObj = false;
    /// A picture under the item that takes the item's layer and order at the pick.
    engine::Ref<engine::SpriteRenderer> childSprite;

    static void Describe(engine::Schema<MakeUpInfo>& s) {
        DescribeWith(s, engine::FieldTable<MakeUpInfo>()
                            .Field("makeUpType", &MakeUpInfo::makeUpType)
                            .Field("disableNailObj", &MakeUpInfo::disableNailObj)
                            .Field("childSprite", &MakeUpInfo::childSprite));
    }
};

}  // namespace Velmora::Trickset::MakeUpKit
