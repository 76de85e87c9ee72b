#pragma once
#include <string>
#include <utility>

#include "engine/audio/AudioClip.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/data/AssetRef.h"
#include "engine/data/SceneEvent.h"
#include "engine/render/Sprite.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenHandle.h"
#include "framework/interaction/IInteractableObject.h"

namespace engine {
class AudioSource;
class SpriteRenderer;
class Transform;
template <typename T> class Schema;
}  // namespace engine

/// A thing tapped through the InputManager: each release of a pick punches its scale, shows the
/// tapped picture, plays its clip on its own source and raises onComplete. With multi-tap it takes
/// targetTapCount taps; after the last its collider turns off (optionally swapping itself for the
/// target's object). Its clip bypasses the sound service: the source obeys the sound switch only
/// where its object also carries an AudioSourceController.
class TappableObject : public engine::Behaviour, public IInteractableObject {
public:
    /// The transform that is punched; its own transform when unset.
    engine::Ref<engine::Transform> dragTarget;
    /// The renderer that shows tappedSprite; SortingRenderer() when unset.
    engine::Ref<engine::SpriteRenderer> tapSpriteRenderer;
    /// Picture after a tap.
    engine::AssetRef<engine::Sprite> tappedSprite;
    /// Growth at the top of the punch (fraction of the scale).
    float tapPunchScale = 0.2f;
    /// Seconds of the whole punch (out and back).
    float tapAnimationDuration = 0.25f;
    /// Ease of the way out (the way back is InOutSine).
    engine::Ease tapEase = engine::Ease::OutBack;
    /// Take several taps before finishing.
    bool enableMultiTap = false;
    int targetTapCount = 1;
    /// Object shown in place of this one after the last tap (with enableTarget).
    engine::Ref<engine::Transform> dropTarget;
    bool enableTarget = false;
    /// Raised after every tap.
    engine::SceneEvent onComplete;
    /// The renderer lifted while held; the sprite renderer of its object when unset.
    engine::Ref<engine::SpriteRenderer> sortingRenderer;
    /// Source and clip played directly after each tap.
    engine::Ref<engine::AudioSource> tapAudioSource;
    engine::AssetRef<engine::AudioClip> tapSoundEffect;
    /// True while the punch runs.
    bool isCompleting = false;
    /// Taps completed.
    int currentTapCount = 0;
    /// The running punch.
    engine::TweenHandle tapTween;

    void SetPickedSortingLayer(std::string value) { pickedSortingLayer_ = std::move(value); }
    void SetPickedSortingOrder(int value) { pickedSortingOrder_ = value; }

    // ---- IInteractableObject ----
    /// Active and enabled and not completing.
    bool CanInteract() const override;
    bool IsDraggable() const override { return false; }
    std::string PickedSortingLayer() const override { return pickedSortingLayer_; }
    int PickedSortingOrder() const override { return pickedSortingOrder_; }
    engine::Transform* DragTarget() const override;
    engine::SpriteRenderer* SortingRenderer() const override;
    /// Kills the tweens.
    void OnPick(const engine::RaycastHit2D& hit) override;
    /// Nothing.
    void OnDrag(engine::Vector3 worldPosition) override;
    /// Completes a tap, whatever is under the pointer.
    void OnDrop(const engine::RaycastHit2D& hit) override;
    /// Kills the tweens.
    void OnCancel() override;

    /// The punch: out by tapPunchScale in half the duration, the tapped state, back in the other half.
    void CompleteTap();
    /// Shows tappedSprite and plays the clip on the own source, each when both parts exist.
    void ApplyTapCompletionState();
    /// Counts the tap, raises onComplete and, once the count is reached, the swap and collider off.
    void HandleTapComplete();
    /// True without multi-tap, else currentTapCount >= max(targetTapCount, 1).
    bool HasReachedTargetTapCount() const;
    /// Turns off the 2D collider of its own object.
    void DisableInput();
    /// Kills the running punch where it stands.
    void KillTweens();

    static void Describe(engine::Schema<TappableObject>& s);

protected:
    void OnDisable() override;

private:
    std::string pickedSortingLayer_ = "Picked";
    int pickedSortingOrder_ = 100;
};
