#pragma once
#include "engine/data/Schema.h"
#include "levels/drag/templates/faceswap/FaceSwapController.h"

namespace Velmora::Trickset::MenArtSwap {

/// A figure: its anchor, the face it wears now (at faceOffset from the anchor), the id of its own
/// face, and while its face is held the raised parts with their earlier orders.
struct AnimalSlot : FaceSwapSlot {
    static void Describe(engine::Schema<AnimalSlot>& s) {
        s.Field("transform", &FaceSwapSlot::transform);
        s.Field("face", &FaceSwapSlot::face);
        s.Field("faceOffset", &FaceSwapSlot::faceOffset);
        s.Field("correctFaceId", &FaceSwapSlot::correctId);
        s.Field("isLocked", &FaceSwapSlot::isLocked);
        s.Field("boostedRenderers", &FaceSwapSlot::raisedRenderers);
        s.Field("originalSortingOrders", &FaceSwapSlot::raisedOrders);
    }
};

}  // namespace Velmora::Trickset::MenArtSwap
