#pragma once
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/data/SceneEvent.h"
#include "engine/render/Camera.h"
#include "levels/drag/ShrimpsIDCard/ShrimpEntry.h"
#include "levels/drag/templates/controller/ControllerCopy.h"

namespace Velmora::Trickset::ShrimpsIDCard {

/// Shrimps with their identity cards lying loose: each card is dragged to its own shrimp's hand.
class ShrimpsIDCardLevelController : public ControllerCopy {
public:
    std::vector<ShrimpEntry> shrimps;
    /// Uniform scale of a held card.
    float pickupScale = 1.15f;
    /// Seconds of the flight into the hand, and of the way back.
    float snapDuration = 0.22f;
    /// Farthest 2D distance (world units) from the hand that still hands the card over.
    float snapDistance = 1.0f;
    /// Seconds of the lift of a handed card.
    float showOffDuration = 0.45f;
    /// Seconds handed to the completion request.
    float completeDelay = 0.8f;
    /// Degrees of each arm's swing at the win, and seconds of one swing.
    float armWaveAngle = 8.0f;
    float armWaveDuration = 0.12f;
    std::string pickSfxName;
    std::string dropOnTargetSfxName;
    engine::SceneEvent onLevelCompleteStarted;
    engine::Ref<engine::Camera> cam;
    /// Index in shrimps of the entry whose card is held (-1: none).
    int dragging = -1;
    engine::Vector3 dragOrigin{0.0f};
    engine::Vector3 dragOffset{0.0f};
    /// Cards handed over.
    int handed = 0;
    bool isComplete = false;

    void PlayGameplaySfx(const std::string& sfxName);

    std::vector<ControllerMove> RemainingMoves() const override;
    float CompletionSeconds() const override { return snapDuration + showOffDuration + kCompleteAfterShowOff + completeDelay; }
    engine::GameObject* HeldPiece() const override;
    int CountedPieces() const override;
    bool LevelDone() const override { return isComplete; }

    static void Describe(engine::Schema<ShrimpsIDCardLevelController>& s);

protected:
    void Start() override;
    void Update() override;

private:
    /// Seconds between the end of the last show-off and the win.
    static constexpr float kCompleteAfterShowOff = 0.1f;
    engine::Vector3 PointerWorld() const;
    void BeginDrag(engine::Vector3 p);
    void EndDrag();
    void PlayShowOff(int entry);
    void TriggerComplete();
};

}  // namespace Velmora::Trickset::ShrimpsIDCard
