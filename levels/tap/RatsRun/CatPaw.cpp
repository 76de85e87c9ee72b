/*
 * Shows the paw at a given point by scaling it up from nothing, holding it briefly and scaling it
 * down again; left undisturbed this takes 0.12 + 0.08 + 0.12 = 0.32 s.
 */
#include "levels/tap/RatsRun/CatPaw.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/data/Schema.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"

namespace Velmora::Trickset::RatsRun {

namespace {
constexpr float kPopSeconds = 0.12f;
constexpr float kHoldSeconds = 0.08f;
}  // namespace

void CatPaw::Describe(engine::Schema<CatPaw>& s) {
    s.Base<engine::Behaviour>();
    s.Field("pawRenderer", &CatPaw::pawRenderer);
}

void CatPaw::Start() { transform()->SetLocalScale(engine::Vector3(0.0f)); }

void CatPaw::PlayHitAnimation(engine::Vector3 worldPosition) {
    engine::Transform* t = transform();
    t->SetPosition(worldPosition);
    // Stops a scale tween still running from an earlier tap, which would otherwise go on writing
    // over the reset to zero.
    engine::tweens::Kill(t);
    t->SetLocalScale(engine::Vector3(0.0f));
    const engine::Ref<engine::Transform> paw(t);
    engine::GameObject* owner = gameObject();
    engine::tweens::Scale(t, 1.0f, kPopSeconds).SetEase(engine::Ease::OutBack).OnComplete([paw, owner] {
        engine::tweens::DelayedCall(kHoldSeconds, [paw] {
            // The paw is tested again because the hold has passed since it was captured.
            if (paw) engine::tweens::Scale(paw.get(), 0.0f, kPopSeconds).SetEase(engine::Ease::InBack);
        }).SetLink(owner);
    });
}

}  // namespace Velmora::Trickset::RatsRun
