#include "levels/common/RestingShake.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace Velmora::Trickset::Common {

void StepShake(engine::Transform* target, const engine::Vector3& rest, float& duration, float magnitude, float damping) {
    if (!target) return;
    if (duration > 0.0f) {
        target->SetLocalPosition(rest + engine::Random::insideUnitSphere() * magnitude);
        duration -= engine::Time::deltaTime() * damping;
    } else {
        duration = 0.0f;
        target->SetLocalPosition(rest);
    }
}

}  // namespace Velmora::Trickset::Common
