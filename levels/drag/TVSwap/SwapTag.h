#pragma once
#include "engine/data/Schema.h"
#include "levels/drag/templates/faceswap/FaceSwapController.h"

namespace Velmora::Trickset::TVSwap {

/// The identity of a face: a screen wants the face whose id it names.
class SwapTag : public FaceSwapTag {
public:
    static void Describe(engine::Schema<SwapTag>& s) {
        s.Base<engine::Behaviour>();
        s.Field("swapID", &FaceSwapTag::id);
    }
};

}  // namespace Velmora::Trickset::TVSwap
