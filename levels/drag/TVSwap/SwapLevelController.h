#pragma once
#include "levels/drag/TVSwap/SwapTag.h"
#include "levels/drag/TVSwap/SwappableSlot.h"
#include "levels/drag/templates/faceswap/FaceSwapController.h"

namespace Velmora::Trickset::TVSwap {

/// A row of screens whose faces are mixed up: the face-swap copy with the kit's defaults, its
/// drag mode a field, its set-up warnings and a first check at start.
class SwapLevelController : public FaceSwapCopy<SwappableSlot, SwapTag> {
public:
    SwapLevelController()
        : FaceSwapCopy({.pick = FaceSwapPick::ColliderElseBounds,
                        .raise = FaceSwapRaise::OwnRendererTo,
                        .match = FaceSwapMatch::TrimmedIgnoringCase,
                        .checkAtStart = true,
                        .controllerName = "SwapLevelController",
                        .listName = "swappables",
                        .setupWarnings = true,
                        .tagName = "SwapTag"}) {}

    static void Describe(engine::Schema<SwapLevelController>& s) {
        Fields<SwapLevelController>()
            .Field("swappables", &FaceSwapCopy::slots)
            .Field("dragConstraintMode", &FaceSwapController::dragConstraintMode)
            .Declare(s, "swappables dragConstraintMode pickupScale swapDuration dropDistance dragSortingOrder "
                        "completeDelay interactSfxName replaceSfxName completeSfxName onLevelCompleteStarted cam "
                        "dragOriginalPos dragOffset dragFixedX dragFixedY correctCount isComplete");
    }
};

}  // namespace Velmora::Trickset::TVSwap
