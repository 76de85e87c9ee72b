#pragma once
#include <string>
#include <vector>

#include "engine/core/LayerMask.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/data/SceneEvent.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "levels/drag/DogSizes/DogPieceProxy.h"
#include "levels/drag/DogSizes/DogSlot.h"
#include "levels/drag/templates/controller/ControllerCopy.h"

namespace Velmora::Trickset::DogSizes {

/// Dogs of several sizes on the wrong stools: a dog dropped on another dog trades stools with
/// it; the level is won when every dog sits on its own stool. While two dogs move the level
/// takes no input; that lock is the level's own (isTransitioning), so a gate that someone else
/// sets meanwhile (the hint paper) stays set.
class DogSizesLevelController : public ControllerCopy {
public:
    std::vector<DogSlot> slots;
    std::vector<engine::Ref<DogPieceProxy>> dogs;
    /// Reach (world units, 3D) of every distance test: swap partner, stool, right place.
    float snapDistance = 1.4f;
    /// Seconds of a wrong shake; no step of this level shakes.
    float wrongShakeDuration = 0.3f;
    /// Seconds of a dog's way back after a drop on no dog.
    float wrongReturnDuration = 0.35f;
    /// Seconds of the two moves of a swap.
    float correctSnapDuration = 0.25f;
    /// Seconds handed to the completion request.
    float completeDelay = 0.8f;
    engine::LayerMask dogLayerMask = engine::LayerMask::Everything;
    std::string correctSfxName;
    std::string wrongSfxName;
    std::string completeSfxName;
    engine::SceneEvent onLevelCompleteStarted;
    engine::Ref<engine::Camera> cam;
    engine::Ref<DogPieceProxy> dragged;
    /// Dog minus pointer at the pick.
    engine::Vector3 dragOffset{0.0f};
    int draggedDogIndex = -1;
    int draggedPickStartSlotIndex = -1;
    /// For each dog (by index in dogs) the stool it belongs on now, -1 for none.
    std::vector<int> dogSlotIndices;
    bool isComplete = false;
    bool isTransitioning = false;

    void InitializeDogSlots();
    int FindNearestSlotIndex(const DogPieceProxy* dog, const std::vector<bool>& assignedSlots) const;
    void EvaluateProgress();
    /// -1 for a negative or out-of-range index.
    int GetDogSlotIndex(int dogIndex) const;
    /// The stool's `target` world position, or `fallback` when the index or target is missing.
    engine::Vector3 GetSlotPosition(int slotIndex, engine::Vector3 fallback) const;
    static void SetAlpha(engine::SpriteRenderer* renderer, float alpha);
    void PlayGameplaySfx(const std::string& sfxName);

    std::vector<ControllerMove> RemainingMoves() const override;
    float CompletionSeconds() const override { return correctSnapDuration + completeDelay; }
    engine::GameObject* HeldPiece() const override { return dragged ? dragged->gameObject() : nullptr; }
    /// Dogs whose stool now is their own.
    int CountedPieces() const override;
    bool LevelDone() const override { return isComplete; }

    static void Describe(engine::Schema<DogSizesLevelController>& s);

protected:
    void Start() override;
    void Update() override;

private:
    engine::Vector3 GetWorld() const;
    void TryPick(engine::Vector3 world);
    void TryDrop();
    DogPieceProxy* FindSwapTarget(const DogPieceProxy* source) const;
    int IndexOf(const DogPieceProxy* dog) const;
    /// The stool whose target is the dog's own stool's, -1 for none.
    int OwnSlotOf(const DogPieceProxy* dog) const;
    void EndTransition();
    void CompleteLevel();
};

}  // namespace Velmora::Trickset::DogSizes
