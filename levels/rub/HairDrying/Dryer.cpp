/*
 * Runs the dryer's sound and the glow of its air stream. DragHandler calls OnPick and OnDrop and
 * switches the destroyer and airParticle objects itself. Switching destroyer reaches DropDestroyer
 * through OnEnable and OnDisable, which fade the glow in or clear it. WaterDrop knows the stream
 * by that same DropDestroyer component.
 */
#include "levels/rub/HairDrying/Dryer.h"

#include "engine/core/GameObject.h"
#include "engine/data/Schema.h"
#include "engine/render/RenderTweens.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"
#include "framework/service/ServiceManager.h"
#include "framework/sound/SoundManager.h"
#include "levels/common/ChannelState.h"
#include "levels/common/GameplaySfx.h"

namespace Velmora::Trickset::HairDrying {

namespace {
using Velmora::Core::AudioSources;
constexpr float kGlowSeconds = 0.3f;
}  // namespace

void Dryer::Describe(engine::Schema<Dryer>& s) {
    s.Base<engine::Behaviour>();
    s.Field("isPicked", &Dryer::isPicked);
    s.Field("destroyer", &Dryer::destroyer);
    s.Field("airParticle", &Dryer::airParticle);
}

void Dryer::Start() {
    if (destroyer) destroyer->SetActive(false);
    if (airParticle) airParticle->SetActive(false);
}

void Dryer::OnPick() {
    isPicked = true;
    // A channel that is already playing is left alone, so a new pick does not start the loop over
    // it.
    if (Common::GameplayChannelPlaying(AudioSources::gameplaySounds)) return;
    if (Velmora::Core::ServiceManager* service = Velmora::Core::ServiceManager::instance())
        if (Velmora::Core::SoundManager* sound = service->soundManager.get())
            sound->PlaySound(AudioSources::gameplaySounds, Velmora::Core::SoundManagerConst::gameplaySounds, "HairDryer", true);
}

void Dryer::OnDrop() {
    isPicked = false;
    Common::StopGameplaySfx(AudioSources::gameplaySounds);
}

void DropDestroyer::Describe(engine::Schema<DropDestroyer>& s) {
    s.Base<engine::Behaviour>();
    s.Field("dryingRenderer", &DropDestroyer::dryingRenderer);
}

void DropDestroyer::OnEnable() {
    if (engine::SpriteRenderer* glow = dryingRenderer.get())
        engine::tweens::Fade(glow, 1.0f, kGlowSeconds).SetLink(glow->gameObject());
}

void DropDestroyer::OnDisable() {
    if (engine::SpriteRenderer* glow = dryingRenderer.get()) {
        // The fade is stopped before alpha is set; still running, it would raise the glow again
        // after the stream is off.
        engine::tweens::Kill(glow);
        glow->color.a = 0.0f;
    }
}

}  // namespace Velmora::Trickset::HairDrying
