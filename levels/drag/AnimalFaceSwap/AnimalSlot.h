#pragma once
#include "engine/data/Schema.h"
#include "levels/drag/templates/faceswap/FaceSwapController.h"

namespace Velmora::Trickset::AnimalFaceSwap {

/// An animal: its anchor, the face it wears now (at faceOffset from the anchor), the id of its
/// own face, and the held face's order before the raise.
struct AnimalSlot : FaceSwapSlot {
    static void Describe(engine::Schema<AnimalSlot>& s) {
        s.Field("transform", &FaceSwapSlot::transform);
        s.Field("face", &FaceSwapSlot::face);
        s.Field("faceOffset", &FaceSwapSlot::faceOffset);
        s.Field("correctFaceId", &FaceSwapSlot::correctId);
        s.Field("isLocked", &FaceSwapSlot::isLocked);
        s.Field("originalSortingOrder", &FaceSwapSlot::storedOrder);
    }
};

}  // namespace Velmora::Trickset::AnimalFaceSwap
