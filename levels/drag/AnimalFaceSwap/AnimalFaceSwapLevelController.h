#pragma once
#include "levels/drag/AnimalFaceSwap/AnimalFaceTag.h"
#include "levels/drag/AnimalFaceSwap/AnimalSlot.h"
#include "levels/drag/templates/faceswap/FaceSwapController.h"

namespace Velmora::Trickset::AnimalFaceSwap {

/// Animals whose faces are mixed up: a face is picked within 0.6 of its centre and follows
/// freely, its own renderer is raised to 5000, ids match exactly, and the layout is first checked
/// when a swap lands.
class AnimalFaceSwapLevelController : public FaceSwapCopy<AnimalSlot, AnimalFaceTag> {
public:
    AnimalFaceSwapLevelController()
        : FaceSwapCopy({.pick = FaceSwapPick::CentreWithin,
                        .raise = FaceSwapRaise::OwnRendererTo,
                        .match = FaceSwapMatch::Exact,
                        .checkAtStart = false,
                        .controllerName = "AnimalFaceSwapLevelController",
                        .listName = "animals"}) {
        dragConstraintMode = DragConstraintMode::Free;
        dragSortingOrder = 5000;
    }

    static void Describe(engine::Schema<AnimalFaceSwapLevelController>& s) {
        Fields<AnimalFaceSwapLevelController>()
            .Field("animals", &FaceSwapCopy::slots)
            .Declare(s, "animals pickupScale swapDuration dropDistance dragSortingOrder completeDelay interactSfxName "
                        "replaceSfxName completeSfxName onLevelCompleteStarted cam dragOriginalPos dragOffset "
                        "correctCount isComplete");
    }
};

}  // namespace Velmora::Trickset::AnimalFaceSwap
