/*
 * Scrolls by moving the content's anchored position so that a chosen page sits in the middle of
 * the viewport. Every snap goes through GoToPage, which clamps the index, records target_ and
 * either places the content at once or starts the tween held in move_; both ways end in Centered.
 * Drags write the position directly and pick a page on release. LateUpdate repeats the layout and
 * the toggle wiring and keeps the indicator on the nearest page. Anything that takes over the
 * content must stop the running tween first, or the two would fight over the position.
 */
#include "engine/ui/PageScroller.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/data/EnumNames.h"
#include "engine/data/Schema.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Toggle.h"

namespace engine {

RectTransform* PageScroller::viewportRect() const {
    if (RectTransform* v = viewport.get()) return v;
    return GetComponent<RectTransform>();
}

// Built afresh on every call from the current children, so indices follow sibling order and
// children without a RectTransform take no index.
std::vector<RectTransform*> PageScroller::pages() const {
    std::vector<RectTransform*> out;
    if (RectTransform* c = content.get())
        for (Transform* t : c->transform()->children())
            if (auto* rt = t->gameObject()->GetComponent<RectTransform>()) out.push_back(rt);
    return out;
}

int PageScroller::pageCount() const { return static_cast<int>(pages().size()); }

RectTransform* PageScroller::GetPage(int index) const {
    const auto all = pages();
    return index >= 0 && index < static_cast<int>(all.size()) ? all[static_cast<size_t>(index)] : nullptr;
}

std::vector<Toggle*> PageScroller::paginationToggles() const {
    std::vector<Toggle*> out;
    if (RectTransform* p = pagination.get())
        for (Transform* t : p->transform()->children())
            if (auto* toggle = t->gameObject()->GetComponent<Toggle>()) out.push_back(toggle);
    return out;
}

GameObject* PageScroller::AddPage(const GameObject* pageTemplate, int index) {
    RectTransform* c = content.get();
    if (!pageTemplate || !c) {
        LogError("PageScroller '{}': cannot add a page without {}", gameObject()->name,
                 pageTemplate ? "content" : "a page template");
        return nullptr;
    }
    // The count is taken before the copy joins the content, so an index equal to it appends: with
    // 3 pages, 9 becomes 3.
    index = std::clamp(index, 0, pageCount());
    GameObject* page = Instantiate(pageTemplate, c->transform(), false);
    if (!page) return nullptr;
    page->transform()->SetSiblingIndex(index);
    // Placing the pages now lets a caller go to the new page without waiting for LateUpdate.
    LayoutPages();
    return page;
}

// Runs every frame, so each value is compared before it is set and an unchanged layout writes
// nothing. Free movement returns early and keeps the pages where they were placed.
void PageScroller::LayoutPages() {
    RectTransform* c = content.get();
    RectTransform* v = viewportRect();
    if (movementType != MovementType::Fixed || !c || !v) return;
    const Rect view = v->rect();
    const int axis = AxisIndex();
    const Vector2 size{view.width, view.height};
    // Both anchors sit on this one point, so sizeDelta is the full size and positions count from
    // the content's left (or bottom) edge.
    const Vector2 edge = axis == 0 ? Vector2(0.0f, 0.5f) : Vector2(0.5f, 0.0f);
    const auto all = pages();
    for (size_t i = 0; i < all.size(); ++i) {
        RectTransform* p = all[i];
        if (p->anchorMin() != edge || p->anchorMax() != edge) p->SetAnchors(edge, edge);
        if (p->pivot() != Vector2(0.5f)) p->SetPivot(Vector2(0.5f));
        if (p->sizeDelta() != size) p->SetSizeDelta(size);
        Vector2 pos{0.0f};
        // Centre of page i along the axis: with a view 800 wide and spacing 20, pages stand at
        // 400, 1220 and 2040.
        pos[axis] = static_cast<float>(i) * (size[axis] + pageSpacing) + size[axis] * 0.5f;
        if (p->anchoredPosition() != pos) p->SetAnchoredPosition(pos);
    }
    const float n = static_cast<float>(all.size());
    Vector2 contentSize = size;
    // Gaps lie only between pages: three pages of 800 with spacing 20 give 2440. The inner max
    // keeps an empty scroller from counting -1 gaps.
    contentSize[axis] = std::max(0.0f, n * size[axis] + std::max(0.0f, n - 1.0f) * pageSpacing);
    if (c->anchorMin() != edge || c->anchorMax() != edge) c->SetAnchors(edge, edge);
    if (c->pivot() != edge) c->SetPivot(edge);
    if (c->sizeDelta() != contentSize) c->SetSizeDelta(contentSize);
}

// With an 800 wide viewport and page 1 at x = 1220, the content has to stand at 400 - 1220 = -820.
// A missing page or viewport yields the current position, meaning no movement.
Vector2 PageScroller::GetPageContentPosition(int index) const {
    RectTransform* page = GetPage(index);
    RectTransform* v = viewportRect();
    if (!page || !v) return contentPosition();
    const Rect view = v->rect();
    const bool free = movementType == MovementType::Free;
    const float x = free || movementAxis == MovementAxis::Horizontal ? view.width * 0.5f : 0.0f;
    const float y = free || movementAxis == MovementAxis::Vertical ? view.height * 0.5f : 0.0f;
    const Vector2 p = page->anchoredPosition();
    return {x - p.x, y - p.y};
}

Vector2 PageScroller::contentPosition() const {
    RectTransform* c = content.get();
    return c ? c->anchoredPosition() : Vector2(0.0f);
}

// Compares each page's centring position with where the content is now. The strict comparison
// gives a tie to the lower index, and without pages the result is 0, so callers check pageCount
// themselves.
int PageScroller::centeredPage() const {
    const int n = pageCount();
    const Vector2 now = contentPosition();
    int best = 0;
    float bestDistance = std::numeric_limits<float>::max();
    for (int i = 0; i < n; ++i) {
        const Vector2 d = GetPageContentPosition(i) - now;
        // The squared length is enough for Free movement, as only the order of distances matters.
        const float distance = movementType == MovementType::Free ? glm::dot(d, d) : std::fabs(d[AxisIndex()]);
        if (distance < bestDistance) {
            bestDistance = distance;
            best = i;
        }
    }
    return best;
}

bool PageScroller::isMoving() const { return dragging_ || move_.IsActive(); }

void PageScroller::StopMove() {
    move_.Kill();
    move_ = TweenHandle();
}

// Raises no onPageCentered and leaves target_ as it was; the indicator catches up in LateUpdate.
void PageScroller::SetContentPosition(Vector2 position) {
    StopMove();
    if (RectTransform* c = content.get()) c->SetAnchoredPosition(position);
}

void PageScroller::GoToPage(int index, bool animated) {
    RectTransform* c = content.get();
    const int n = pageCount();
    if (!c || n == 0) return;
    index = std::clamp(index, 0, n - 1);
    // Set before the move starts, so the toggle listener can tell a request for this same page and
    // ignore it.
    target_ = index;
    StopMove();
    const Vector2 to = GetPageContentPosition(index);
    if (!animated || snapDuration <= 0.0f) {
        c->SetAnchoredPosition(to);
        Centered(index);
        return;
    }
    // The tween's callbacks hold Refs and test them, because the content or the scroller may be
    // destroyed while the tween is still running.
    Ref<RectTransform> rc(c);
    Ref<PageScroller> self(this);
    move_ = tweens::To<Vector2>([rc] { return rc ? rc->anchoredPosition() : Vector2(0.0f); },
                                [rc](Vector2 p) {
                                    if (rc) rc->SetAnchoredPosition(p);
                                },
                                to, snapDuration)
                .SetEase(snapEase)
                .SetUnscaled(useUnscaledTime)
                .SetTarget(this)
                .OnComplete([self, index] {
                    if (self) self->Centered(index);
                });
}

// Counts from the page nearest the centre, not from target_. On the last of 3 pages it asks for 3,
// which GoToPage clamps back to 2.
void PageScroller::GoToNextPage() { GoToPage(centeredPage() + 1); }

void PageScroller::GoToPreviousPage() { GoToPage(centeredPage() - 1); }

// The indicator is switched before the event goes out, so listeners find it already on the new
// page.
void PageScroller::Centered(int index) {
    FollowToggles(index);
    onPageCentered.Invoke(index);
}

void PageScroller::FollowToggles(int page) {
    // Remembered even when the page has no toggle, so LateUpdate does not try again each frame.
    followed_ = page;
    const auto toggles = paginationToggles();
    // Switching on without notifying keeps the listener from WireToggles from taking this for a
    // choice by hand and starting a move.
    if (page >= 0 && page < static_cast<int>(toggles.size())) toggles[static_cast<size_t>(page)]->SetIsOnWithoutNotify(true);
}

// Called each frame to pick up toggles added later; wired_ makes sure each one gets a single
// listener.
void PageScroller::WireToggles() {
    std::erase_if(wired_, [](const Ref<Toggle>& t) { return !t; });
    for (Toggle* t : paginationToggles()) {
        if (std::any_of(wired_.begin(), wired_.end(), [t](const Ref<Toggle>& w) { return w.get() == t; })) continue;
        wired_.emplace_back(t);
        Ref<PageScroller> self(this);
        Ref<Toggle> toggle(t);
        t->onValueChanged.AddListener([self, toggle](bool on) {
            if (!on || !self || !toggle) return;
            // The index is looked up when the toggle is switched, since toggles may have been
            // added, removed or reordered after wiring. One that has left the pagination is
            // ignored.
            const auto all = self->paginationToggles();
            const auto it = std::find(all.begin(), all.end(), toggle.get());
            if (it == all.end()) return;
            const int index = static_cast<int>(it - all.begin());
            if (index != self->target_) self->GoToPage(index);
        });
    }
}

void PageScroller::OnBeginDrag(PointerEventData& e) {
    RectTransform* v = viewportRect();
    if (!swipeGestures || !isActiveAndEnabled() || !content || !v) return;
    // Measured in the viewport's space because the content itself moves during the drag and would
    // shift the reference.
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(*v, e.pressPosition, e.pressEventCamera(),
                                                                  pointerStart_))
        return;
    StopMove();
    dragging_ = true;
    // Read after StopMove, so a drag that catches a running snap continues from where the content
    // stopped.
    contentStart_ = contentPosition();
    dragStartPage_ = centeredPage();
    // This is the press time, so flick speed also counts the time spent before the drag threshold
    // was passed.
    dragStartTime_ = e.clickTime;
}

void PageScroller::OnDrag(PointerEventData& e) {
    RectTransform* v = viewportRect();
    RectTransform* c = content.get();
    if (!dragging_ || !c || !v) return;
    Vector2 local;
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(*v, e.position, e.pressEventCamera(), local)) return;
    Vector2 delta = local - pointerStart_;
    if (movementType == MovementType::Fixed) delta[1 - AxisIndex()] = 0.0f;
    // Offsets from the start position instead of adding per-frame steps, so a skipped event loses
    // no distance.
    c->SetAnchoredPosition(contentStart_ + delta);
}

void PageScroller::OnEndDrag(PointerEventData&) {
    if (!dragging_) return;
    dragging_ = false;
    int page = centeredPage();
    // A drag that already brought another page nearest snaps there; swipe and flick matter only
    // while the starting page is still nearest.
    if (movementType == MovementType::Fixed && page == dragStartPage_) {
        const float moved = (contentPosition() - contentStart_)[AxisIndex()];
        const float distance = std::fabs(moved);
        // The floor prevents a division by zero when press and release share a timestamp.
        const float seconds = std::max(Time::unscaledTime() - dragStartTime_, 1e-4f);
        // Moving 60 units in 0.02 s is 3000 units per second, a flick at the default 2000 although
        // 60 is below the swipe threshold of 100.
        const bool flick = flickSpeed > 0.0f && distance > 0.0f && distance / seconds >= flickSpeed;
        // Content moved towards negative x (or y) shows the following page.
        if (distance > 0.0f && (distance >= swipeThreshold || flick)) page = dragStartPage_ + (moved < 0 ? 1 : -1);
    }
    // Stepping past either end is clamped, so the content springs back to the first or last page.
    GoToPage(page);
}

void PageScroller::Start() {
    // The layout comes first because the starting position is computed from the pages' anchored
    // positions.
    LayoutPages();
    WireToggles();
    if (pageCount() > 0) GoToPage(startingPage, false);
}

void PageScroller::LateUpdate() {
    LayoutPages();
    WireToggles();
    const int c = centeredPage();
    // Also runs during drags and tweens, so the indicator changes as soon as another page becomes
    // nearest.
    if (c != followed_ && pageCount() > 0) FollowToggles(c);
}

void PageScroller::OnDisable() {
    StopMove();
    // Any drag events that still arrive are then ignored, and the content stays where it was.
    dragging_ = false;
}

void PageScroller::Describe(Schema<PageScroller>& s) {
    RegisterEnum<MovementType>({{"Fixed", MovementType::Fixed}, {"Free", MovementType::Free}});
    RegisterEnum<MovementAxis>({{"Horizontal", MovementAxis::Horizontal}, {"Vertical", MovementAxis::Vertical}});
    s.Base<Behaviour>();
    s.Field("content", &PageScroller::content);
    s.Field("viewport", &PageScroller::viewport);
    s.Field("movementType", &PageScroller::movementType);
    s.Field("movementAxis", &PageScroller::movementAxis);
    s.Field("pageSpacing", &PageScroller::pageSpacing);
    s.Field("startingPage", &PageScroller::startingPage);
    s.Field("pagination", &PageScroller::pagination);
    s.Field("swipeGestures", &PageScroller::swipeGestures);
    s.Field("swipeThreshold", &PageScroller::swipeThreshold);
    s.Field("flickSpeed", &PageScroller::flickSpeed);
    s.Field("snapDuration", &PageScroller::snapDuration);
    s.Field("snapEase", &PageScroller::snapEase);
    s.Field("useUnscaledTime", &PageScroller::useUnscaledTime);
    s.Field("onPageCentered", &PageScroller::onPageCentered);
    s.Method("GoToNextPage", &PageScroller::GoToNextPage);
    s.Method("GoToPreviousPage", &PageScroller::GoToPreviousPage);
}

}  // namespace engine
