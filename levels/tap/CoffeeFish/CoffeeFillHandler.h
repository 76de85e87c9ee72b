#pragma once
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/data/NamedEnum.h"
#include "engine/data/SceneEvent.h"
#include "framework/sound/AudioSources.h"

namespace engine {
class Camera;
class Collider2D;
template <typename T> class Schema;
}  // namespace engine

namespace Velmora::Trickset::CoffeeFish {

class SpriteRendererVerticalFill;

/// Clip names of the level.
TRICKSET_ENUM(SFX, None = 0, coffeeDrip = 1, coffeePour = 2)

/// Holding the pour area fills the cup from the bottom; at 90 % the rest pours by itself into the
/// cup and the pipe in 0.35 s and the level completes 0.15 s later. Nothing drains.
class CoffeeFillHandler : public engine::Behaviour {
public:
    engine::Ref<SpriteRendererVerticalFill> coffee;
    /// Fills only during the automatic pour.
    engine::Ref<SpriteRendererVerticalFill> coffeeInPipe;
    /// The pour area a press must hit.
    engine::Ref<engine::Collider2D> inputCol;
    engine::LayerMask componentsLayer;
    /// Seconds of holding from empty to autoStartFill.
    float holdDurationToNinety = 1.5f;
    /// Fill (0..1) where holding stops and the automatic pour starts.
    float autoStartFill = 0.9f;
    /// Seconds.
    float autoFillDuration = 0.35f;
    float completionDelay = 0.15f;
    Velmora::Core::AudioSources holdSoundSource = Velmora::Core::AudioSources::gameplaySounds;
    std::string holdSoundName;
    Velmora::Core::AudioSources autoFillSoundSource = Velmora::Core::AudioSources::gameplaySounds2;
    std::string autoFillSoundName;
    engine::SceneEvent onCompletionStarted;
    bool isHolding = false;
    bool isAutoFilling = false;
    bool isComplete = false;
    /// The holding touch's finger; -1 for the mouse or no hold.
    int activeFingerId = -1;
    /// Seconds since the automatic pour started.
    float autoFillTimer = 0.0f;
    float autoStartCoffeeFill = 0.0f;
    float autoStartPipeFill = 0.0f;

    /// GameManager::instance->mainCamera, else none (no fallback).
    engine::Camera* stepCamera() const;

    static void Describe(engine::Schema<CoffeeFillHandler>& s);

protected:
    void Awake() override;
    void OnEnable() override;
    void Update() override;
    void OnDisable() override;

private:
    void ClampValues();
    void ReadInput();
    void TryBeginHold(engine::Vector2 screen, int fingerId);
    void EndHold();
    void HoldStep(float dt);
    void StartAutoFill();
    void PourStep(float dt);
    void StopChannels() const;
};

}  // namespace Velmora::Trickset::CoffeeFish
