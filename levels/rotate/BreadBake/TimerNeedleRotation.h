#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/data/NamedEnum.h"
#include "engine/render/SpriteRenderer.h"

namespace engine {
template <typename T> class Schema;
}

namespace Velmora::Trickset::BreadBake {

TRICKSET_ENUM(SFX, None = 0, toasterTick = 1)

/// The toaster's wind-up timer: sideways swipes from the needle wind it clockwise, a step each
/// time the finger leaves a 20-pixel circle; a full turn wound, it runs down by itself, the toast
/// pops up and the level completes.
class TimerNeedleRotation : public engine::Behaviour {
public:
    /// The needle; a press on its object starts a wind.
    engine::Ref<engine::SpriteRenderer> needle;
    /// Pointer at the last applied step, screen pixels.
    engine::Vector2 swipeStart{0.0f};
    /// Pointer travel before a step applies, pixels.
    float swipeThreshold = 20.0f;
    /// Wound angle, degrees clockwise.
    float currentAngle = 0.0f;
    /// Degrees per pixel of sideways travel.
    float rotationSpeed = 0.5f;
    /// Seconds the pointer has stayed within the threshold.
    float stationaryTime = 0.0f;
    /// Still time after which the ticking stops, seconds.
    float stationaryThreshold = 1.0f;
    /// Rate at which the needle follows its target angle, per second.
    float lerpSpeed = 5.0f;
    engine::LayerMask componentsLayer;
    /// Moves down at the end.
    engine::Ref<engine::GameObject> tubeHolder;
    /// The toast, popped up at the end.
    engine::Ref<engine::GameObject> breadsHolder;
    bool isDragging = false;

    /// A full turn wound: input off and the finale.
    void RotateBack();
    /// The finger has held still: the ticking stops.
    void RunStationaryLogic();

    static void Describe(engine::Schema<TimerNeedleRotation>& s);

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void Held(engine::Vector2 p);
    bool finaleStarted_ = false;
};

}  // namespace Velmora::Trickset::BreadBake
