#pragma once
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/data/AssetRef.h"
#include "engine/data/SceneEvent.h"
#include "engine/data/Schema.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/tween/TweenHandle.h"
#include "levels/drag/CatWigs/WigOption.h"
#include "levels/drag/templates/controller/ControllerCopy.h"

namespace Velmora::Trickset::CatWigs {

/// Cats walk in one at a time, each wanting its own wig from the table: the right wig snaps on
/// and the cat walks off wearing it; a wrong one shakes and goes back. After the last cat the
/// level completes.
class CatWigsLevelController : public ControllerCopy {
public:
    /// The walking cat (moved along local x) and its picture inside it (bobs, sways, wears the wig).
    engine::Ref<engine::Transform> characterRoot;
    engine::Ref<engine::Transform> characterVisualRoot;
    engine::Ref<engine::SpriteRenderer> characterRenderer;
    /// One per cat, in queue order.
    std::vector<engine::AssetRef<engine::Sprite>> characterSprites;
    /// Local x where a cat stops, enters and leaves.
    float characterCenterX = 0.0f;
    float characterEntryX = 6.2f;
    float characterExitX = -6.2f;
    /// Seconds of each walk in or out.
    float characterMoveDuration = 0.85f;
    std::vector<WigOption> wigs;
    /// Largest 3D distance (world units) from a wig to its head position that counts as on the head.
    float snapDistance = 1.25f;
    float wrongReturnDuration = 0.35f;
    float correctSnapDuration = 0.25f;
    float dragLiftScale = 1.08f;
    /// Wig i lies on the table at order tableSortingOrder + i.
    int tableSortingOrder = 15;
    int dragSortingOrder = 40;
    int equippedSortingOrder = 28;
    /// World units, seconds and degrees of the walk's bob and sway.
    float walkBobHeight = 0.08f;
    float walkStepDuration = 0.18f;
    float walkSwayAngle = 2.5f;
    /// Footstep interval = step duration x this, at least 0.05 s.
    float footstepIntervalMultiplier = 1.0f;
    /// Seconds from one cat leaving to the next entering.
    float nextCharacterDelay = 0.35f;
    /// Seconds handed to the completion request.
    float completeDelay = 0.8f;
    engine::Ref<engine::AudioSource> audioSource;
    engine::AssetRef<engine::AudioClip> correctClip;
    std::vector<engine::AssetRef<engine::AudioClip>> catSfxClips;
    engine::AssetRef<engine::AudioClip> wrongClip;
    engine::AssetRef<engine::AudioClip> completeClip;
    engine::AssetRef<engine::AudioClip> footstepClip;
    engine::SceneEvent onLevelCompleteStarted;
    engine::Ref<engine::Camera> gameplayCamera;
    /// Index in wigs of the held wig (-1: none).
    int draggedWig = -1;
    engine::Vector3 dragOffset{0.0f};
    std::vector<engine::Ref<engine::Transform>> wigStartParents;
    std::vector<engine::Vector3> wigStartPositions;
    std::vector<engine::Vector3> wigStartScales;
    std::vector<bool> wigUsed;
    int currentEquippedWig = -1;
    int currentCharacterIndex = 0;
    /// A cat walks or a wig snaps on: input is ignored.
    bool isTransitioning = false;
    bool isComplete = false;
    engine::Vector3 visualStartLocalPosition{0.0f};
    engine::Quaternion visualStartLocalRotation{1.0f, 0.0f, 0.0f, 0.0f};
    engine::TweenHandle footstepTween;

    /// The head position of a wig in the world.
    engine::Vector3 GetEquippedWorldPosition(const WigOption& wig) const;

    std::vector<ControllerMove> RemainingMoves() const override;
    float CompletionSeconds() const override {
        return correctSnapDuration + characterMoveDuration + completeDelay;
    }
    engine::GameObject* HeldPiece() const override;
    int CountedPieces() const override;
    bool LevelDone() const override { return isComplete; }
    /// The walk's bob and sway loop while a cat walks: a served cat leaves and the next one is
    /// in place within this time.
    float SettleSeconds() const override {
        return correctSnapDuration + characterMoveDuration * 2.0f + nextCharacterDelay + 0.2f;
    }

    static void Describe(engine::Schema<CatWigsLevelController>& s);

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void CacheWigs();
    void CheckWinnable() const;
    void ShowCharacter(int index);
    engine::Vector3 GetWorldPoint() const;
    void TryPickWig(engine::Vector3 worldPoint);
    void TryDropWig();
    void CancelActiveDrag();
    void ReturnWig(int wigIndex);
    void EquipWig(int wigIndex);
    void MoveCurrentCharacterOut();
    void HideCurrentEquippedWig();
    void ResetWalkPose();
    void StartWalkFeel();
    void StopWalkFeel();
    void StartFootstepSfx();
    void StopFootstepSfx();
    void PlayFootstepSfx();
    void PlayCorrectSfx();
    void PlayClip(const engine::AssetRef<engine::AudioClip>& clip);
    void TriggerComplete();
};

}  // namespace Velmora::Trickset::CatWigs
