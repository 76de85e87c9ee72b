#pragma once
#include "engine/core/GameObject.h"
#include "engine/data/NamedEnum.h"
#include "levels/drag/PlaceFrog/PuzzleInfo.h"
#include "levels/drag/templates/slotdrag/OutlinePuzzleCopy.h"

namespace Velmora::Trickset::PlaceFrog {

/// The level's sound set.
TRICKSET_ENUM(GameType, Other = 0, DrawingPuzzle = 1)
/// Clip names under "Sounds/Gameplay/".
TRICKSET_ENUM(SFX, shoeDrop = 0)

/// The pieces of a figure dragged onto their places, each popping as it lands. When the figure
/// is whole every bone wiggles once, "RatSound" plays, the background grows and the level asks for
/// completion. A drag over the interface goes on (no interface test).
class PuzzleDragManager : public DrawingPuzzleCopy<PuzzleInfo, PuzzleDragManager> {
public:
    GameType gameType = GameType::Other;

    PuzzleDragManager() : DrawingPuzzleCopy(Row()) {}

    static void Describe(engine::Schema<PuzzleDragManager>& s);

protected:
    /// The outline-puzzle landing, then the pop of the piece.
    void Landed(engine::GameObject* item, engine::GameObject* slot) override;
    /// The bones in list order, then "RatSound".
    void GoalExtras() override;

private:
    static SlotDragOptions Row() {
        SlotDragOptions row = OutlinePuzzleRow();
        row.interfaceTest = false;
        return row;
    }
};

}  // namespace Velmora::Trickset::PlaceFrog
