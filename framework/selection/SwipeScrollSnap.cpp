/*
 * Turns a press and its release into one page step on the scroller. State is carried between
 * frames in startMousePosition, and the decision is made in the frame of the release, from
 * horizontal travel alone.
 */
#include "framework/selection/SwipeScrollSnap.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/data/Schema.h"
#include "engine/input/Input.h"
#include "engine/ui/PageScroller.h"
#include "framework/state/PlayerPrefsManager.h"

void SwipeScrollSnap::Update() {
    const engine::PointerState pointer = engine::Input::PrimaryPointer();
    // Taken before the release test, so a press and release in the same frame give a distance of 0
    // and no swipe.
    if (pointer.down) startMousePosition = pointer.position;
    if (!pointer.up) return;
    endMousePosition = pointer.position;
    const float dx = endMousePosition.x - startMousePosition.x;
    // With the default threshold of 50, a press at x = 300 released at 340 is ignored, while one
    // released at 360 gives dx = 60 and goes back a page.
    if (std::fabs(dx) <= swipeThreshold) return;
    engine::PageScroller* scroller = scrollRect.get();
    if (dx > 0.0f) {
        if (scroller) scroller->GoToPreviousPage();
        engine::Log::Info("Swipe Right");
    } else {
        engine::Log::Info("Swipe Left");
        if (scroller && pageCounter == Velmora::Trickset::PlayerPrefsManager::pageCount()) scroller->GoToNextPage();
    }
}

void SwipeScrollSnap::Describe(engine::Schema<SwipeScrollSnap>& s) {
    s.Base<engine::Behaviour>();
    s.Field("startMousePosition", &SwipeScrollSnap::startMousePosition);
    s.Field("endMousePosition", &SwipeScrollSnap::endMousePosition);
    s.Field("swipeThreshold", &SwipeScrollSnap::swipeThreshold);
    s.Field("scrollRect", &SwipeScrollSnap::scrollRect);
    s.Field("pageCounter", &SwipeScrollSnap::pageCounter);
}
