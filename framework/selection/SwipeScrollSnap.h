#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {
class PageScroller;
template <typename T> class Schema;
}  // namespace engine

/// Swipe paging of the selection scroller read straight from the primary pointer: a release
/// more than `swipeThreshold` pixels right of its press goes one page back; one as far left goes
/// one page on only when `pageCounter` equals the stored "pageCount".
class SwipeScrollSnap : public engine::Behaviour {
public:
    /// Where the last press and release were (screen pixels).
    engine::Vector2 startMousePosition{0.0f};
    engine::Vector2 endMousePosition{0.0f};
    /// Horizontal distance a swipe must exceed (pixels).
    float swipeThreshold = 50.0f;
    /// The page scroller it moves.
    engine::Ref<engine::PageScroller> scrollRect;
    /// Scene value compared with the stored "pageCount" for left swipes.
    int pageCounter = 0;

    static void Describe(engine::Schema<SwipeScrollSnap>& s);

protected:
    void Update() override;
};
