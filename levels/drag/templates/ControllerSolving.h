#pragma once
// What the controller family's solver and tests share (harness code, not the game's).
#include "levels/drag/templates/ControllerCopy.h"
#include "tools/harness/Harness.h"

namespace levels {

/// Waits for a controller level to settle after a drag: until nothing of it moves, or for the
/// copy's own settling time when it names one; false (one logged error) when it never settles.
inline bool SettleController(harness::Harness& h, const Velmora::Trickset::ControllerCopy& copy) {
    if (const float seconds = copy.SettleSeconds(); seconds > 0.0f) {
        h.Advance(seconds);
        return true;
    }
    return h.WaitUntilIdle();
}

/// Plays one move through the pointer and returns the frame the level counted it at (its
/// release, or the moment during a hold that the count grew; -1 when a gesture failed).
inline int PlayControllerMove(harness::Harness& h, const Velmora::Trickset::ControllerCopy& copy,
                              const Velmora::Trickset::ControllerMove& move, float seconds = 0.3f) {
    if (!move.piece) return -1;
    if (move.holdSeconds <= 0.0f) {
        const bool ok = move.place ? h.drag(move.piece.get(), move.place.get(), seconds)
                                   : h.drag(move.piece.get(), move.point, seconds);
        return ok ? h.frame() : -1;
    }
    const int before = copy.CountedPieces();
    if (!h.touchDown(0, move.piece.get())) return -1;
    h.Step();
    if (!h.touchMove(0, move.point)) return -1;
    h.Step();
    int counted = -1;
    h.AdvanceUntil([&] { return copy.CountedPieces() > before; }, move.holdSeconds);
    if (copy.CountedPieces() > before) counted = h.frame();
    if (!h.touchUp(0)) return -1;
    h.Step();
    return counted >= 0 ? counted : h.frame();
}

}  // namespace levels
