/*
 * Turns pointer travel into single steps of the cap. Update stores where a press begins, compares
 * the held pointer with that point on later frames, and calls MoveUp or MoveDown once the travel
 * is long and flat enough. The step clears isDragging, so the rest of that press is ignored until
 * a new press sets it again.
 */
#include "levels/rotate/BottleOpener/BottleOpeningManager.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/data/Schema.h"
#include "engine/input/Input.h"
#include "levels/common/InputGate.h"
#include "levels/rotate/BottleOpener/Cap.h"

namespace Velmora::Trickset::BottleOpener {

namespace {
constexpr float kSwipePixels = 50.0f;  // sideways travel that makes a step
constexpr float kSlantPixels = 100.0f;  // upward or downward travel at which it does not
}  // namespace

void BottleOpeningManager::Start() {
    if (!cap) engine::LogError("{}: BottleOpeningManager has no cap; swipes turn nothing", gameObject()->name);
}

void BottleOpeningManager::Update() {
    if (!cap || Common::InputHeldOrOverUI()) return;
    const engine::PointerState pointer = engine::Input::PrimaryPointer();
    if (pointer.down) {
        isDragging = true;
        startTouchPos = pointer.position;
    } else if (pointer.held && isDragging) {
        const float dx = pointer.position.x - startTouchPos.x;
        const float dy = pointer.position.y - startTouchPos.y;
        // Both limits are measured from the press, not from frame to frame. 60 across and 30 up
        // makes a step; 60 across and 120 up does not, but the drag stays live and can still step
        // if the pointer comes back level.
        if (std::fabs(dx) > kSwipePixels && std::fabs(dy) < kSlantPixels) {
            if (dx > 0.0f) cap->MoveUp();
            else cap->MoveDown();
            isDragging = false;
        }
    } else if (pointer.up) {
        isDragging = false;
    }
}

void BottleOpeningManager::Describe(engine::Schema<BottleOpeningManager>& s) {
    s.Base<engine::Behaviour>();
    s.Field("startTouchPos", &BottleOpeningManager::startTouchPos);
    s.Field("isDragging", &BottleOpeningManager::isDragging);
    s.Field("cap", &BottleOpeningManager::cap);
}

}  // namespace Velmora::Trickset::BottleOpener
