#pragma once
#include <string>
#include <vector>

#include "engine/core/LayerMask.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/data/SceneEvent.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/fx/ParticleSystem.h"
#include "levels/drag/Sandal/SandalOption.h"
#include "levels/drag/templates/controller/ControllerCopy.h"

namespace Velmora::Trickset::Sandal {

/// Two bare feet and loose sandals: each foot takes the right sandal of its side. The target is
/// not searched: it is the foot of the sandal's side.
class SandalLevelController : public ControllerCopy {
public:
    engine::Ref<engine::Transform> leftFootTarget;
    engine::Ref<engine::Transform> rightFootTarget;
    /// The feet's pictures; a worn sandal is drawn one order below its foot, on its layer.
    engine::Ref<engine::SpriteRenderer> leftFootRenderer;
    engine::Ref<engine::SpriteRenderer> rightFootRenderer;
    /// Farthest drop (world units, 3D) from the foot target that counts.
    float snapDistance = 1.2f;
    /// Highlights of a foot that wears its right sandal; alpha 0 at start.
    engine::Ref<engine::SpriteRenderer> leftCorrectOverlay;
    engine::Ref<engine::SpriteRenderer> rightCorrectOverlay;
    std::vector<engine::Ref<SandalOption>> sandalOptions;
    engine::LayerMask sandalLayerMask = engine::LayerMask::Everything;
    /// Seconds of the wrong shake.
    float wrongShakeDuration = 0.35f;
    /// Seconds of a sandal's way home.
    float wrongReturnDuration = 0.4f;
    /// Seconds of each stage of the right snap; also the delay of the highlight and particles.
    float correctSnapDuration = 0.25f;
    /// Seconds handed to the completion request.
    float completeDelay = 0.8f;
    std::string wrongSfxName;
    std::string correctSfxName;
    engine::SceneEvent onLevelCompleteStarted;
    engine::Ref<engine::ParticleSystem> successParticles;
    engine::Ref<engine::Camera> gameplayCamera;
    engine::Ref<SandalOption> draggedSandal;
    engine::Vector3 dragOffset{0.0f};
    bool isComplete = false;
    /// Right sandals put on.
    int correctCount = 0;

    void PlayGameplaySfx(const std::string& sfxName);

    std::vector<ControllerMove> RemainingMoves() const override;
    float CompletionSeconds() const override { return completeDelay; }
    engine::GameObject* HeldPiece() const override { return draggedSandal ? draggedSandal->gameObject() : nullptr; }
    int CountedPieces() const override { return correctCount; }
    bool LevelDone() const override { return isComplete; }

    static void Describe(engine::Schema<SandalLevelController>& s);

protected:
    void Start() override;
    void Update() override;

private:
    engine::Vector3 GetWorldPoint() const;
    void TryPickSandal(engine::Vector3 p);
    void TryDropSandal();
    void PlayCorrectFeedback(SandalOption* sandal, engine::Transform* target);
    void PlayWrongFeedback(SandalOption* sandal);
    void CompleteLevel(engine::Vector3 particlePos);
};

}  // namespace Velmora::Trickset::Sandal
