#pragma once
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/data/SceneEvent.h"

namespace engine {
class SpriteRenderer;
class Transform;
template <typename T> class Schema;
}  // namespace engine

namespace Velmora::Trickset::GiraffeTeethBrush {

/// A boy climbs the giraffe's neck one step per tap; at the top he brushes the dirt off its teeth
/// and the level completes 1.5 s after the last tap.
class GiraffeTeethLevelController : public engine::Behaviour {
public:
    engine::Ref<engine::Transform> boyRoot;
    /// The bottom and the top of the climb.
    engine::Ref<engine::Transform> startAnchor;
    engine::Ref<engine::Transform> topAnchor;
    /// The two climbing pictures and the brushing one.
    engine::Ref<engine::SpriteRenderer> boyStep1;
    engine::Ref<engine::SpriteRenderer> boyStep2;
    engine::Ref<engine::SpriteRenderer> boyBrushing;
    engine::Ref<engine::Transform> giraffeRoot;
    engine::Ref<engine::SpriteRenderer> dirtyTeeth;
    int tapsRequired = 8;
    /// Seconds of one climbing step.
    float stepMoveDuration = 0.2f;
    float climbPunchScale = 0.06f;
    /// Seconds.
    float cleanDuration = 0.7f;
    float completeDelay = 0.8f;
    std::string interactSfxName;
    std::string completeSfxName;
    engine::SceneEvent onLevelCompleteStarted;
    int tapCount = 0;
    bool showStep1 = true;
    bool isCleaning = false;
    bool isComplete = false;

    static void Describe(engine::Schema<GiraffeTeethLevelController>& s);

protected:
    void Start() override;
    void Update() override;

private:
    void SetBoyPoseClimb(bool showFirst);
    void SetBoyPoseBrushing();
    void OnTapClimb();
    void StartCleaning();
    void CompleteLevel();
    void PlayGameplaySfx(const std::string& sfxName);
};

}  // namespace Velmora::Trickset::GiraffeTeethBrush
