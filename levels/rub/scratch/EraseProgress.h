#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "levels/rub/scratch/ScratchEnums.h"

class ScratchCard;
namespace engine { template <typename T> class Schema; }

/// The rubbed fraction of one card, 0..1 in steps of 1/255: the counted texels' mean mask value
/// as an 8-bit target would hold it, read from the mask's running sums in constant time. Measured
/// in every frame in which a stamp reached the card; reported to OnProgress, and once to
/// OnCompleted at the end value (1 in Erase mode, 0 in Restore mode).
class EraseProgress : public engine::Behaviour {
public:
    using ProgressHandler = engine::Event<float>;

    /// The measured card (scene data).
    engine::Ref<ScratchCard> Card;
    /// Called with each new value.
    ProgressHandler OnProgress;
    /// Called once with the end value.
    ProgressHandler OnCompleted;
    /// The card's mode when last looked at; a change re-arms the meter.
    Rubwick::Core::ScratchMode scratchMode = Rubwick::Core::ScratchMode::Erase;
    /// The last measured value (0..1); levels may preset it.
    float currentProgress = 0.0f;
    /// The end value was reached; measuring stops.
    bool isCompleted = false;

    /// currentProgress.
    float GetProgress() const { return currentProgress; }
    void setCustomeProgress(float customProgress) { currentProgress = customProgress; }
    /// Clears isCompleted, so measuring resumes.
    void ResetProgress() { isCompleted = false; }

    static void Describe(engine::Schema<EraseProgress>& s);

protected:
    void Start() override;
    void LateUpdate() override;

private:
    void Measure();
};
