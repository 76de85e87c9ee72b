#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/data/NamedEnum.h"
#include "engine/input/ColliderPointer.h"
#include "engine/tween/TweenHandle.h"

namespace engine {
class ParticleSystem;
class SpriteRenderer;
template <typename T> class Schema;
}  // namespace engine

namespace Velmora::Trickset::CloudRaining {

/// Clip names under "Sounds/Gameplay/".
TRICKSET_ENUM(SFX, None = 0, RainStart = 1, RainMid = 2, RainEnd = 3)

class CloudRainingManager;

/// A rain cloud: held, it rains and its dark layer fades; let go, the fade waits where it is.
/// Fully faded, it is done and takes no more presses.
class Cloud : public engine::Behaviour, public engine::IPointerCallbacks {
public:
    /// The dark layer that fades.
    engine::Ref<engine::SpriteRenderer> darkCloud;
    engine::Ref<engine::ParticleSystem> rainParticle;
    /// Set by the manager when the level starts.
    engine::Ref<CloudRainingManager> manager;
    /// Seconds of rain that fade a full dark layer.
    float fadeDuration = 2.0f;
    /// The dark layer's alpha when the level starts.
    float initialAlpha = 1.0f;
    engine::TweenHandle fadeTween;
    bool isRaining = false;
    /// The dark layer has fully faded.
    bool isCompleted = false;
    /// 1 - current alpha / initialAlpha.
    float currentProgress = 0.0f;
    /// The pending start of the rain loop sound.
    engine::Coroutine _cloudCoroutine;

    float GetProgress() const { return currentProgress; }
    void StartRaining();
    void StopRaining();

    static void Describe(engine::Schema<Cloud>& s);

protected:
    void Start() override;
    void OnDestroy() override;
    void OnMouseDown() override;
    void OnMouseUp() override;

private:
    engine::Routine StartRainLoopAfter(float seconds);
    void StopPendingLoop();
    void SetDarkAlpha(float alpha);
};

}  // namespace Velmora::Trickset::CloudRaining
