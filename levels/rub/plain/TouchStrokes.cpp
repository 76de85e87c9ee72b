/*
 * Feeds touches or the left mouse button into stroke slots held by the input object, then replays
 * those slots as hole or line callbacks. Nothing is kept here between calls, so Stamp depends on
 * the flags and positions that Read or EndAll left in the slots.
 */
#include "levels/rub/plain/TouchStrokes.h"

#include "engine/input/Input.h"
#include "levels/rub/scratch/ScratchCardInput.h"

namespace Velmora::Omnibay::Puzzle::DishWashing {

namespace {
void Begin(Rubwick::Core::ScratchCardInput& in, int slot) {
    in.isScratching[static_cast<size_t>(slot)] = false;
    // Marks the next sample as the start of a stroke; a touch's Began phase adds no sample itself.
    in.isStartPosition[static_cast<size_t>(slot)] = true;
}
void End(Rubwick::Core::ScratchCardInput& in, int slot) { in.isScratching[static_cast<size_t>(slot)] = false; }
}  // namespace

void TouchStrokes::Read(Rubwick::Core::ScratchCardInput& in) {
    const int touches = engine::Input::touchCount();
    if (touches > 0) {
        for (int t = 0; t < touches; ++t) {
            const engine::Touch touch = engine::Input::GetTouch(t);
            const int slot = touch.fingerId + 1;
            if (touch.fingerId < 0 || slot >= kSlots) continue;
            switch (touch.phase) {
                case engine::TouchPhase::Began: Begin(in, slot); break;
                case engine::TouchPhase::Moved:
                case engine::TouchPhase::Stationary: in.TryScratch(slot, touch.position); break;
                case engine::TouchPhase::Ended:
                case engine::TouchPhase::Canceled: End(in, slot); break;
            }
        }
        // Any touch, even one without a slot, keeps the mouse from being read this frame.
        return;
    }
    // Handled before the held button, so that a sample taken in the same frame belongs to the new
    // stroke.
    if (engine::Input::GetMouseButtonDown(0)) Begin(in, 0);
    if (engine::Input::GetMouseButton(0)) {
        const engine::Vector3 m = engine::Input::mousePosition();
        in.TryScratch(0, {m.x, m.y});
    }
    if (engine::Input::GetMouseButtonUp(0)) End(in, 0);
}

void TouchStrokes::Stamp(Rubwick::Core::ScratchCardInput& in) {
    for (size_t i = 0; i < in.isScratching.size(); ++i) {
        if (!in.isScratching[i]) continue;
        if (in.OnScratchStart) in.OnScratchStart();
        const engine::Vector2 a = in.eraseStartPositions[i], b = in.eraseEndPositions[i];
        const engine::Vector2 d = b - a;
        // Compares squared lengths: a move shorter than 0.00001 stamps a hole, as a line would
        // have no direction.
        if (d.x * d.x + d.y * d.y < 1e-10f) {
            if (in.OnScratchHole) in.OnScratchHole(b);
        } else if (in.OnScratchLine) {
            in.OnScratchLine(a, b);
        }
    }
}

void TouchStrokes::EndAll(Rubwick::Core::ScratchCardInput& in) {
    // Begin clears the scratching flag as End does, and also raises isStartPosition.
    for (int slot = 0; slot < kSlots; ++slot) Begin(in, slot);
}

}  // namespace Velmora::Omnibay::Puzzle::DishWashing
