#pragma once
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/data/SceneEvent.h"
#include "engine/render/Camera.h"
#include "engine/render/fx/ParticleSystem.h"
#include "levels/drag/Singing/Animal.h"
#include "levels/drag/templates/controller/ControllerCopy.h"

namespace Velmora::Trickset::Singing {

/// A row of animals under a wand that slides sideways after the finger: the animal nearest the
/// wand's tip sings while the finger is down; each needs enough singing in total for its tick.
class SingingLevelController : public ControllerCopy {
public:
    std::vector<Animal> animals;
    /// Moves in x only.
    engine::Ref<engine::Transform> wandRoot;
    /// Its x chooses the singer.
    engine::Ref<engine::Transform> wandTip;
    /// Rate (per second) at which the wand closes on the pointer's x.
    float wandFollowLerp = 18.0f;
    std::vector<engine::Ref<engine::ParticleSystem>> wandStars;
    int singsRequiredPerAnimal = 1;
    /// Seconds of singing in total an animal needs for its tick.
    float requiredSingingSeconds = 2.0f;
    /// World units and seconds of a singer's bob.
    float singBob = 0.08f;
    float singBobDuration = 0.18f;
    /// Seconds handed to the completion request.
    float completeDelay = 0.5f;
    std::string completeSfxName;
    engine::SceneEvent onLevelCompleteStarted;
    /// World units another animal must be nearer before the singer changes, for switchDwellTime seconds.
    float switchHysteresis = 0.35f;
    float switchDwellTime = 0.05f;
    engine::Ref<engine::Camera> cam;
    bool isComplete = false;
    float wandFixedY = 0.0f;
    float wandFixedZ = 0.0f;
    int currentSingingIdx = -1;
    int candidateIdx = -1;
    float candidateTime = 0.0f;
    std::string currentLoopSfxName;
    bool hasStartedInteraction = false;

    int RequiredSingCount() const { return singsRequiredPerAnimal < 1 ? 1 : singsRequiredPerAnimal; }
    float RequiredSingingSeconds() const { return requiredSingingSeconds < 0.01f ? 0.01f : requiredSingingSeconds; }
    void PlayGameplaySfx(const std::string& sfxName);

    std::vector<ControllerMove> RemainingMoves() const override;
    float CompletionSeconds() const override { return completeDelay; }
    engine::GameObject* HeldPiece() const override;
    int CountedPieces() const override;
    bool LevelDone() const override { return isComplete; }

    static void Describe(engine::Schema<SingingLevelController>& s);

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    bool Present(int i) const;
    void FollowWand();
    void ChooseSinger();
    void SwitchSingingAnimal(int index);
    void CountProgress();
    void SetStars(bool on);
    void StopSingingNow();
    void StopCurrentSingingLoop();
    void PlaySingingLoopForAnimal(const Animal& animal);
    void TriggerComplete();
    /// One error per gap in the row: a missing entry keeps the level from completing.
    void CheckData() const;
};

}  // namespace Velmora::Trickset::Singing
