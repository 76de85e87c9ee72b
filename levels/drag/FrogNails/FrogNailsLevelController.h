#pragma once
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/data/SceneEvent.h"
#include "engine/render/Camera.h"
#include "levels/drag/FrogNails/FrogNail.h"
#include "levels/drag/templates/controller/ControllerCopy.h"

namespace Velmora::Trickset::FrogNails {

/// False nails beside a frog's fingers: a nail let go near its own finger snaps on; anywhere
/// else it shrinks back and stays where it was let go. A nail is picked by distance, no physics.
/// When every nail is on, the level's own wait ends in the completion event.
class FrogNailsLevelController : public ControllerCopy {
public:
    std::vector<FrogNail> nails;
    /// Uniform scale of a held nail (absolute).
    float pickupScale = 1.15f;
    /// Seconds of the snap onto the finger.
    float snapDuration = 0.18f;
    /// Seconds of the level's own wait (unscaled) before the completion event.
    float completeDelay = 0.8f;
    /// Farthest 2D distance (world units) from its finger that still snaps.
    float snapDistance = 0.65f;
    std::string pickupSfxName;
    std::string dropOnTargetSfxName;
    std::string dropAnywhereSfxName;
    std::string completeSfxName;
    engine::SceneEvent onLevelCompleteStarted;
    engine::Ref<engine::Camera> cam;
    /// Index in nails of the held nail (-1: none).
    int dragging = -1;
    engine::Vector3 dragOffset{0.0f};
    /// Nails sent to their fingers.
    int placedCount = 0;
    bool isComplete = false;

    void PlayGameplaySfx(const std::string& sfxName);

    std::vector<ControllerMove> RemainingMoves() const override;
    float CompletionSeconds() const override;
    engine::GameObject* HeldPiece() const override;
    int CountedPieces() const override { return placedCount; }
    bool LevelDone() const override { return isComplete; }
    bool MissGoesHome() const override { return false; }

    static void Describe(engine::Schema<FrogNailsLevelController>& s);

protected:
    void Start() override;
    void Update() override;

private:
    engine::Vector3 GetWorld() const;
    void BeginDrag(engine::Vector3 p);
    void EndDrag();
    void TriggerComplete();
};

}  // namespace Velmora::Trickset::FrogNails
