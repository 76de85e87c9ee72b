#pragma once
// The self-drag item's shared core: an item on its own 2D collider takes the pointer callbacks
// (a press on the collider nearest the camera, a drag call every held frame, the release to the
// pressed item wherever it is let go), follows the pointer at its own depth, and on release snaps
// onto its target when strictly closer than the copy's radius, else goes home.
//
// How a level copy uses it (levels/selfdrag/MoffinEating is the plainest whole example)
// ------------------------------------------------------------------------------------
// 1. The item, in the level's namespace under its own name, over SelfDragItem, with the copy's
//    row of the template table as its constructor:
//      Broccoli() : SelfDragItem({.pressOrder = 15, .pickClip = "Click", .radius = 2, ...}) {}
// 2. Its `Describe` is its field list in its order and spelling over the names the kit offers
//    (`Fields`, below: `isPlaced`, `_mainCamera`, `_initialPosition`, `_offset`, ...); a copy adds
//    its own members (its manager, its target) to the table.
// 3. Override what differs: TargetPosition (where the item belongs), Snapped (the end of the snap:
//    count, check completion), and where needed PressAllowed/ReleaseAllowed, Pressed (mouth open,
//    arms shown), Released (a copy's own drop decision), MissStarted/Returned, Dragged.
//
// The row (SelfDragOptions): press and release gates, the raised sorting order, the pick clip and
// scale, how it follows, its camera, the distance test, the snap and the miss.
//
// House rules every copy gets from the core:
// - a press, a drag and a release do nothing while the no-network notice is up; a release under
//   the notice ends the drag as a miss, so nothing follows the pointer after it;
// - a press during the move home kills that move (the item is then held where it was);
// - every tween the item starts is its own and dies with it.
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/data/FieldList.h"
#include "engine/input/ColliderPointer.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenHandle.h"
#include "levels/selfdrag/templates/selfdrag/SelfDragKit.h"

namespace Velmora::Trickset {

/// When the item follows the pointer.
enum class SelfDragFollow { EachFrame, DragCallback };
/// Which camera converts the pointer.
enum class SelfDragCamera {
    /// The scene's main camera, taken at creation.
    MainAtCreation,
    /// The scene's main camera, looked up at every conversion.
    MainEachConversion,
    /// The `camera` member, which the copy sets (its manager's level camera).
    Given,
};
/// What a release away from the target does.
enum class SelfDragMiss { Return, Stay };

/// A copy's row of the template table; a field left out keeps the default here.
struct SelfDragOptions {
    /// The press needs `clickable`; it is refused while input is disabled.
    bool pressNeedsClickable = true;
    bool pressNeedsInput = false;
    /// The release needs `clickable`; it is refused while input is disabled.
    bool releaseNeedsClickable = true;
    bool releaseNeedsInput = false;
    /// The follow stops while input is disabled.
    bool followNeedsInput = false;
    /// Sorting order while held: `pressOrder`, or the start order + `pressOrder` when relative;
    /// `raiseOrder` false leaves it alone.
    bool raiseOrder = true;
    int pressOrder = 15;
    bool orderRelative = false;
    /// Clip played on press (none when null).
    SelfDrag::Channel pickChannel = SelfDrag::Channel::gameplaySounds;
    const char* pickClip = nullptr;
    /// Uniform scale tweened to on press (0: none), Linear, in `pickScaleSeconds`.
    float pickScale = 0.0f;
    float pickScaleSeconds = 0.25f;
    SelfDragFollow follow = SelfDragFollow::EachFrame;
    SelfDragCamera camera = SelfDragCamera::MainAtCreation;
    /// The distance test: x and y only when planar; a snap needs a distance strictly below.
    bool planar = false;
    float radius = 1.0f;
    /// The snap move (world units to the target).
    float snapSeconds = 0.3f;
    engine::Ease snapEase = engine::Ease::InOutQuad;
    /// Clip of the snap (none when null), as the move starts or when it ends.
    SelfDrag::Channel snapChannel = SelfDrag::Channel::gameplaySounds2;
    const char* snapClip = nullptr;
    bool snapClipAtEnd = false;
    /// The miss: the move home (seconds, ease), with the start order restored before it or at its end.
    SelfDragMiss miss = SelfDragMiss::Return;
    float returnSeconds = 0.3f;
    engine::Ease returnEase = engine::Ease::OutBounce;
    bool restoreOrderFirst = true;
};

/// The self-drag item's shared behaviour; each level derives its own named copy (see above).
class SelfDragItem : public engine::Behaviour, public engine::IPointerCallbacks {
public:
    explicit SelfDragItem(SelfDragOptions options = {}) : options_(options) {}

    /// Set when the snap move has finished.
    bool placed = false;
    /// The camera that converts the pointer (SelfDragCamera::Given: the copy sets it).
    engine::Ref<engine::Camera> camera;
    /// World position at creation: where a miss goes back to.
    engine::Vector3 startPosition{0.0f};
    /// Item position minus the pointer's world position at the press.
    engine::Vector3 offset{0.0f};
    /// The item's picture (its own sprite renderer when unset).
    engine::Ref<engine::SpriteRenderer> renderer;
    /// The renderer's sorting order at creation.
    int startSortingOrder = 0;
    /// Local scale at creation (a pick scale shrinks back to it).
    engine::Vector3 startScale{1.0f};
    /// True from press to release.
    bool pressed = false;
    /// False once the item has snapped.
    bool clickable = true;

    /// The pointer's world point at the item's depth, through the copy's camera.
    engine::Vector3 PointerWorldPosition() const;
    /// The camera the copy converts through now.
    engine::Camera* ConversionCamera() const;
    /// True while the move home of a miss runs.
    bool Returning() const { return returnTween_.IsPlaying(); }
    const SelfDragOptions& options() const { return options_; }

    // The pointer callbacks.
    void OnMouseDown() override;
    void OnMouseDrag() override;
    void OnMouseUp() override;

    /// The kit's names for the members above, for a copy's field list.
    template <typename T>
    static engine::FieldTable<T> Fields() {
        engine::FieldTable<T> t;
        t.Field("placed", &T::placed).Field("isPlaced", &T::placed)
            .Field("camera", &T::camera).Field("mainCamera", &T::camera)
            .Field("startPosition", &T::startPosition).Field("initialPosition", &T::startPosition)
            .Field("originalPosition", &T::startPosition).Field("startingPosition", &T::startPosition)
            .Field("offset", &T::offset)
            .Field("renderer", &T::renderer).Field("spriteRenderer", &T::renderer).Field("itemRenderer", &T::renderer)
            .Field("startSortingOrder", &T::startSortingOrder).Field("initialSortingOrder", &T::startSortingOrder)
            .Field("originalSortingOrder", &T::startSortingOrder).Field("currentSortingOrder", &T::startSortingOrder)
            .Field("startScale", &T::startScale).Field("originalScale", &T::startScale)
            .Field("initialScale", &T::startScale)
            .Field("pressed", &T::pressed).Field("isPressed", &T::pressed).Field("isDragging", &T::pressed)
            .Field("clickable", &T::clickable).Field("isClickable", &T::clickable);
        return t;
    }

protected:
    void Awake() override;
    void Update() override;

    // ---- hooks ----
    /// Where the item belongs (world); nothing: every release misses.
    virtual bool TargetPosition(engine::Vector3& out) const {
        (void)out;
        return false;
    }
    /// The copy's press gate besides the row's (the no-network notice always holds).
    virtual bool PressAllowed() const { return true; }
    /// The copy's release gate besides the row's.
    virtual bool ReleaseAllowed() const { return true; }
    /// After the press has taken the offset, raised the order and played the pick clip.
    virtual void Pressed() {}
    /// The drop decision (pressed already false): the snap test by default.
    virtual void Released();
    /// After each follow step.
    virtual void Dragged() {}
    /// When the snap move starts and when it has finished (order restored, placed set).
    virtual void SnapStarted() {}
    virtual void Snapped() {}
    /// When a miss starts (before the move home) and when the move home has finished.
    virtual void MissStarted() {}
    virtual void Returned() {}

    // ---- steps a copy may call ----
    /// Distance to `target` as the row measures it.
    float DistanceTo(engine::Vector3 target) const;
    /// The snap: unclickable, the move to `target`, then order restored, placed and Snapped().
    void Snap(engine::Vector3 target);
    /// The miss as the row gives it.
    void Miss();
    /// Sets the renderer's sorting order (nothing without a renderer).
    void SetOrder(int order);
    /// Follows the pointer once (position = pointer + offset).
    void Follow();
    /// A tween of this item: target and lifetime tied to it.
    engine::TweenHandle Own(engine::TweenHandle tween);

    SelfDragOptions options_;
    engine::TweenHandle returnTween_;

private:
    void Press();
    void Release();
};

}  // namespace Velmora::Trickset
