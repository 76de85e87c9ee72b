#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/data/NamedEnum.h"
#include "levels/drag/PuzzleLevel/PuzzleInfo.h"
#include "levels/drag/templates/slotdrag/OutlinePuzzleCopy.h"

namespace Velmora::Trickset::PuzzleLevel {

/// The level's sound set.
TRICKSET_ENUM(GameType, Other = 0, DrawingPuzzle = 1)
/// Clip names under "Sounds/Gameplay/".
TRICKSET_ENUM(SFX, shoeDrop = 0)

/// Pieces dragged into their outlines. When the last is in, the background grows, the open case
/// gives way to the closed one, a case pulses and the level asks for completion. The drawing
/// puzzle plays its own click and move sounds.
class PuzzleDragManager : public DrawingPuzzleCopy<PuzzleInfo, PuzzleDragManager> {
public:
    GameType gameType = GameType::Other;
    /// Hidden at the goal.
    engine::Ref<engine::GameObject> openCase;
    /// Shown at the goal.
    engine::Ref<engine::GameObject> closeCase;
    /// Pulses (to 1.2 and back, twice) at the goal.
    engine::Ref<engine::GameObject> suitCase;

    PuzzleDragManager() : DrawingPuzzleCopy(OutlinePuzzleRow()) {}

    /// The bags at the goal: the open one hidden, the closed one shown, the case pulsing.
    void BagPackClose();

    static void Describe(engine::Schema<PuzzleDragManager>& s);

protected:
    void GoalExtras() override { BagPackClose(); }
};

}  // namespace Velmora::Trickset::PuzzleLevel
