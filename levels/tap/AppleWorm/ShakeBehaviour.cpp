#include "levels/tap/AppleWorm/ShakeBehaviour.h"

#include "engine/core/Transform.h"
#include "engine/data/Schema.h"
#include "engine/input/Input.h"
#include "engine/platform/Haptics.h"
#include "levels/common/CameraPick.h"
#include "levels/common/InputGate.h"
#include "levels/common/RestingShake.h"
#include "levels/common/StepCamera.h"

namespace Velmora::Trickset::AppleWorm {

namespace {
constexpr float kShakeSeconds = 2.0f;
}  // namespace

void ShakeBehaviour::Describe(engine::Schema<ShakeBehaviour>& s) {
    using C = ShakeBehaviour;
    s.Base<engine::Behaviour>();
    s.Field("shakeObjectTransform", &C::shakeObjectTransform);
    s.Field("shakeDuration", &C::shakeDuration);
    s.Field("shakeMagnitude", &C::shakeMagnitude);
    s.Field("dampingSpeed", &C::dampingSpeed);
    s.Field("initialPosition", &C::initialPosition);
    s.Field("layerMask", &C::layerMask);
}

void ShakeBehaviour::Start() { Common::ShakeCameraUnlessNamed(shakeObjectTransform, initialPosition); }

void ShakeBehaviour::LateUpdate() {
    engine::Transform* target = shakeObjectTransform.get();
    if (!target || Common::InputHeldOrOverUI()) return;
    const engine::PointerState pointer = engine::Input::PrimaryPointer();
    if (pointer.down && Common::CameraPick(Common::StepCamera(), pointer.position, layerMask.value)) {
        engine::Haptics::Play(engine::HapticType::Medium);
        shakeDuration = kShakeSeconds;
    }
    Common::StepShake(target, initialPosition, shakeDuration, shakeMagnitude, dampingSpeed);
}

void ShakeBehaviour::OnDestroy() {
    // The gameplay camera outlives the level: leave it at rest.
    if (shakeObjectTransform) shakeObjectTransform->SetLocalPosition(initialPosition);
}

}  // namespace Velmora::Trickset::AppleWorm
