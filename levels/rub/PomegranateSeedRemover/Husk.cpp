/*
 * Plays a husk's fall as a flip followed by a drop, then enables the seeds' colliders through the
 * manager and destroys the husk. The fall lasts 0.7 s in all, and the seeds stay as they were
 * until it ends.
 */
#include "levels/rub/PomegranateSeedRemover/Husk.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/data/Schema.h"
#include "engine/physics/Collider2D.h"
#include "engine/tween/Tweens.h"
#include "levels/common/GameplaySfx.h"
#include "levels/rub/PomegranateSeedRemover/PomegranateSeedManager.h"

namespace Velmora::Trickset::PomegranateSeedRemover {

namespace {
constexpr float kFlipDegrees = 90.0f;
constexpr float kFlipSeconds = 0.3f;
constexpr float kDropDepth = 20.0f;  // world units
constexpr float kDropSeconds = 0.4f;
}  // namespace

void Husk::Describe(engine::Schema<Husk>& s) {
    s.Base<engine::Behaviour>();
    s.Field("manager", &Husk::manager);
    s.Field("IsFalling", &Husk::IsFalling);
}

void Husk::FallOff(int direction) {
    // Set before the animation starts, because the drag handler checks it and must stop turning a
    // husk that the tween now rotates.
    IsFalling = true;
    Common::PlayGameplaySfx(Velmora::Core::AudioSources::gameplaySounds, "AnarChilka");
    if (auto* collider = gameObject()->GetComponent<engine::Collider2D>()) collider->SetEnabled(false);
    engine::Transform* t = transform();
    const engine::Ref<Husk> self(this);
    engine::SequenceHandle seq = engine::tweens::Sequence();
    seq.Append(engine::tweens::Rotate(t, engine::Vector3(0.0f, 0.0f, static_cast<float>(direction) * kFlipDegrees),
                                      kFlipSeconds)
                   .SetEase(engine::Ease::OutBack));
    // The end height is worked out now, before the flip runs: a husk at y = 3 drops to y = -17.
    seq.Append(engine::tweens::MoveY(t, t->position().y - kDropDepth, kDropSeconds).SetEase(engine::Ease::InQuad));
    seq.SetTarget(t).SetLink(gameObject()).OnComplete([self] {
        // The callback runs later, so it checks through a reference that the husk still exists.
        if (!self) return;
        if (self->manager) self->manager->SetSeedColliderStatus(true);
        engine::Destroy(self->gameObject());
    });
}

}  // namespace Velmora::Trickset::PomegranateSeedRemover
