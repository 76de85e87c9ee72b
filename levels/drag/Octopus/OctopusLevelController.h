#pragma once
#include <string>
#include <vector>

#include "engine/core/LayerMask.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/data/SceneEvent.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/TweenHandle.h"
#include "levels/drag/Octopus/ItemData.h"
#include "levels/drag/templates/controller/ControllerCopy.h"

namespace Velmora::Trickset::Octopus {

/// A sad octopus holds out its hands; each wanted object is dragged into its own hand. The drag
/// follows the pointer with smoothing.
class OctopusLevelController : public ControllerCopy {
public:
    std::vector<ItemData> items;
    engine::LayerMask draggableMask = engine::LayerMask::Everything;
    /// Smoothing rate of the drag, per second.
    float dragFollowLerp = 22.0f;
    /// Farthest 2D distance (world units) from its hand that still catches an object.
    float catchDistance = 1.0f;
    /// Seconds of the flight into the hand, and of the way back.
    float snapDuration = 0.2f;
    float returnDuration = 0.25f;
    /// Scale of a caught object relative to its start scale.
    float acceptedItemScale = 0.95f;
    engine::Ref<engine::Transform> octopusRoot;
    engine::Ref<engine::SpriteRenderer> sadFace;
    engine::Ref<engine::SpriteRenderer> happyFace;
    /// Per hand: its catch point, its open and holding pictures, whether it is a left hand.
    std::vector<engine::Ref<engine::Transform>> handSlots;
    std::vector<engine::Ref<engine::SpriteRenderer>> normalHands;
    std::vector<engine::Ref<engine::SpriteRenderer>> holdHands;
    std::vector<bool> handIsLeft;
    /// Not read by the level.
    engine::Vector3 indicatorOffset{0.0f, 1.2f, 0.0f};
    /// Seconds handed to the completion request.
    float completeDelay = 1.0f;
    std::string wrongSfxName;
    std::string correctSfxName;
    std::string completeSfxName;
    engine::SceneEvent onLevelCompleteStarted;
    /// Every tween started after a drop or at the win, killed together when the level is disabled.
    std::vector<engine::TweenHandle> runningTweens;
    /// Per hand: already holding.
    std::vector<bool> slotFilled;
    /// Index in items of the object held (-1: none).
    int selectedItem = -1;
    engine::Vector3 dragOffset{0.0f};
    bool isComplete = false;
    int correctRequired = 0;
    int correctPlaced = 0;
    engine::Ref<engine::Camera> gameplayCamera;

    void PlayGameplaySfx(const std::string& sfxName);
    /// True when the object is wanted and its hand exists.
    bool HasTargetSlot(const ItemData& item) const;

    std::vector<ControllerMove> RemainingMoves() const override;
    float CompletionSeconds() const override { return completeDelay; }
    engine::GameObject* HeldPiece() const override;
    int CountedPieces() const override { return correctPlaced; }
    bool LevelDone() const override { return isComplete; }

    static void Describe(engine::Schema<OctopusLevelController>& s);

protected:
    void Start() override;
    void Update() override;
    void OnDisable() override;

private:
    void TryPickItem(engine::Vector3 p);
    void DragSelectedItem(engine::Vector3 p);
    void ReleaseSelectedItem();
    int GetTargetSlot(const ItemData& item) const;
    void ReturnItem(ItemData& item);
    void AcceptItem(ItemData& item, int hand);
    void CompleteLevel();
    /// One error per fault in the data that would make the level unwinnable.
    void CheckData() const;
    engine::TweenHandle Keep(engine::TweenHandle tween);
};

}  // namespace Velmora::Trickset::Octopus
