/*
 * Turns touches or the mouse into per-finger strokes and hands them on as holes and segments
 * through callbacks. TryUpdate reads each pointer, Sample maps its point and shifts it into the
 * finger's start and end data, and ScratchFinger stamps what lies between the two. Fingers share
 * no stroke state, so several can draw at once. The mouse is read only in frames without touches.
 */
#include "levels/rub/discovering/ScratchCardInput.h"

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "framework/events/ScratchGates.h"
#include "levels/rub/discovering/RaycastController.h"

namespace Velmora::Trickset::DiscoveringItem {

namespace G = Velmora::Trickset::ScratchGates;

ScratchCardInput::ScratchCardInput() { isStartPosition.fill(true); }
ScratchCardInput::~ScratchCardInput() = default;

bool ScratchCardInput::IsScratching() const {
    for (bool s : isScratching)
        if (s) return true;
    return false;
}

// With forget false the next sample opens a new stroke; with forget true only the stored previous
// position goes. Both stop stamping at once.
void ScratchCardInput::StopFinger(int finger, bool forget) {
    const auto i = static_cast<size_t>(finger);
    isScratching[i] = false;
    if (forget) previousScratchPosition[i].reset();
    else isStartPosition[i] = true;
}

bool ScratchCardInput::TryUpdate() {
    const auto sample = [this](int finger, engine::Vector2 point) {
        // While the flag is up the finger's own point is ignored, and the blocking check is left
        // out as well.
        if (G::ButterController_IsScratching)
            SetInputData2(finger, engine::Vector2(G::ButterController_butterPosition), 1.0f);
        else
            SetInputData(finger, point, 1.0f);
    };
    const int touches = engine::Input::touchCount();
    if (touches > 0) {
        for (int t = 0; t < touches; ++t) {
            const engine::Touch touch = engine::Input::GetTouch(t);
            // Ids index the slot arrays, so those outside 0..9 are dropped. Slot 10, the reserve,
            // is therefore not reached by touches.
            if (touch.fingerId < 0 || touch.fingerId >= MaxTouchCount) continue;
            switch (touch.phase) {
                // Nothing is stamped in the frame a touch begins: ScratchFinger returns until a
                // Moved or Stationary sample has started the stroke.
                case engine::TouchPhase::Began: StopFinger(touch.fingerId, false); break;
                case engine::TouchPhase::Moved:
                case engine::TouchPhase::Stationary: sample(touch.fingerId, touch.position); break;
                case engine::TouchPhase::Ended:
                case engine::TouchPhase::Canceled: StopFinger(touch.fingerId, true); break;
            }
            // Only this touch's finger: stamping every finger again after each touch would stamp
            // n fingers n times a frame (n x n segments, and a half-opacity brush twice as dark
            // under two fingers as under one).
            ScratchFinger(touch.fingerId);
        }
    } else {
        if (engine::Input::GetMouseButtonDown(0)) StopFinger(0, false);
        if (engine::Input::GetMouseButton(0)) sample(0, engine::Vector2(engine::Input::mousePosition()));
        if (engine::Input::GetMouseButtonUp(0)) StopFinger(0, true);
        Scratch();
    }
    return IsScratching();
}

void ScratchCardInput::SetInputData(int finger, engine::Vector2 screenPoint, float pressure) {
    if (finger < 0 || finger >= SlotCount) return;
    // Only the start of a stroke is tested, so one begun on free ground may run on beneath an
    // interface element. A blocked finger stays not scratching and is tested again at its next
    // sample, so its stroke can begin once it has left the element.
    if (!isScratching[static_cast<size_t>(finger)] && CheckCanvasRaycasts && raycastController &&
        raycastController->IsBlocked(screenPoint))
        return;
    Sample(finger, screenPoint, pressure);
}

void ScratchCardInput::SetInputData2(int finger, engine::Vector2 screenPoint, float pressure) {
    if (finger < 0 || finger >= SlotCount) return;
    Sample(finger, screenPoint, pressure);
}

void ScratchCardInput::Sample(int finger, engine::Vector2 screenPoint, float pressure) {
    const auto i = static_cast<size_t>(finger);
    if (OnScratch) scratchPosition = OnScratch(screenPoint);
    previousScratchPosition[i] = scratchPosition;
    const ScratchCardInputData data{scratchPosition, pressure, engine::Time::time()};
    // Samples P1, P2, P3 give a hole at P1, then the segments P1 to P2 and P2 to P3. Each segment
    // starts where the last one ended, which leaves no gaps in a fast stroke.
    if (isStartPosition[i]) {
        startInputData[i] = data;
        endInputData[i] = data;
        isStartPosition[i] = false;
    } else {
        startInputData[i] = endInputData[i];
        endInputData[i] = data;
    }
    if (!isScratching[i]) {
        endInputData[i] = startInputData[i];
        isScratching[i] = true;
    }
}

void ScratchCardInput::Scratch() {
    for (int i = 0; i < SlotCount; ++i) ScratchFinger(i);
}

void ScratchCardInput::ScratchFinger(int finger) {
    if (finger < 0 || finger >= SlotCount) return;
    const auto i = static_cast<size_t>(finger);
    if (!isScratching[i]) return;
    const ScratchCardInputData& a = startInputData[i];
    const ScratchCardInputData& b = endInputData[i];
    const engine::Vector2 d = b.Position - a.Position;
    // The squared length is compared, so the limit is 0.00001 picture pixels. A resting finger
    // falls under it and stamps a hole again each frame.
    if (d.x * d.x + d.y * d.y < 1e-10f) {
        if (OnScratchHole) OnScratchHole(b.Position, b.Pressure);
        // Asked after OnScratchHole, since that callback does the stamping that may raise the
        // flag.
        if (OnScratchHoleExtended && isScratched && isScratched()) OnScratchHoleExtended(b);
    } else {
        if (OnScratchLine) OnScratchLine(a.Position, a.Pressure, b.Position, b.Pressure);
        if (OnScratchLineExtended && isScratched && isScratched()) OnScratchLineExtended(a, b);
    }
}

// Start and end data may keep their old values: with isStartPosition raised, the next sample
// overwrites both.
void ScratchCardInput::ResetData() {
    isScratching.fill(false);
    isStartPosition.fill(true);
    for (auto& p : previousScratchPosition) p.reset();
}

}  // namespace Velmora::Trickset::DiscoveringItem
