#pragma once
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/data/AssetRef.h"
#include "engine/data/NamedEnum.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenHandle.h"
#include "framework/sound/AudioSources.h"

namespace engine {
class Camera;
class Collider2D;
class Sprite;
class SpriteRenderer;
class Transform;
template <typename T> class Schema;
}  // namespace engine

namespace Velmora::Trickset::PantSteal {

/// Where the hand is in taking an item.
TRICKSET_ENUM(HandState, Ready = 0, Dragging = 1, PickingUp = 2, Exiting = 3, Returning = 4, Complete = 5)

/// One item the hand can take: touched through its pick-up zone, it is taken once.
class TheftItem {
public:
    engine::Ref<engine::Transform> itemTf;
    /// The zone the hand collider must touch.
    engine::Ref<engine::Collider2D> pickupZone;
    /// The item's own collider, found when the level starts.
    engine::Ref<engine::Collider2D> itemCol;

    bool IsStolen() const { return isStolen_; }
    /// Both the item and its zone are set.
    bool IsConfigured() const { return itemTf && pickupZone; }
    void Init();
    /// Not taken, configured and shown.
    bool IsReady() const;
    /// Ready, and the hand collider and the zone overlap.
    bool IsHandInside(const engine::Collider2D* handCol) const;
    void MarkStolen();
    /// Made a child of `target` at its world position and rotation, so it moves with it.
    void AttachToTarget(engine::Transform* target);
    void Disable();
    engine::Transform* ItemTf() const { return itemTf.get(); }

    static void Describe(engine::Schema<TheftItem>& s);

private:
    bool isStolen_ = false;
};

/// A thief's hand dragged over the scene: touching an item's zone it grabs the item, waits out
/// the pick-up clip, carries it out of the scene and comes home; a release that touched nothing
/// sends it home. Every item taken and the hand home, the level completes.
class PantStealController : public engine::Behaviour {
public:
    using TheftItem = PantSteal::TheftItem;
    using HandState = PantSteal::HandState;

    /// Carries the hand's 2D collider and sprite renderer.
    engine::Ref<engine::Transform> handTf;
    /// Off the scene, where the hand takes each item; optional.
    engine::Ref<engine::Transform> exitPoint;
    /// In the hand, where a grabbed item sits.
    engine::Ref<engine::Transform> itemHoldPoint;
    /// The hand's picture while it holds an item.
    engine::AssetRef<engine::Sprite> pickedHandSprite;
    /// An empty slot of the data is none.
    std::vector<std::optional<TheftItem>> items;
    /// Seconds of the moves.
    float pickupDuration = 0.2f;
    float exitDuration = 0.45f;
    float returnDuration = 0.55f;
    engine::Ease pickupEase = engine::Ease::OutQuad;
    engine::Ease exitEase = engine::Ease::InQuad;
    engine::Ease returnEase = engine::Ease::OutQuad;
    /// The world box (corners in either order) the dragged hand stays in.
    engine::Vector2 clampMin{-10.0f, -10.0f};
    engine::Vector2 clampMax{10.0f, 10.0f};
    /// Clips under Sounds/Gameplay/; a blank name plays nothing.
    std::string clickSfxName = "tapOnItem";
    std::string pickSfxName = "key-collect-sfx";
    std::string moveOutSfxName = "take-it";
    /// Seconds from the hand's last return to the completion.
    float completeDelay = 0.5f;
    HandState state = HandState::Ready;
    /// Index in items of the item being taken; -1 when idle.
    int activeItem = -1;
    engine::SequenceHandle pickupSequence;
    /// Taken when the level is created.
    engine::Ref<engine::Camera> stepCamera;
    engine::Ref<engine::Collider2D> handCol;
    engine::Ref<engine::SpriteRenderer> handSpriteRenderer;
    engine::AssetRef<engine::Sprite> initialHandSprite;
    /// Hand position minus the pointer's point when the drag began.
    engine::Vector3 dragOffset{0.0f, 0.0f, 0.0f};
    /// The hand's world position when the level is created.
    engine::Vector3 homePosition{0.0f, 0.0f, 0.0f};
    int stolenCount = 0;
    /// The configured items, counted when the level is created.
    int validItemCount = 0;

    /// Never waits longer than this (seconds) for the pick-up clip.
    static constexpr float kMaxClipWait = 3.0f;

    static void Describe(engine::Schema<PantStealController>& s);

protected:
    void Awake() override;
    void Update() override;
    void OnDisable() override;

private:
    void InitializeItems();
    int CountValidItems() const;
    void TryBeginDrag();
    void DragHand();
    void EndDrag();
    engine::Vector3 GetPointerWorldPosition() const;
    int FindOverlappingItem() const;
    void BeginSteal(int item);
    float PlayPickFeedback();
    void MoveHandOutside();
    void DisableStolenItem();
    void ReturnHand();
    void OnHandReturned();
    void EnableDragging();
    void CompleteLevel();
    void SetHandCollider(bool isEnabled);
    void SetHandSprite(const engine::AssetRef<engine::Sprite>& sprite);
    engine::Vector3 GetHomePosition() const { return homePosition; }
    void PlayClickSfx();
    void PlayMoveOutSfx();
    float PlaySfx(Velmora::Core::AudioSources source, const std::string& sfxName);
    TheftItem* Active();
};

}  // namespace Velmora::Trickset::PantSteal
