#pragma once
// The level controller family: one component on the level object, named after the level with
// the ending LevelController, drives the level's pieces by the pointer (pick, drag, drop, snap or
// return, sound, completion). Each copy keeps its own names, defaults and differences; what every
// copy shares is in ControllerKit.h (camera, gate, pointer, pick, sound routine, completion) and
// ControllerPiece.h (the piece tweens), and the sorting copies (pieces to the nearest free place
// that accepts their kind) are SortController.h.
//
// How a level copy is written (levels/drag/CatSizes is the whole canonical example):
// 1. Its controller derives from ControllerCopy (or SortController<Item, Slot>) in the level's
//    namespace, with the Part's fields in their order and defaults, and declares them in its
//    Describe under their own names.
// 2. It answers the family's questions below, which the family solver (ControllerSolver.cpp)
//    and the family tests use: the moves that finish it from now, the piece in hand, the count
//    so far, whether it is complete, and how long its completion takes after the winning drop.
// 3. It counts a piece once: a piece that counts is marked (placed, consumed) at the drop that
//    counts it, so a pick during its snap finds nothing.
// 4. `Types.h` lists its SFX enumeration (or none), its records and its controller.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace Velmora::Trickset {

/// One drag that moves a level on: `piece` dropped on `place` (where it is seen), or on the world
/// `point` when no place is given. With `settlesAtPoint` the piece comes to rest at `point`; with
/// `spawns` the press on `piece` does not hold the piece itself (it makes a new one to carry, or
/// steers); with `holdSeconds` the pointer stays down at the end that long, the level counting
/// while it is held. `counts` is how many pieces the move brings into the count (a swap can seat
/// two at once).
struct ControllerMove {
    engine::Ref<engine::GameObject> piece;
    engine::Ref<engine::GameObject> place;
    engine::Vector3 point{0.0f};
    bool settlesAtPoint = true;
    bool spawns = false;
    float holdSeconds = 0.0f;
    int counts = 1;
};

class ControllerCopy : public engine::Behaviour {
public:
    /// The drags that complete the level from its present state, in order (empty once complete).
    virtual std::vector<ControllerMove> RemainingMoves() const = 0;
    /// Seconds from the winning release to the level's completion, by the copy's own defaults.
    virtual float CompletionSeconds() const = 0;
    /// The piece in the player's hand (null when none).
    virtual engine::GameObject* HeldPiece() const = 0;
    /// Pieces counted toward completion so far.
    virtual int CountedPieces() const = 0;
    /// True once the copy has started its win.
    virtual bool LevelDone() const = 0;
    /// Seconds to wait for the level to settle after a drag; 0 waits until nothing of it moves
    /// (a copy with an endless tween or routine, such as an idle bob, names a time instead).
    virtual float SettleSeconds() const { return 0.0f; }
    /// True when a piece let go short of any place goes back home; false when it stays where it
    /// was let go.
    virtual bool MissGoesHome() const { return true; }
};

}  // namespace Velmora::Trickset
