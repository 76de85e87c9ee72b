#pragma once
#include "engine/data/NamedEnum.h"
#include "levels/drag/NeedlesArrange/PuzzleInfo.h"
#include "levels/drag/templates/slotdrag/SlotDragCopy.h"

namespace engine {
class GameObject;
}  // namespace engine

namespace Velmora::Trickset::NeedlesArrange {

/// Clip names under "Sounds/Gameplay/".
TRICKSET_ENUM(SFX, shoeDrop = 0, needleCushion = 1)

/// Clip file name of a member.
const char* ClipName(SFX clip);

/// Drags needles onto their places on the cushion: a needle released near its place rises two
/// units above it, drops in and plays the cushion sound; when every needle of the list is in, the
/// level raises onComplete and asks for completion. A miss leaves the needle where it was dropped.
class PuzzleDragManager : public SlotDragCopy<PuzzleInfo> {
public:
    PuzzleDragManager()
        : SlotDragCopy({.pickTurn = SlotPickTurn::WhenRotateOnTouch, .pickScale = 1.1f, .raiseOnComplete = true}) {}

    static void Describe(engine::Schema<PuzzleDragManager>& s) {
        Fields<PuzzleDragManager>().Declare(
            s, "_activeRenderer _isDragging selectedItem _lastPosition _counter _lastSortingOrder _lastLayerName "
               "requiredDistance componentsLayer nailInfos isPlacable isRotateOnTouch endEase endDelay popDuration "
               "popScale onComplete MoveObject() CheckDistance() PlaceItemOnRequiredPlace() PopObject() GetInfo()");
    }

protected:
    /// The hop: up to two units above the place in 0.25 s (turning and shrinking back), then in.
    void StartPlacementTweens(engine::GameObject* item, engine::GameObject* slot) override;
    float LandingSeconds() const override;
    /// Optional swap to the place picture, the cushion clip and the record's ChangeLayer().
    void Landed(engine::GameObject* item, engine::GameObject* slot) override;
};

}  // namespace Velmora::Trickset::NeedlesArrange
