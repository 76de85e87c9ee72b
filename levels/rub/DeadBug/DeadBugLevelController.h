#pragma once
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/data/SceneEvent.h"
#include "levels/rub/DeadBug/CirclingBug.h"

class EraseProgress;
class ScratchCardManager;
namespace engine {
class AudioSource;
class SpriteRenderer;
class Transform;
template <typename T> class Schema;
}  // namespace engine

namespace Velmora::Trickset::DeadBug {

/// A dead roach under a layer of poison (an Erase card the finger wipes continuously through the
/// gameplay controller's swipe source) while bugs circle it; at 75 % the poison fades, the bugs
/// gather, lift the roach and carry it off, and the level completes.
class DeadBugLevelController : public engine::Behaviour {
public:
    engine::Ref<engine::Transform> roachRoot;
    engine::Ref<ScratchCardManager> scratchCardManager;
    engine::Ref<EraseProgress> eraseProgress;
    /// Wiped fraction that ends the wiping.
    float eraseThreshold = 0.75f;
    /// Seconds of the poison's final fade.
    float poisonFadeDuration = 0.35f;
    std::vector<CirclingBug> circlingBugs;
    /// Orbit radius (world units) and speed (degrees a second).
    float circleRadius = 2.8f;
    float circleSpeed = 60.0f;
    /// Seconds for the bugs to gather.
    float gatherDuration = 0.6f;
    /// How far the roach is lifted (world units).
    float liftHeight = 0.5f;
    /// Seconds of the carry-off move, and its distance along x (world units).
    float exitDuration = 1.2f;
    float exitX = -8.0f;
    /// Delay given to ScheduleLevelComplete (seconds).
    float completeDelay = 1.5f;
    std::string interactSfxName;
    std::string completeSfxName;
    engine::Ref<engine::AudioSource> scratchLoopSource;
    engine::Ref<engine::AudioSource> antsWalkLoopSource;
    /// Seconds without progress after which the wiping loop pauses.
    float scratchLoopIdleTimeout = 0.25f;
    engine::SceneEvent onLevelCompleteStarted;
    bool isComplete = false;
    bool poisonWiped = false;
    bool isCircling = true;
    float lastScratchProgressValue = -1.0f;
    float scratchLoopLastProgressTime = 0.0f;
    bool scratchLoopActive = false;

    static void Describe(engine::Schema<DeadBugLevelController>& s);

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void PlaceBug(CirclingBug& bug);
    void OnProgress(float progress);
    void EndWiping();
    void Gather();
    void CarryOff();
    void FinishCompletion();
    engine::SpriteRenderer* PoisonSprite() const;
};

}  // namespace Velmora::Trickset::DeadBug
