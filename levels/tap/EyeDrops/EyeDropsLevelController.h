#pragma once
#include <array>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/data/NamedEnum.h"
#include "engine/data/SceneEvent.h"
#include "engine/tween/TweenHandle.h"

namespace engine {
class Camera;
class SpriteRenderer;
class Transform;
template <typename T> class Schema;
}  // namespace engine

namespace Velmora::Trickset::EyeDrops {

/// Clip names of the level.
TRICKSET_ENUM(SFX, None = 0, eyeDropSqueeze = 1, eyeDropHeal = 2)

/// A girl with two dry eyes under an eye-drop bottle that sways from side to side: each tap lets
/// one drop fall straight down from the nozzle; a drop that passes close to a dry eye heals it.
/// One drop falls at a time; both eyes healed, the girl smiles and the level completes 1 s later.
class EyeDropsLevelController : public engine::Behaviour {
public:
    engine::Ref<engine::Transform> girlRoot;
    engine::Ref<engine::SpriteRenderer> dryEye1;
    engine::Ref<engine::SpriteRenderer> dryEye2;
    engine::Ref<engine::SpriteRenderer> cleanEye1;
    engine::Ref<engine::SpriteRenderer> cleanEye2;
    engine::Ref<engine::SpriteRenderer> sadEyebrows;
    engine::Ref<engine::SpriteRenderer> happyEyebrows;
    engine::Ref<engine::SpriteRenderer> sadMouth;
    engine::Ref<engine::SpriteRenderer> happyMouth;
    /// Hit centres of the eyes, at z = 0 like the drop.
    engine::Ref<engine::Transform> leftEyeTarget;
    engine::Ref<engine::Transform> rightEyeTarget;
    /// World units from an eye centre within which a drop heals it.
    float eyeHitRadius = 0.55f;
    engine::Ref<engine::Transform> bottleRoot;
    /// At rest and squeezed.
    engine::Ref<engine::SpriteRenderer> bottleFrame1;
    engine::Ref<engine::SpriteRenderer> bottleFrame2;
    engine::Ref<engine::Transform> bottleNozzlePoint;
    /// The single drop, hidden while none falls.
    engine::Ref<engine::Transform> dropRoot;
    /// World units: the whole width of the sway.
    float bottleMoveRange = 4.4f;
    /// Seconds of one sway from side to side.
    float bottleMoveDuration = 1.4f;
    /// Seconds the squeezed picture shows.
    float bottleFrameSwapInterval = 0.14f;
    /// Seconds of a drop's fall to below the screen.
    float dropFallDuration = 0.8f;
    /// Punch-scale of a new drop, on every axis.
    float dropStartPunch = 0.12f;
    /// Seconds handed to the completion request.
    float completeDelay = 1.0f;
    std::string interactSfxName;
    std::string dropInEyeSfxName;
    engine::SceneEvent onLevelCompleteStarted;
    /// 0 the left eye, 1 the right (state of the run, not data).
    std::array<bool, 2> eyesHealed{false, false};
    engine::TweenHandle bottleMoveTween;
    engine::TweenHandle bottleFrameTween;
    engine::TweenHandle dropTween;
    bool isComplete = false;
    engine::Ref<engine::Camera> gameplayCamera;

    /// A drop within eyeHitRadius of the eye centre (distance in 3D).
    bool IsEyeHit(engine::Vector3 dropPosition, engine::Vector3 eyePosition) const;
    /// World y just below the view, where a missed drop ends.
    float GetDropMissY() const;

    static void Describe(engine::Schema<EyeDropsLevelController>& s);

protected:
    void Start() override;
    void Update() override;
    void OnDisable() override;

private:
    void SetFace(bool isHappy);
    void SetEyeVisuals(bool isLeftHealed, bool isRightHealed);
    void StartBottleLoop();
    void KillTweens();
    void TrySpawnDrop();
    void PlayBottleSqueeze();
    void CheckDropHit();
    void HealEye(int index);
    static void PunchSprite(engine::Transform* target, float strength);
    void CompleteLevel();
    void PlayGameplaySfx(const std::string& sfxName) const;
};

}  // namespace Velmora::Trickset::EyeDrops
