/*
 * Keeps a bee in the air with an endless chain of tweened hops. Start records the centre and
 * launches the first hop; FlyUpAndDown builds a sequence whose completion calls it again. The
 * handle is kept in flySequence so that BeeEatingManager can stop the chain when the bee is
 * tapped.
 */
#include "levels/tap/FrogAndBees/BeeFlying.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/data/Schema.h"
#include "engine/tween/Tweens.h"

namespace Velmora::Trickset::FrogAndBees {

void BeeFlying::Describe(engine::Schema<BeeFlying>& s) {
    using C = BeeFlying;
    s.Base<engine::Behaviour>();
    s.Field("mosquito", &C::mosquito);
    s.Field("flyHeight", &C::flyHeight);
    s.Field("duration", &C::duration);
    s.Field("xRange", &C::xRange);
    s.Field("rotateDuration", &C::rotateDuration);
    s.Field("originalPosition", &C::originalPosition);
}

void BeeFlying::Start() {
    mosquito = gameObject();
    originalPosition = transform()->position();
    FlyUpAndDown();
}

void BeeFlying::FlyUpAndDown() {
    engine::Transform* t = mosquito ? mosquito->transform() : transform();
    const float randomX = engine::Random::Range(-xRange, xRange);
    engine::Vector3 facing = t->localScale();
    // Taking the absolute value first drops the last hop's mirroring: a scale of -1.2 with an
    // offset of 0.4 becomes 1.2.
    facing.x = std::fabs(facing.x) * (randomX < 0.0f ? -1.0f : 1.0f);
    // Offsets count from the start position, not the current one, so the bee cannot drift away
    // over many hops.
    const engine::Vector3 top(originalPosition.x + randomX, originalPosition.y + flyHeight, 0.0f);
    flySequence = engine::tweens::Sequence();
    flySequence.Append(engine::tweens::Scale(t, facing, rotateDuration));
    flySequence.Join(engine::tweens::Move(t, top, duration).SetEase(engine::Ease::InOutSine));
    flySequence.Append(engine::tweens::MoveY(t, originalPosition.y, duration).SetEase(engine::Ease::InOutSine));
    flySequence.SetTarget(t).SetLink(gameObject());
    flySequence.OnComplete([self = engine::Ref<BeeFlying>(this)] {
        if (self) self->FlyUpAndDown();
    });
}

}  // namespace Velmora::Trickset::FrogAndBees
