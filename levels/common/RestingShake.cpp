/*
 * Shakes a transform about a fixed rest position while the caller's remaining time runs down.
 * ShakeCameraUnlessNamed belongs before the first StepShake, since it may fill in both the target
 * and the rest.
 */
#include "levels/common/RestingShake.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "levels/common/StepCamera.h"

namespace Velmora::Trickset::Common {

void StepShake(engine::Transform* target, const engine::Vector3& rest, float& duration, float magnitude, float damping) {
    if (!target) return;
    if (duration > 0.0f) {
        // Offsets start from rest and not from the current position, so they never add up to a
        // drift.
        target->SetLocalPosition(rest + engine::Random::insideUnitSphere() * magnitude);
        // Damping scales the length of the shake, not its strength: 2 s at damping 2 last about 1
        // s.
        duration -= engine::Time::deltaTime() * damping;
    } else {
        duration = 0.0f;
        target->SetLocalPosition(rest);
    }
}

void ShakeCameraUnlessNamed(engine::Ref<engine::Transform>& target, engine::Vector3& rest) {
    if (target) return;
    if (engine::Camera* camera = StepCamera()) {
        target = camera->transform();
        rest = camera->transform()->localPosition();
    }
}

}  // namespace Velmora::Trickset::Common
