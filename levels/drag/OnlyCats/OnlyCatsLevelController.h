#pragma once
#include <string>
#include <vector>

#include "engine/core/LayerMask.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/data/SceneEvent.h"
#include "engine/render/Camera.h"
#include "levels/drag/OnlyCats/AnimalPiece.h"
#include "levels/drag/templates/controller/ControllerCopy.h"

namespace Velmora::Trickset::OnlyCats {

/// A crowd of animals: every one that is not a cat is dragged out and runs off the nearer side;
/// a dragged cat is refused.
class OnlyCatsLevelController : public ControllerCopy {
public:
    /// Every animal of the crowd (not gathered from the hierarchy).
    std::vector<engine::Ref<AnimalPiece>> animals;
    /// World units from its drag start a non-cat must be let go to leave.
    float minDragDistance = 1.2f;
    /// Seconds of the run off the screen.
    float dropOffDuration = 0.45f;
    /// Viewport points where leavers end, per side.
    engine::Vector2 leftExitViewportPosition{-0.2f, 0.5f};
    engine::Vector2 rightExitViewportPosition{1.2f, 0.5f};
    /// Seconds handed to the completion request.
    float completeDelay = 1.0f;
    engine::LayerMask animalLayerMask = engine::LayerMask::Everything;
    std::string wrongSfxName;
    std::string correctSfxName;
    std::string completeSfxName;
    engine::SceneEvent onLevelCompleteStarted;
    engine::Ref<engine::Camera> cam;
    engine::Ref<AnimalPiece> dragged;
    engine::Vector3 dragOffset{0.0f};
    /// World position of the animal picked last, taken at its pick.
    engine::Vector3 dragStartPos{0.0f};
    int nonCatRemaining = 0;
    bool isComplete = false;

    void PlayGameplaySfx(const std::string& sfxName);
    engine::Vector3 GetExitPosition(const AnimalPiece* animal, engine::Vector3 startPosition) const;

    std::vector<ControllerMove> RemainingMoves() const override;
    float CompletionSeconds() const override { return completeDelay; }
    engine::GameObject* HeldPiece() const override { return dragged ? dragged->gameObject() : nullptr; }
    int CountedPieces() const override;
    bool LevelDone() const override { return isComplete; }

    static void Describe(engine::Schema<OnlyCatsLevelController>& s);

protected:
    void Start() override;
    void Update() override;

private:
    engine::Vector3 GetWorld() const;
    void TryPick(engine::Vector3 p);
    void TryDrop();
    void TriggerComplete();
    int nonCatsAtStart_ = 0;
};

}  // namespace Velmora::Trickset::OnlyCats
