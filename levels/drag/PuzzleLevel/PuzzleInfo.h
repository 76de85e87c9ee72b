#pragma once
#include "engine/core/Object.h"
#include "engine/input/ColliderPointer.h"
#include "levels/drag/templates/slotdrag/SlotDragItemInfo.h"

namespace Velmora::Trickset::PuzzleLevel {

class PuzzleDragManager;

/// The record on each piece: its outline, whether the outline fades under it, and whether the
/// landed piece moves to the "Default" layer (one more step lower). A press on a piece of the
/// drawing puzzle clicks, whatever the level's input gate says.
class PuzzleInfo
    : public SlotDragItemInfo<"puzzleDragManager itemID nailObj disableNailObj changeLayer", SlotLayerChange::DefaultOneLower>,
      public engine::IPointerCallbacks {
public:
    /// The manager; set when the level starts.
    engine::Ref<PuzzleDragManager> puzzleDragManager;
    /// The outline fades out at the landing.
    bool disableNailObj = false;

    void OnMouseDown() override;

    static void Describe(engine::Schema<PuzzleInfo>& s);
};

}  // namespace Velmora::Trickset::PuzzleLevel
