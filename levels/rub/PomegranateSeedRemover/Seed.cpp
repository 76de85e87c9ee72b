/*
 * Carries a seed from the first touch to its removal. FallDown latches isFalling, turns the
 * collider off, spawns the juice and starts a tween sequence that runs on by itself. When the
 * sequence ends, its callback calls the manager's GameComplete and then destroys the seed, so the
 * manager hears of a seed after its drop and not at the touch.
 */
#include "levels/rub/PomegranateSeedRemover/Seed.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/data/Schema.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"
#include "levels/common/ChannelState.h"
#include "levels/common/GameplaySfx.h"
#include "levels/rub/PomegranateSeedRemover/PomegranateSeedManager.h"

namespace Velmora::Trickset::PomegranateSeedRemover {

namespace {

using engine::Vector3;
namespace tw = engine::tweens;

constexpr int kFallingOrder = 5;
constexpr float kJuiceSeconds = 0.6f;  // the spurt's life
constexpr float kPopHeight = 0.3f;     // world units
constexpr float kDropDepth = 20.0f;    // world units, out of view

}  // namespace

void Seed::Describe(engine::Schema<Seed>& s) {
    s.Base<engine::Behaviour>();
    s.Field("manager", &Seed::manager);
    s.Field("seedCollider", &Seed::seedCollider);
    s.Field("isFalling", &Seed::isFalling);
}

void Seed::FallDown() {
    // A finger resting on the seed calls this on frame after frame; the latch keeps a second
    // sequence, and a second report to the manager, from starting.
    if (isFalling) return;
    isFalling = true;
    // Seeds swept in quick succession share this channel: one that falls while it is still playing
    // adds no sound and does not cut the clip short.
    if (!Common::GameplayChannelPlaying(Velmora::Core::AudioSources::gameplaySounds2))
        Common::PlayGameplaySfx(Velmora::Core::AudioSources::gameplaySounds2, "AnarFall");
    if (auto* picture = gameObject()->GetComponent<engine::SpriteRenderer>()) picture->sortingOrder = kFallingOrder;
    if (seedCollider) seedCollider->SetEnabled(false);
    engine::Transform* t = transform();
    if (manager && manager->seedJuiceParticle) {
        // Under the level object, not the scene, so leaving the level takes it too.
        engine::GameObject* juice = engine::Instantiate(manager->seedJuiceParticle.get(), t->position(),
                                                        engine::Quaternion(1.0f, 0.0f, 0.0f, 0.0f),
                                                        manager->transform());
        juice->SetActive(true);
        engine::Destroy(juice, kJuiceSeconds);
    }
    // Read before any tween runs, because the targets below are absolute: a seed at y 1 rises to
    // 1.3 and then drops to -19.
    const Vector3 s = t->localScale();
    const float y = t->position().y;
    engine::SequenceHandle seq = tw::Sequence();
    seq.Append(tw::ScaleY(t, 0.8f * s.y, 0.1f));
    seq.Join(tw::ScaleX(t, 1.2f * s.x, 0.1f));
    seq.AppendInterval(0.05f);
    seq.Append(tw::Scale(t, 1.3f * s, 0.12f).SetEase(engine::Ease::OutBack));
    seq.Join(tw::MoveY(t, y + kPopHeight, 0.12f));
    seq.Append(tw::Scale(t, s, 0.05f));
    seq.Append(tw::Rotate(t, Vector3(0.0f, 0.0f, engine::Random::Range(-30.0f, 30.0f)), 0.2f));
    // Joined to the 0.2 s turn but longer, so it sets the end: 0.1 + 0.05 + 0.12 + 0.05 + 0.5 =
    // 0.82 s.
    seq.Join(tw::MoveY(t, y - kDropDepth, 0.5f).SetEase(engine::Ease::InQuad));
    const engine::Ref<Seed> self(this);
    seq.SetTarget(t).SetLink(gameObject()).OnComplete([self] {
        if (!self) return;
        if (self->manager) self->manager->GameComplete();
        engine::Destroy(self->gameObject());
    });
}

}  // namespace Velmora::Trickset::PomegranateSeedRemover
