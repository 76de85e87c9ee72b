#pragma once
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/data/SceneEvent.h"

class EraseProgress;
class ScratchCardManager;
namespace engine {
class AudioSource;
class Camera;
class Collider2D;
class Transform;
template <typename T> class Schema;
}  // namespace engine

namespace Velmora::Trickset::HippoLipstick {

/// A lipstick rubbed over a character's lips rubs the bare lip layer away (an Erase card driven
/// through the gameplay controller's swipe source, only while the lipstick is over the lips); at
/// 75 % the lipstick slides off, the rest of the layer fades and the level completes.
class HippoLipstickLevelController : public engine::Behaviour {
public:
    engine::Ref<engine::Transform> lipstickRoot;
    engine::Ref<engine::Transform> lipstickRestPoint;
    engine::Ref<ScratchCardManager> scratchCardManager;
    /// The card's meter; without one, holding over the lips completes the level.
    engine::Ref<EraseProgress> eraseProgress;
    /// Rubbed fraction that completes.
    float completeThreshold = 0.75f;
    /// Seconds of the final fade of the remaining layer.
    float scratchFadeDuration = 0.3f;
    engine::Ref<engine::Collider2D> lipsTrigger;
    /// Used instead of lipsTrigger when that is unset.
    engine::LayerMask lipsLayer;
    /// Delay given to ScheduleLevelComplete (seconds).
    float completeDelay = 0.8f;
    /// Hold time over the lips that completes when there is no meter (seconds).
    float fallbackHoldOverLipsSeconds = 1.5f;
    /// Seconds of the exit move.
    float lipstickExitDuration = 0.35f;
    /// Horizontal exit distance (world units).
    float lipstickExitOffsetX = 6.0f;
    /// Clip played at completion.
    std::string completeSfxName;
    /// The rubbing loop.
    engine::Ref<engine::AudioSource> lipstickLoopSource;
    /// Seconds without progress after which the loop pauses.
    float lipstickLoopIdleTimeout = 0.2f;
    /// Raised when completion starts.
    engine::SceneEvent onLevelCompleteStarted;
    engine::Ref<engine::Camera> cam;
    bool isDragging = false;
    bool isComplete = false;
    /// Lipstick position minus the pointer's world position at pick-up.
    engine::Vector3 dragOffset{0.0f, 0.0f, 0.0f};
    float lipsHoldTime = 0.0f;
    float lastScratchProgressValue = -1.0f;
    float lipstickLoopLastProgressTime = 0.0f;
    bool lipstickLoopActive = false;

    static void Describe(engine::Schema<HippoLipstickLevelController>& s);

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    engine::Vector3 PointerWorld(engine::Vector2 screen) const;
    bool OverLips(engine::Vector3 point) const;
    void SetCardInput(bool enabled);
    void OnProgress(float progress);
    void StartLoop();
    void StopLoop();
    void PauseLoop();
    void Complete();
    void FinishCompletion();
};

}  // namespace Velmora::Trickset::HippoLipstick
