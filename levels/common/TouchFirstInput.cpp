/*
 * Turns one frame of touch or mouse input into calls on a level's drag callbacks and keeps no
 * state of its own: the level holds the finger id and answers whether a drag is on.
 */
#include "levels/common/TouchFirstInput.h"

#include "engine/input/Input.h"
#include "engine/input/Touch.h"
#include "framework/events/EventsManager.h"

namespace Velmora::Trickset::Common {

// The id comes by reference so that a `begin` which stores its finger is seen by the later touches
// of the same frame.
void ReadTouchFirst(const int& activeFingerId, const FingerSteps& steps) {
    const auto holding = [&steps] { return steps.holding && steps.holding(); };
    const int touches = engine::Input::touchCount();
    if (touches > 0) {
        for (int i = 0; i < touches; ++i) {
            const engine::Touch touch = engine::Input::GetTouch(i);
            switch (touch.phase) {
                case engine::TouchPhase::Began:
                    if (!EventsManager::IsPointerOverUI() && steps.begin) steps.begin(touch.position, touch.fingerId);
                    break;
                case engine::TouchPhase::Moved:
                case engine::TouchPhase::Stationary:
                    if (holding() && touch.fingerId == activeFingerId && steps.update) steps.update(touch.position);
                    break;
                case engine::TouchPhase::Ended:
                case engine::TouchPhase::Canceled:
                    if (holding() && touch.fingerId == activeFingerId && steps.end) steps.end();
                    break;
            }
        }
        // With a touch present the mouse is not read at all, so one gesture cannot run through
        // both branches.
        return;
    }
    const engine::Vector2 mouse(engine::Input::mousePosition());
    if (engine::Input::GetMouseButtonDown(0) && !EventsManager::IsPointerOverUI() && steps.begin)
        steps.begin(mouse, kMouseFinger);
    // The mouse tests run one after another, so a press can begin and update a drag within the
    // same frame.
    if (engine::Input::GetMouseButton(0) && holding() && activeFingerId == kMouseFinger && steps.update)
        steps.update(mouse);
    if (engine::Input::GetMouseButtonUp(0) && activeFingerId == kMouseFinger && steps.end) steps.end();
}

}  // namespace Velmora::Trickset::Common
