#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
class Image;
class Transform;
template <typename T> class Schema;
}  // namespace engine

namespace Velmora::Trickset::FlappyBee {

class PlayerController;

/// The tunnel and the start: a tap on the bee starts the flight, then the tunnel scrolls left
/// to its end over `duration` seconds while the bar fills.
class FlappyBeeHandler : public engine::Behaviour {
public:
    engine::Ref<PlayerController> beePlayer;
    /// The scrolling obstacles.
    engine::Ref<engine::Transform> tunnel;
    /// The progress bar's fill.
    engine::Ref<engine::Image> flappyProgress;
    /// Shown while flying.
    engine::Ref<engine::GameObject> flappyProgressBar;
    /// Hidden once flying.
    engine::Ref<engine::GameObject> tapToStart;
    /// Seconds of the scroll.
    float duration = 10.0f;
    /// Seconds scrolled so far.
    float elapsedTime = 0.0f;
    /// The tunnel's start and end positions, world units (the end at x = -37).
    engine::Vector3 initialPosition{0.0f, 0.0f, 0.0f};
    engine::Vector3 targetPosition{0.0f, 0.0f, 0.0f};
    /// Where taps hit the bee.
    engine::LayerMask componentsLayer;

    /// Whether a press of this frame lands on `componentsLayer`.
    bool PressHitsBee() const;

    static void Describe(engine::Schema<FlappyBeeHandler>& s);

protected:
    void Start() override;
    void Update() override;

private:
    /// The first tap on the bee has come.
    bool started_ = false;
};

}  // namespace Velmora::Trickset::FlappyBee
