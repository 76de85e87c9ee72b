#pragma once
#include <string>
#include <vector>

#include "engine/core/LayerMask.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/data/SceneEvent.h"
#include "engine/data/Schema.h"
#include "engine/render/SpriteRenderer.h"
#include "levels/drag/templates/controller/ControllerCopy.h"

namespace engine {
class Camera;
}

namespace Velmora::Trickset::WaxStamp {

/// One wax stamp dragged onto its spot: near enough, it hops up, presses down, waits, goes back
/// to where it started and the level completes; elsewhere it glides home.
class WaxStampHandler : public ControllerCopy {
public:
    /// The stamp; the handler's own object when left empty.
    engine::Ref<engine::Transform> draggableObject;
    engine::Ref<engine::Transform> targetTransform;
    /// Layers tested at the pick; empty means every layer but the ignore-ray-cast layer.
    engine::LayerMask draggableLayer;
    /// Largest 2D distance (world units) from the stamp to the target that stamps.
    float placeDistance = 0.75f;
    float pickupScaleMultiplier = 1.1f;
    /// Seconds of the glide home.
    float returnDuration = 0.25f;
    engine::Vector3 placedScale{1.0f};
    /// World units the stamp hops above the target.
    float hoverHeight = 0.4f;
    /// Seconds of the hop, and of the press down.
    float moveAboveDuration = 0.2f;
    float settleDuration = 0.2f;
    /// Seconds of the pause on the target (after the stamping clip's part).
    float waitAtTargetBeforeReturn = 1.0f;
    /// Seconds handed to the completion request.
    float completionFadeDelay = 0.5f;
    std::string clickSfxName;
    std::string placedAtTargetSfxName;
    /// Seconds of the first part of the pause on the target.
    float placedAtTargetSfxDuration = 0.4f;
    std::string completionSfxName;
    /// Raised when the stamp has pressed down.
    engine::SceneEvent onPlacedAtTarget;
    engine::Vector3 startPosition{0.0f};
    engine::Vector3 startScale{1.0f};
    engine::Vector3 dragOffset{0.0f};
    bool isDragging = false;
    bool isPlaced = false;
    engine::Ref<engine::SpriteRenderer> cachedSpriteRenderer;
    int originalSortingOrder = 0;
    std::string originalSortingLayer;

    /// The gameplay controller's camera; no fallback.
    engine::Camera* stepCamera() const;
    void PlayGameplaySfx(const std::string& sfxName);

    std::vector<ControllerMove> RemainingMoves() const override;
    float CompletionSeconds() const override;
    engine::GameObject* HeldPiece() const override;
    int CountedPieces() const override { return isPlaced ? 1 : 0; }
    bool LevelDone() const override { return isPlaced; }

    static void Describe(engine::Schema<WaxStampHandler>& s);

protected:
    void Start() override;
    void Update() override;

private:
    void TryBeginDrag();
    engine::Vector3 GetMouseWorld() const;
    void EndDrag();
    void PlaceObject();
    void ReturnToStart();
    void RestoreSorting();
    void HandlePlacedAtTarget();
    void CompleteLevel();
    void PlayClickSound() { PlayGameplaySfx(clickSfxName); }
    void PlayPlacementSound() { PlayGameplaySfx(placedAtTargetSfxName); }
    void PlayCompletionSound() { PlayGameplaySfx(completionSfxName); }
};

}  // namespace Velmora::Trickset::WaxStamp
