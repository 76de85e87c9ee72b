/*
 * Removes a drop once it has stayed in the dryer's air stream long enough. Entering the stream
 * starts the Removal coroutine, and leaving it before the commit cancels the coroutine and the
 * shake. hasShaken marks a removal under way and isRemoved marks the commit, after which leaving
 * changes nothing. HairDryingManager watches isRemoved to find out when the hair is dry.
 */
#include "levels/rub/HairDrying/WaterDrop.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/data/Schema.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/RenderTweens.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/fx/ParticleSystem.h"
#include "engine/tween/Tweens.h"
#include "levels/common/GameplaySfx.h"
#include "levels/rub/HairDrying/Dryer.h"

namespace Velmora::Trickset::HairDrying {

namespace {
constexpr float kShakeSeconds = 0.5f;
constexpr float kCommitSeconds = 0.4f;  // in the stream until the drop is committed
constexpr float kFadeSeconds = 0.15f;
constexpr float kGoneAfter = 1.0f;      // seconds after the fade starts

bool IsAirStream(engine::Collider2D* other) {
    return other && other->gameObject()->GetComponent<DropDestroyer>() != nullptr;
}
}  // namespace

void WaterDrop::Describe(engine::Schema<WaterDrop>& s) {
    s.Base<engine::Behaviour>();
    s.Field("isRemoved", &WaterDrop::isRemoved);
    s.Field("dropParticle", &WaterDrop::dropParticle);
    s.Field("hasShaken", &WaterDrop::hasShaken);
}

void WaterDrop::OnTriggerEnter2D(engine::Collider2D* other) {
    // Without the hasShaken test a second stream collider would start another Removal and
    // overwrite the handle that the exit needs to stop the first.
    if (!IsAirStream(other) || isRemoved || hasShaken) return;
    hasShaken = true;
    removalRoutine = StartCoroutine(Removal());
}

void WaterDrop::OnTriggerExit2D(engine::Collider2D* other) {
    if (!IsAirStream(other) || isRemoved) return;
    StopCoroutine(removalRoutine);
    removalRoutine = engine::Coroutine();
    shakeTween.Kill();
    // Cleared so that the next entry starts again with the full 0.4 s; time in the stream does not
    // add up.
    hasShaken = false;
}

engine::Routine WaterDrop::Removal() {
    shakeTween = engine::tweens::ShakePosition(transform(), kShakeSeconds, engine::Vector3(0.05f, 0.03f, 0.0f), 7, 30.0f,
                                               false, true)
                     .SetEase(engine::Ease::InOutSine)
                     .SetLink(gameObject());
    co_await engine::WaitForSeconds(kCommitSeconds);
    // Set before the fade, so the drop counts as gone at once and an exit can no longer cancel the
    // rest.
    isRemoved = true;
    if (auto* picture = gameObject()->GetComponent<engine::SpriteRenderer>()) {
        // The callback captures this copy of the reference instead of reaching through the drop.
        const engine::Ref<engine::ParticleSystem> splash = dropParticle;
        engine::tweens::Fade(picture, 0.0f, kFadeSeconds)
            .SetEase(engine::Ease::InOutBounce)
            .SetLink(gameObject())
            .OnComplete([splash] {
                Common::PlayGameplaySfx(Velmora::Core::AudioSources::gameplaySounds2, "WaterPop");
                if (splash) splash->Play();
            });
    }
    // Longer than the 0.15 s fade, so its callback can run before the object goes off, about 1.4 s
    // after the drop entered the stream.
    co_await engine::WaitForSeconds(kGoneAfter);
    gameObject()->SetActive(false);
}

}  // namespace Velmora::Trickset::HairDrying
