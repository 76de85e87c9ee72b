#pragma once
#include "engine/core/Behaviour.h"
#include "engine/data/SceneEvent.h"

namespace engine {
template <typename T> class Schema;
}

/// Counts the parts of the circle-rotate level that have snapped (each rotator's `onCompleted`
/// calls `CompleteLevel`) and asks for the completion once, `levelCompleteDelay` seconds after
/// the last needed one.
class CircleRotateManager : public engine::Behaviour {
public:
    bool useCountBasedCompletion = true;
    /// Parts needed (at least 1).
    int targetCount = 1;
    /// Calls past `targetCount` do not count.
    bool ignoreExtraCompleteCalls = true;
    int currentCount = 0;
    /// Raised when the completion is asked for.
    engine::SceneEvent onLevelCompleteStarted;
    /// Seconds from the last part to the completion.
    float levelCompleteDelay = 0.5f;
    bool isLevelCompleteTriggered = false;

    int CurrentCount() const { return currentCount; }
    /// The target of every rotator's `onCompleted`.
    void CompleteLevel();
    void RegisterCompletedObject();
    void TriggerLevelComplete();

    static void Describe(engine::Schema<CircleRotateManager>& s);

protected:
    void Awake() override;
};
