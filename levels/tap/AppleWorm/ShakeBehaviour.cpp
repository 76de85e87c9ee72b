/*
 * Checks each frame for a tap on the masked layers, starts the inherited shake on a hit and then
 * advances it.
 */
#include "levels/tap/AppleWorm/ShakeBehaviour.h"

#include "engine/input/Input.h"
#include "levels/common/CameraPick.h"
#include "levels/common/InputGate.h"
#include "levels/common/StepCamera.h"

namespace Velmora::Trickset::AppleWorm {

void ShakeBehaviour::Describe(engine::Schema<ShakeBehaviour>& s) {
    Common::DescribeRestingShake(s);
    s.Field("layerMask", &ShakeBehaviour::layerMask);
}

void ShakeBehaviour::LateUpdate() {
    if (!shakeObjectTransform || Common::InputHeldOrOverUI()) return;
    const engine::PointerState pointer = engine::Input::PrimaryPointer();
    if (pointer.down && Common::CameraPick(Common::StepCamera(), pointer.position, layerMask.value)) TriggerShake();
    // Runs after the trigger, so a new shake gets its first step in the frame of the tap.
    ShakeEffect();
}

}  // namespace Velmora::Trickset::AppleWorm
