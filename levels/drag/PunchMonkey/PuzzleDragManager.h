#pragma once
#include "engine/data/NamedEnum.h"
#include "levels/drag/PunchMonkey/PuzzleInfo.h"
#include "levels/drag/templates/slotdrag/SlotDragCopy.h"

namespace Velmora::Trickset::PunchMonkey {

/// Clip names under "Sounds/Gameplay/".
TRICKSET_ENUM(SFX, shoeDrop = 0)

/// Drags the boxing gloves onto the monkey's hands: a glove released near its place glides in
/// (and may swap to the place picture); the scene wires pops to the landings and to the goal.
/// When every glove of the list is in, the counter goes back to 0 and the level raises onComplete
/// and asks for completion. A miss leaves the glove where it was dropped.
class PuzzleDragManager : public SlotDragCopy<PuzzleInfo> {
public:
    PuzzleDragManager()
        : SlotDragCopy({.pickTurn = SlotPickTurn::WhenRotateOnTouch, .pickScale = 1.1f, .raiseOnComplete = true}) {}

    static void Describe(engine::Schema<PuzzleDragManager>& s) {
        Fields<PuzzleDragManager>().Declare(
            s, "renderObj _activeRenderer _isDragging selectedItem _lastPosition _counter _lastSortingOrder "
               "_lastLayerName requiredDistance componentsLayer nailInfos isPlacable isRotateOnTouch endEase endDelay "
               "popDuration popScale onComplete MoveObject() CheckDistance() PlaceItemOnRequiredPlace() PopObject() "
               "GetInfo() assignObjects()");
    }
};

}  // namespace Velmora::Trickset::PunchMonkey
