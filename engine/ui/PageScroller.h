#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenHandle.h"
#include "engine/ui/EventInterfaces.h"
#include "engine/ui/ValueEvent.h"

namespace engine {

class RectTransform;
class Toggle;

/// A snapping page scroller: the children of `content` are its pages, shown one at a time in
/// `viewport` (this object's rectangle when unset). Dragging moves the content; on release it
/// snaps to the nearest page, or one page on in the drag direction after a drag of at least
/// `swipeThreshold` or a flick of at least `flickSpeed`. Moves to a page run through a tween (or
/// at once) and end with onPageCentered(page). The toggles below `pagination` are the pages'
/// indicators, toggle i for page i: the one of the page nearest the centre is switched on (without
/// notifying), and switching one on by hand goes to its page.
///
/// Fixed movement lays the pages out side by side along `movementAxis`, each the viewport's size,
/// `pageSpacing` apart, with the content anchored to the viewport's left (or bottom) edge; Free
/// movement keeps the pages where they are and drags on both axes (content anchored bottom-left).
class PageScroller : public Behaviour, public IBeginDragHandler, public IDragHandler, public IEndDragHandler {
public:
    enum class MovementType { Fixed, Free };
    enum class MovementAxis { Horizontal, Vertical };

    /// Parent of the pages; a child of the viewport.
    Ref<RectTransform> content;
    /// The area pages show in (this object's rectangle when unset).
    Ref<RectTransform> viewport;
    /// Fixed: laid out along one axis; Free: pages placed by hand, dragged on both axes.
    MovementType movementType = MovementType::Fixed;
    MovementAxis movementAxis = MovementAxis::Horizontal;
    /// Gap between pages in Fixed movement (canvas units).
    float pageSpacing = 0.0f;
    /// The page shown when the scroller starts.
    int startingPage = 0;
    /// Parent of the pagination toggles (optional).
    Ref<RectTransform> pagination;
    /// Dragging pages by hand.
    bool swipeGestures = true;
    /// A drag at least this long (canvas units) moves one page even if it did not pass half a page.
    float swipeThreshold = 100.0f;
    /// A release at least this fast (canvas units per second over the whole drag) moves one page;
    /// 0 switches flicks off.
    float flickSpeed = 2000.0f;
    /// Seconds and ease of an animated move to a page.
    float snapDuration = 0.35f;
    Ease snapEase = Ease::OutCubic;
    bool useUnscaledTime = true;
    /// Raised with the page index when a move to a page ends.
    ValueEvent<int> onPageCentered;

    // ---- pages ----
    /// The content's children with a rect transform, in sibling order.
    int pageCount() const;
    RectTransform* GetPage(int index) const;
    std::vector<RectTransform*> pages() const;
    /// Copies `pageTemplate` into the content at `index` (clamped to 0..pageCount) and lays the
    /// pages out again; returns the new page, or null (logged) without a template or content.
    GameObject* AddPage(const GameObject* pageTemplate, int index);
    GameObject* AddPageToBack(const GameObject* pageTemplate) { return AddPage(pageTemplate, pageCount()); }
    /// Fixed movement: sizes and places every page (also done each frame).
    void LayoutPages();

    // ---- moving ----
    /// Moves to a page (clamped); animated through a tween, or at once.
    void GoToPage(int index, bool animated = true);
    /// One page after / before the page nearest the centre (staying put at the ends).
    void GoToNextPage();
    void GoToPreviousPage();
    /// The page nearest the viewport's centre now.
    int centeredPage() const;
    /// The page of the last move asked for.
    int targetPage() const { return target_; }
    /// A drag or an animated move is under way.
    bool isMoving() const;
    /// The content position that centres a page: with the viewport's width w and height h,
    /// (x - page x, y - page y) where x = w/2 for horizontal or free movement (else 0) and
    /// y = h/2 for vertical or free movement (else 0), page positions being anchored positions.
    Vector2 GetPageContentPosition(int index) const;
    /// The content's anchored position.
    Vector2 contentPosition() const;
    /// Puts the content at a position at once, stopping any move.
    void SetContentPosition(Vector2 position);

    // ---- rectangles and indicators ----
    /// The content and viewport rectangles.
    RectTransform* contentRect() const { return content.get(); }
    RectTransform* viewportRect() const;
    /// The toggles directly below `pagination`, in sibling order.
    std::vector<Toggle*> paginationToggles() const;

    void OnBeginDrag(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnEndDrag(PointerEventData& eventData) override;

    /// Data fields: every field above; scene-callable GoToNextPage and GoToPreviousPage.
    static void Describe(Schema<PageScroller>& s);

protected:
    void Start() override;
    void LateUpdate() override;
    void OnDisable() override;

private:
    void StopMove();
    void Centered(int index);
    void FollowToggles(int page);
    void WireToggles();
    int AxisIndex() const { return movementAxis == MovementAxis::Horizontal ? 0 : 1; }

    int target_ = 0;
    int followed_ = -1;
    TweenHandle move_;
    bool dragging_ = false;
    Vector2 pointerStart_{0.0f};
    Vector2 contentStart_{0.0f};
    int dragStartPage_ = 0;
    float dragStartTime_ = 0.0f;
    std::vector<Ref<Toggle>> wired_;
};

}  // namespace engine
