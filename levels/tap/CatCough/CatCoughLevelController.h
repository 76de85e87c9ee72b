#pragma once
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/data/SceneEvent.h"
#include "engine/tween/TweenHandle.h"

namespace engine {
class SpriteRenderer;
class Transform;
template <typename T> class Schema;
}  // namespace engine

namespace Velmora::Trickset::CatCough {

/// A cat with something in its throat: every tap is a cough; the fifth throws up a fish, the cat
/// smiles and the level completes 1.2 s after that tap. Every tween and delayed call it starts
/// ends with the level object.
class CatCoughLevelController : public engine::Behaviour {
public:
    /// The cat at rest, coughing and smiling.
    engine::Ref<engine::SpriteRenderer> catSprite1;
    engine::Ref<engine::SpriteRenderer> catSprite2;
    engine::Ref<engine::SpriteRenderer> catSmileSprite;
    engine::Ref<engine::Transform> fishRoot;
    engine::Ref<engine::Transform> fishLandPoint;
    int tapsRequired = 5;
    /// Punch of each cough and its seconds.
    float catPunchScale = 0.12f;
    float catPunchDuration = 0.18f;
    /// Seconds of the fish's flight, also the wait before the smile.
    float fishLaunchDuration = 0.55f;
    /// World units.
    float fishArcHeight = 1.2f;
    /// Seconds from the last tap to the completion.
    float completeDelay = 1.2f;
    /// Seconds the cough picture shows.
    float coughFrameDuration = 0.1f;
    std::vector<std::string> interactSfxNames;
    std::string vomitSfxName = "cat-vomitting";
    std::string completeSfxName;
    engine::SceneEvent onLevelCompleteStarted;
    int tapCount = 0;
    bool isComplete = false;
    engine::Ref<engine::Transform> catRoot;
    engine::SequenceHandle coughSequence;

    static void Describe(engine::Schema<CatCoughLevelController>& s);

protected:
    void Start() override;
    void Update() override;

private:
    void SetCatSprite(bool sprite1Active);
    void OnTap();
    void PlayRandomInteractSfx();
    void PlayCoughCycle();
    void PunchCat();
    void TriggerVomit();
    void LaunchFish();
    void ShowSmile();
    void PlayGameplaySfx(const std::string& sfxName);
};

}  // namespace Velmora::Trickset::CatCough
