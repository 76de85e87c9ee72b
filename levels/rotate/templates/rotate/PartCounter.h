#pragma once
// The completion count of the rotate levels: each part's `onCompleted` calls CompleteLevel; the
// completion is asked for once, `levelCompleteDelay` seconds after the last part needed. A level's
// counter derives from it under its own name and may add a step before the completion.
#include "engine/core/Behaviour.h"
#include "engine/data/Schema.h"
#include "engine/data/SceneEvent.h"

namespace Velmora::Trickset::Rotate {

class PartCounter : public engine::Behaviour {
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
    /// The target of every part's `onCompleted`.
    void CompleteLevel();
    void RegisterCompletedObject();
    void TriggerLevelComplete();

    /// The shared fields and CompleteLevel, for a counter's Describe.
    template <typename T>
    static void DescribeShared(engine::Schema<T>& s) {
        s.template Base<engine::Behaviour>();
        s.Field("useCountBasedCompletion", &PartCounter::useCountBasedCompletion);
        s.Field("targetCount", &PartCounter::targetCount);
        s.Field("ignoreExtraCompleteCalls", &PartCounter::ignoreExtraCompleteCalls);
        s.Field("currentCount", &PartCounter::currentCount);
        s.Field("onLevelCompleteStarted", &PartCounter::onLevelCompleteStarted);
        s.Field("levelCompleteDelay", &PartCounter::levelCompleteDelay);
        s.Field("isLevelCompleteTriggered", &PartCounter::isLevelCompleteTriggered);
        s.Method("CompleteLevel", &T::CompleteLevel);
    }

protected:
    PartCounter() = default;
    /// Puts `targetCount` and `levelCompleteDelay` in range.
    void Awake() override;
    /// Runs once, just before the completion is asked for.
    virtual void BeforeLevelComplete() {}
};

}  // namespace Velmora::Trickset::Rotate
