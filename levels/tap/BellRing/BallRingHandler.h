#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/data/NamedEnum.h"
#include "engine/tween/TweenHandle.h"

namespace engine {
class Camera;
class GameObject;
template <typename T> class Schema;
}  // namespace engine

namespace Velmora::Trickset::BellRing {

/// Clip names of the level.
TRICKSET_ENUM(SFX, None = 0, bellRing = 1, meow3 = 2)

/// A hand bell that slides in and sways; the tap on the bell rings it fast, a cat comes, meows,
/// the bell calms and the level completes about 5 s after the tap.
class BallRingHandler : public engine::Behaviour {
public:
    /// The hand bell group that slides in.
    engine::Ref<engine::GameObject> handBell;
    /// The bell body: the only object whose tap counts.
    engine::Ref<engine::GameObject> bell;
    /// The swinging clapper.
    engine::Ref<engine::GameObject> bellPart;
    /// The cat, shown during the ringing.
    engine::Ref<engine::GameObject> Cat;
    engine::LayerMask componentsLayer;
    /// The object tapped.
    engine::Ref<engine::GameObject> selectedGameObject;
    /// The bell body's sway.
    engine::TweenHandle callBack;
    /// The clapper's sway.
    engine::TweenHandle partCallBack;

    /// GameManager::instance->mainCamera.
    engine::Camera* stepCamera() const;

    static void Describe(engine::Schema<BallRingHandler>& s);

protected:
    void Start() override;
    void Update() override;

private:
    engine::Routine RingTheBell();
    /// A looping sway of `object` to `amplitude` degrees and back, `seconds` each way.
    engine::TweenHandle Sway(engine::GameObject* object, float amplitude, float seconds);
    /// Each sway back to its rest angle, then killed.
    void ResetSways();
};

}  // namespace Velmora::Trickset::BellRing
