#pragma once
#include "engine/data/Schema.h"
#include "levels/drag/templates/faceswap/FaceSwapController.h"

namespace Velmora::Trickset::TVSwap {

/// A screen: its anchor, the face it shows now and the id of the face that belongs on it.
struct SwappableSlot : FaceSwapSlot {
    static void Describe(engine::Schema<SwappableSlot>& s) {
        s.Field("transform", &FaceSwapSlot::transform);
        s.Field("face", &FaceSwapSlot::face);
        s.Field("correctSwapID", &FaceSwapSlot::correctId);
        s.Field("isLocked", &FaceSwapSlot::isLocked);
        s.Field("storedFaceSortingOrder", &FaceSwapSlot::storedOrder);
    }
};

}  // namespace Velmora::Trickset::TVSwap
