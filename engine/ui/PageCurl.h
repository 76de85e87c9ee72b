#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/data/SceneEvent.h"
#include "engine/ui/EventInterfaces.h"

namespace engine {

class RectTransform;
class UiClipMask;
template <typename T> class Schema;

/// A book of papers over the widget's rectangle, turned by dragging a corner. The dragged corner
/// follows the pointer; the paper folds along the perpendicular bisector of the corner's rest and
/// dragged points: the front keeps the side away from the corner, the back is the folded flap,
/// mirrored across the fold. Released at or past `turnThreshold` the paper finishes turning by
/// itself (else it falls back flat), `currentPaper` moves past it and `onPageTurned` is raised.
/// Each paper's front and back are objects laid over the widget's rectangle; the widget clips
/// them with a UiClipMask each (added when missing).
class PageCurl : public Behaviour, public IBeginDragHandler, public IDragHandler, public IEndDragHandler {
public:
    /// The corner of the paper the pointer pulls.
    enum class Corner { BottomLeft, BottomRight, TopRight, TopLeft };

    /// Each paper's front (shown flat) and back (the curled flap), in turning order; the two
    /// lists pair up by index.
    std::vector<Ref<GameObject>> fronts;
    std::vector<Ref<GameObject>> backs;
    Corner corner = Corner::BottomRight;
    /// The player may turn pages.
    bool interactable = true;
    /// Progress (0..1) at or past which a released paper finishes its turn.
    float turnThreshold = 0.5f;
    /// How fast a released corner travels to its end, canvas units per second.
    float settleSpeed = 4000.0f;
    /// Raised once per finished turn.
    SceneEvent onPageTurned;

    /// The paper being turned next; equals the paper count once every paper is turned.
    int currentPaper() const { return current_; }
    /// How far the fold has crossed the current paper along the pull, 0 (flat) to 1 (the whole
    /// paper folded over).
    float progress() const { return progress_; }
    /// True while the pointer holds the corner or a released paper is still moving.
    bool turning() const { return dragging_ || settling_; }
    void SetInteractable(bool on) { interactable = on; }

    /// Puts the dragged corner of the current paper at a point of the widget's local space
    /// (canvas units) and folds the paper there.
    void PullTo(Vector2 localPoint);
    /// Lets go of the corner: the paper turns or falls back (see turnThreshold).
    void Release();

    /// The fold's progress for a paper `rect` pulled by `corner` from its rest point to `pulled`
    /// (local units); 0 when the pull leads away from the paper.
    static float ProgressOf(Rect rect, Vector2 cornerPoint, Vector2 pulled);

    void OnBeginDrag(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnEndDrag(PointerEventData& eventData) override;

    /// Data fields: the fields above (onPageTurned included); scene-callable SetInteractable.
    static void Describe(Schema<PageCurl>& s);

protected:
    void Start() override;
    void Update() override;

private:
    bool PointerLocal(const PointerEventData& e, Vector2& local) const;
    Vector2 CornerPoint() const;
    void Fold();
    void Finish();
    UiClipMask* MaskOf(const Ref<GameObject>& go) const;

    int current_ = 0;
    float progress_ = 0.0f;
    Vector2 pull_{0.0f};      // where the dragged corner is (local units)
    Vector2 grab_{0.0f};      // corner minus the press point
    Vector2 direction_{0.0f}; // unit pull direction kept while settling
    Vector2 backRest_{0.0f};  // the current back's local position laid flat
    bool dragging_ = false;
    bool settling_ = false;
    bool settleForward_ = false;
    bool checked_ = false;
};

}  // namespace engine
