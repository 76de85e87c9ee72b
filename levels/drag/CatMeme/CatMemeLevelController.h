#pragma once
#include <string>
#include <vector>

#include "engine/core/LayerMask.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/data/SceneEvent.h"
#include "engine/render/Camera.h"
#include "engine/render/fx/ParticleSystem.h"
#include "levels/drag/CatMeme/FoodItem.h"
#include "levels/drag/CatMeme/PlateSlot.h"
#include "levels/drag/templates/controller/ControllerCopy.h"

namespace Velmora::Trickset::CatMeme {

/// Foods beside plates that each take certain foods on a few places: a food let go near a free
/// place of a plate that takes it settles there; else it slides home flashing. The level is won
/// when every place of every plate is filled.
class CatMemeLevelController : public ControllerCopy {
public:
    /// Gathered from the level object (inactive ones included) when empty.
    std::vector<engine::Ref<FoodItem>> foodItems;
    std::vector<engine::Ref<PlateSlot>> plateSlots;
    engine::LayerMask foodLayerMask = engine::LayerMask::Everything;
    /// Farthest distance (world units, 3D) from a free place that still counts.
    float snapDistance = 2.0f;
    /// Seconds of a food's way home.
    float wrongReturnDuration = 0.4f;
    /// Seconds of the settling on a place; also the delay of the particles.
    float correctSnapDuration = 0.28f;
    /// Scale of a held food, times its start scale.
    float pickScaleMultiplier = 1.1f;
    /// Seconds of the growing at the pick and the shrinking at the release.
    float pickScaleDuration = 0.1f;
    /// Seconds handed to the completion request.
    float completeDelay = 1.0f;
    std::string wrongSfxName;
    std::string correctSfxName;
    std::string completeSfxName;
    engine::SceneEvent onLevelCompleteStarted;
    engine::Ref<engine::ParticleSystem> successParticles;
    engine::Ref<engine::Camera> gameplayCamera;
    engine::Ref<FoodItem> draggedFood;
    engine::Vector3 dragOffset{0.0f};
    /// Places over all plates, counted at start.
    int totalRequired = 0;
    int placedCount = 0;
    bool isComplete = false;

    void PlayGameplaySfx(const std::string& sfxName);

    std::vector<ControllerMove> RemainingMoves() const override;
    float CompletionSeconds() const override { return completeDelay; }
    engine::GameObject* HeldPiece() const override { return draggedFood ? draggedFood->gameObject() : nullptr; }
    int CountedPieces() const override { return placedCount; }
    bool LevelDone() const override { return isComplete; }

    static void Describe(engine::Schema<CatMemeLevelController>& s);

protected:
    void Start() override;
    void Update() override;

private:
    engine::Vector3 GetWorldPoint() const;
    void TryPickFood(engine::Vector3 p);
    void TryDropFood();
    void CompleteLevel();
    void CheckWinnable() const;
};

}  // namespace Velmora::Trickset::CatMeme
