#pragma once
#include "levels/drag/MenArtSwap/AnimalFaceTag.h"
#include "levels/drag/MenArtSwap/AnimalSlot.h"
#include "levels/drag/templates/faceswap/FaceSwapController.h"

namespace Velmora::Trickset::MenArtSwap {

/// A row of figures whose faces are mixed up: faces slide sideways only, every part of a held
/// face is raised by 500, ids match exactly, and the layout is first checked when a swap lands.
class AnimalFaceSwapLevelController : public FaceSwapCopy<AnimalSlot, AnimalFaceTag> {
public:
    AnimalFaceSwapLevelController()
        : FaceSwapCopy({.pick = FaceSwapPick::ColliderElseBounds,
                        .raise = FaceSwapRaise::EveryRendererBy,
                        .match = FaceSwapMatch::Exact,
                        .checkAtStart = false,
                        .controllerName = "AnimalFaceSwapLevelController",
                        .listName = "animals"}) {
        dragConstraintMode = DragConstraintMode::FixedY;
        dragSortingOrder = 500;
    }

    static void Describe(engine::Schema<AnimalFaceSwapLevelController>& s) {
        Fields<AnimalFaceSwapLevelController>()
            .Field("animals", &FaceSwapCopy::slots)
            .Declare(s, "animals pickupScale swapDuration dropDistance dragSortingOrder completeDelay interactSfxName "
                        "replaceSfxName completeSfxName onLevelCompleteStarted cam dragOriginalPos dragOffset "
                        "dragFixedY correctCount isComplete");
    }
};

}  // namespace Velmora::Trickset::MenArtSwap
