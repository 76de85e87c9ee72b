#pragma once
#include <string>
#include <utility>

#include "engine/audio/AudioClip.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/data/AssetRef.h"
#include "engine/data/SceneEvent.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenHandle.h"
#include "framework/interaction/IInteractableObject.h"

namespace engine {
class AudioSource;
class SpriteRenderer;
class Transform;
template <typename T> class Schema;
}  // namespace engine

/// A piece the InputManager drags; dropped close enough to its drop target it snaps there (with a
/// sound through the sound service), turns its collider off and raises onComplete, optionally
/// swapping itself for the target's object.
class DraggableObject : public engine::Behaviour, public IInteractableObject {
public:
    /// The transform that is moved; its own transform when unset.
    engine::Ref<engine::Transform> dragTarget;
    /// Keep the dragged position inside the box below (world units).
    bool enableClamp = false;
    float minClampX = 0.0f;
    float maxClampX = 0.0f;
    float minClampY = 0.0f;
    float maxClampY = 0.0f;
    /// Back to StartPosition on cancel (at once) and after a drop away from the target (tweened).
    bool resetToInitialPositionOnCancel = false;
    /// Where the piece belongs (none: drops do nothing).
    engine::Ref<engine::Transform> dropTarget;
    /// Largest x-y distance to the drop target that still snaps (world units, inclusive).
    float dropDistanceThreshold = 0.5f;
    /// Seconds of the snap (and of the way back).
    float dropMoveDuration = 0.25f;
    engine::Ease dropEase = engine::Ease::OutQuad;
    /// After the snap, hide this object and show the drop target's object.
    bool enableTarget = false;
    /// Raised once the piece sits on its target.
    engine::SceneEvent onComplete;
    /// The renderer lifted while held; the sprite renderer of its object when unset.
    engine::Ref<engine::SpriteRenderer> sortingRenderer;
    /// Source and clip of the snap sound.
    engine::Ref<engine::AudioSource> tapAudioSource;
    engine::AssetRef<engine::AudioClip> tapSoundEffect;
    /// The running snap (or way-back) tween.
    engine::TweenHandle dropTween;
    /// True while the snap tween runs.
    bool isCompleting = false;

    /// DragTarget's world position when the piece was last enabled.
    engine::Vector3 StartPosition() const { return startPosition_; }
    void SetStartPosition(engine::Vector3 value) { startPosition_ = value; }
    void SetPickedSortingLayer(std::string value) { pickedSortingLayer_ = std::move(value); }
    void SetPickedSortingOrder(int value) { pickedSortingOrder_ = value; }

    // ---- IInteractableObject ----
    /// Active and enabled and not completing.
    bool CanInteract() const override;
    bool IsDraggable() const override { return true; }
    std::string PickedSortingLayer() const override { return pickedSortingLayer_; }
    int PickedSortingOrder() const override { return pickedSortingOrder_; }
    engine::Transform* DragTarget() const override;
    engine::SpriteRenderer* SortingRenderer() const override;
    /// Kills the tweens.
    void OnPick(const engine::RaycastHit2D& hit) override;
    /// Clamps DragTarget's position with enableClamp.
    void OnDrag(engine::Vector3 worldPosition) override;
    /// Snaps when close enough, else goes back (resetToInitialPositionOnCancel) or stays.
    void OnDrop(const engine::RaycastHit2D& hit) override;
    /// Kills the tweens; back to StartPosition at once with resetToInitialPositionOnCancel.
    void OnCancel() override;

    /// Plays the snap sound and tweens DragTarget onto the drop target.
    void MoveToDropTarget();
    /// The drop target's x and y with DragTarget's own z.
    engine::Vector3 GetDropTargetPosition() const;
    /// End of the snap: exactly on the target, the optional swap, collider off, onComplete.
    void HandleDropPlacementComplete();
    /// Turns off the 2D collider of its own object.
    void DisableInput();
    /// Kills the running tween where it stands.
    void KillTweens();

    static void Describe(engine::Schema<DraggableObject>& s);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Vector3 startPosition_{0, 0, 0};
    std::string pickedSortingLayer_ = "Picked";
    int pickedSortingOrder_ = 100;
};
