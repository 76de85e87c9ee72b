#pragma once
#include <optional>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/input/ColliderPointer.h"

namespace engine {
class Transform;
template <typename T> class Schema;
}  // namespace engine

namespace Velmora::Trickset::CatDrinking {

/// The bowl: the milk shrinks lap by lap; when it is gone the cat meows and the level completes
/// 0.8 s later.
class CatDrinkingManager : public engine::Behaviour {
public:
    /// The milk, which shrinks by local scale.
    engine::Ref<engine::Transform> milkTransform;

    /// The milk is empty.
    void GameComplete();

    static void Describe(engine::Schema<CatDrinkingManager>& s);

private:
    bool completed_ = false;
};

/// The cat: a tap on it laps once (tongue down and up, then the milk shrinks a step); taps during
/// a lap are ignored.
class CatController : public engine::Behaviour, public engine::IPointerCallbacks {
public:
    engine::Ref<CatDrinkingManager> catDrinkingManager;
    engine::Ref<engine::GameObject> catTongue;
    /// The tongue's world y at rest and dipped.
    float tongueStartY = -1.4f;
    float tongueEndY = -0.8f;
    /// Seconds of each tongue move.
    float tongueTweenDuration = 0.15f;
    /// Local-scale step per lap.
    float milkShrinkAmount = 0.1f;
    /// Seconds.
    float milkShrinkDuration = 0.3f;
    /// A lap runs, or the milk is empty.
    bool isAnimating = false;
    /// The lapping-sound sequence; kept once started, until StopSounds.
    std::optional<engine::Coroutine> catSoundCoroutine;

    /// One lap.
    void DrinkMilk();
    /// Starts the lapping sounds once ("cat1", "cat2", "cat3", each after the one before).
    void PlaySounds();
    /// Stops the lapping sounds and their channel.
    void StopSounds();

    void OnMouseDown() override;

    static void Describe(engine::Schema<CatController>& s);

private:
    engine::Routine LapSounds();
};

}  // namespace Velmora::Trickset::CatDrinking
