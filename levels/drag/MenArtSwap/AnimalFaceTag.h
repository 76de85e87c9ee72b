#pragma once
#include "engine/data/Schema.h"
#include "levels/drag/templates/faceswap/FaceSwapController.h"

namespace Velmora::Trickset::MenArtSwap {

/// The identity of a face: a slot wants the face whose id it names, exactly as written.
class AnimalFaceTag : public FaceSwapTag {
public:
    static void Describe(engine::Schema<AnimalFaceTag>& s) {
        s.Base<engine::Behaviour>();
        s.Field("faceId", &FaceSwapTag::id);
    }
};

}  // namespace Velmora::Trickset::MenArtSwap
