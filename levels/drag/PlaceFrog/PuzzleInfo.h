#pragma once
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/input/ColliderPointer.h"
#include "levels/drag/templates/slotdrag/SlotDragItemInfo.h"

namespace Velmora::Trickset::PlaceFrog {

class PuzzleDragManager;

/// The record on each piece of the figure: its place, the outline fade and layer change, and
/// the bone that wiggles once when the figure is whole.
class PuzzleInfo
    : public SlotDragItemInfo<"puzzleDragManager itemID nailObj disableNailObj changeLayer boneTransform "
                              "boneRotateAngle boneRotateDuration",
                              SlotLayerChange::DefaultOneLower>,
      public engine::IPointerCallbacks {
public:
    /// The manager; set when the level starts.
    engine::Ref<PuzzleDragManager> puzzleDragManager;
    /// The place's picture fades out at the landing.
    bool disableNailObj = false;
    /// The part that wiggles at the end (none: no wiggle).
    engine::Ref<engine::Transform> boneTransform;
    /// Degrees added to the bone's z angle at the top of the wiggle.
    float boneRotateAngle = 12.0f;
    /// Seconds of each half of the wiggle.
    float boneRotateDuration = 0.2f;

    /// Turns the bone by boneRotateAngle and back once, ending exactly where it started.
    void RotateBone();
    void OnMouseDown() override;

    static void Describe(engine::Schema<PuzzleInfo>& s);
};

}  // namespace Velmora::Trickset::PlaceFrog
