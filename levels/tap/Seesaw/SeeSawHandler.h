#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/tween/TweenHandle.h"

namespace engine {
class Camera;
template <typename T> class Schema;
}  // namespace engine

namespace Velmora::Trickset::Seesaw {

/// Taps on the two children, in turn and starting with `boy2`, tip the plank to the tapped
/// child's side, each swing 0.5 s quicker than the last; the swing that leaves `swingValue` at
/// 0.25 s or less is the last: the plank then rocks by itself and the level completes 1.5 s later.
class SeeSawHandler : public engine::Behaviour {
public:
    /// The plank that tilts.
    engine::Ref<engine::GameObject> seesawswing;
    /// A tap on `boy1` tilts the plank to +20 degrees, on `boy2` to -20.
    engine::Ref<engine::GameObject> boy1;
    engine::Ref<engine::GameObject> boy2;
    /// Which child was tapped last (true: `boy1`).
    bool isBoy1 = true;
    /// The layers a tap must hit.
    engine::LayerMask componentsLayer;
    /// Seconds of the next swing; 0.5 less after each accepted tap while at least 0.34.
    float swingValue = 0.0f;
    /// The running swing.
    engine::TweenHandle seesawTween;

    /// The gameplay camera.
    engine::Camera* stepCamera() const;

    static void Describe(engine::Schema<SeeSawHandler>& s);

protected:
    void Start() override;
    void Update() override;

private:
    engine::Routine SeeSawPlay(float value);
};

/// Whether taps from a start swing time of `swingValue` seconds ever reach the last swing: the
/// time falls by 0.5 while at least 0.34, and only a fall to 0.25 or less ends the level.
bool SwingSequenceEnds(float swingValue);

}  // namespace Velmora::Trickset::Seesaw
