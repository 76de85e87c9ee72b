#pragma once
#include "engine/core/Behaviour.h"
#include "engine/data/SceneEvent.h"
#include "engine/tween/TweenHandle.h"
#include "framework/sound/AudioSources.h"

namespace engine {
template <typename T> class Schema;
}

namespace Velmora::Trickset::Gramophone {

/// The gramophone's completion: when its part has snapped (`CompleteLevel`), `onComplete` and the
/// buttons going, then after `completeDelay` seconds of unscaled time the completion sound stops
/// and the level completes, once.
class GramophoneHandler : public engine::Behaviour {
public:
    /// Channel of the completion sound, stopped at the completion.
    Velmora::Core::AudioSources completeSoundSource = Velmora::Core::AudioSources::gameplaySounds2;
    engine::SceneEvent onComplete;
    /// Seconds (unscaled) from the snap to the completion.
    float completeDelay = 0.5f;
    bool isCompleted = false;
    /// The pending delayed call.
    engine::TweenHandle completeTween;

    /// The target of the rotator's `onCompleted`.
    void CompleteLevel();
    void TriggerLevelComplete();
    void StopCompleteSound();

    static void Describe(engine::Schema<GramophoneHandler>& s);

protected:
    void OnDisable() override;
};

}  // namespace Velmora::Trickset::Gramophone
