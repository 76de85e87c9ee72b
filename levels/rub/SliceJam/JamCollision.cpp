/*
 * Reacts to the knife's jam end touching the jar: it opens the jam gate, shows the jam and records
 * the jar in ScratchGates. JamManager reads that record to hide the jar at the end, and calls
 * FadeChildren itself when the level completes.
 */
#include "levels/rub/SliceJam/JamCollision.h"

#include "engine/core/GameObject.h"
#include "engine/data/Schema.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/RenderTweens.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"
#include "framework/events/ScratchGates.h"

namespace Velmora::Trickset::SliceJam {

namespace {
constexpr float kShowSeconds = 1.0f;
}  // namespace

void JamCollision::OnTriggerEnter2D(engine::Collider2D* other) {
    if (!other || !other->gameObject()->CompareTag("CollisionObject")) return;
    ScratchGates::JamManager_isJamApplicable = true;
    activateChild();
    other->SetEnabled(false);  // one dip
    ScratchGates::JamManager_collidedObject = other->gameObject();
}

void JamCollision::activateChild() { FadeChildren(1.0f, kShowSeconds); }

void JamCollision::FadeChildren(float targetAlpha, float duration, std::function<void()> onComplete) {
    if (childObj.empty()) {
        if (onComplete) onComplete();
        return;
    }
    // The fades are joined, so they run side by side and the whole takes `duration` however many
    // children there are.
    engine::SequenceHandle sequence = engine::tweens::Sequence();
    for (const auto& child : childObj) {
        engine::SpriteRenderer* r = child.get();
        if (!r) continue;
        // A fade still running, such as the 1 s fade-in when completion comes soon after the dip,
        // would otherwise compete with the new one for the alpha.
        engine::tweens::Kill(r);
        sequence.Join(engine::tweens::Fade(r, targetAlpha, duration).SetEase(engine::Ease::OutQuad));
    }
    // Appended after the joined fades, so it runs once they have ended.
    if (onComplete) sequence.AppendCallback(std::move(onComplete));
    sequence.SetLink(gameObject());
}

void JamCollision::Describe(engine::Schema<JamCollision>& s) {
    s.Base<engine::Behaviour>();
    s.Field("childObj", &JamCollision::childObj);
    s.Method("activateChild", &JamCollision::activateChild);
}

}  // namespace Velmora::Trickset::SliceJam
