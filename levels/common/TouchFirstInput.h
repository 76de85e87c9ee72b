#pragma once
// Touch-first pointer reading: each touch handled by phase and finger id, the mouse standing in
// as finger -1 when there is no touch, one drag at a time.
#include <functional>

#include "engine/core/Math.h"

namespace Velmora::Trickset::Common {

/// The finger id the mouse stands in as.
inline constexpr int kMouseFinger = -1;

/// What a level does at each phase of the drag; screen points in pixels.
struct FingerSteps {
    /// A touch began (or the left button went down) off the interface.
    std::function<void(engine::Vector2 screen, int fingerId)> begin;
    /// The dragging finger moved or stayed, or the button is held, while `holding`.
    std::function<void(engine::Vector2 screen)> update;
    /// The dragging finger lifted or was cancelled (while `holding`), or the button came up.
    std::function<void()> end;
    /// Whether a drag is held now.
    std::function<bool()> holding;
};

/// One frame of touch-first input. With touches, each in index order: began off the interface
/// begins; moved or stationary, ended or cancelled, with a drag held and the finger equal to
/// `activeFingerId` (read again for each touch), update and end. Without touches the mouse: a
/// press off the interface begins (finger -1); held with a drag held by finger -1 updates; a
/// release with `activeFingerId` -1 ends.
void ReadTouchFirst(const int& activeFingerId, const FingerSteps& steps);

}  // namespace Velmora::Trickset::Common
