#pragma once
// Gestures the drag-level tests hold open: a finger kept down after a move, and the piece on top
// of a pile that a player can pick.
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "tools/harness/Harness.h"
#include "tools/harness/PickPoint.h"

namespace drag_test {

/// Finger 0 down at `from`, then moved to `to` in `steps` frames and left down (touch mode);
/// false when a step is refused.
inline bool HoldMove(harness::Harness& h, engine::Vector3 from, engine::Vector3 to, int steps = 12) {
    if (!h.touchDown(0, from)) return false;
    h.Step();
    for (int k = 1; k <= steps; ++k) {
        if (!h.touchMove(0, from + (to - from) * (static_cast<float>(k) / static_cast<float>(steps)))) return false;
        h.Step();
    }
    return true;
}

/// The last of `pieces` (the top of a pile) that is clickable and can be picked on `mask`.
template <typename Piece>
Piece* TopPickable(const std::vector<engine::Ref<Piece>>& pieces, int mask) {
    for (auto it = pieces.rbegin(); it != pieces.rend(); ++it)
        if (*it && (*it)->isClickable && harness::PickablePoint(*(*it)->gameObject(), mask)) return it->get();
    return nullptr;
}

}  // namespace drag_test
