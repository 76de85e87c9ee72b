/*
 * Turns physics contacts into stain reactions. Each trigger filters its contact through
 * StainInPhase, starts the matching SoapBubble animation and hands it a callback that reports to
 * the manager once the animation ends. The phase is therefore checked on contact, while progress
 * is counted later, from the callback.
 */
#include "levels/rub/CarpetCleaning/ContactTriggers.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/data/Schema.h"
#include "engine/physics/Collider2D.h"
#include "levels/common/ChannelState.h"
#include "levels/common/GameplaySfx.h"
#include "levels/rub/CarpetCleaning/CarpetCleaningManager.h"
#include "levels/rub/CarpetCleaning/SoapBubble.h"

namespace Velmora::Trickset::CarpetCleaning {

namespace {

using Velmora::Core::AudioSources;

/// The stain touched, when the trigger acts in the manager's phase.
SoapBubble* StainInPhase(engine::Collider2D* other, const CarpetCleaningManager* manager, CurrentProcess phase) {
    // Wrong phase, no manager and a collider without a SoapBubble all end in null, so callers need
    // a single test.
    if (!other || !manager || manager->currentProcess != phase) return nullptr;
    return other->gameObject()->GetComponent<SoapBubble>();
}

/// The contact sound, unless the channel still plays one.
void PlayWhenSilent(const char* clip) {
    // A contact made during a clip lets it run on instead of restarting it, as when a stroke
    // crosses several stains quickly.
    if (!Common::GameplayChannelPlaying(AudioSources::gameplaySounds))
        Common::PlayGameplaySfx(AudioSources::gameplaySounds, clip);
}

}  // namespace

void Detergent::OnTriggerEnter2D(engine::Collider2D* other) {
    SoapBubble* stain = StainInPhase(other, manager.get(), CurrentProcess::ApplyPowder);
    if (!stain) return;
    PlayWhenSilent("Surf");
    // The callback runs about 2.2 s later, so it holds its own copy of the manager reference, not
    // this trigger, and tests it again before use. A stain that already has its powder returns at
    // once and drops the callback.
    stain->FadingInTheDetergent([m = manager] {
        if (m) m->TryCompleteCurrentProcess();
    });
}

void Brush::OnTriggerEnter2D(engine::Collider2D* other) {
    SoapBubble* stain = StainInPhase(other, manager.get(), CurrentProcess::Rubbing);
    if (!stain) return;
    PlayWhenSilent("WashingBrushRub");
    stain->ChangeSpriteAfterBrushRubbed([m = manager] {
        if (m) m->TryCompleteCurrentProcess();
    });
}

void DestroyOnShower::OnTriggerEnter2D(engine::Collider2D* other) {
    SoapBubble* stain = StainInPhase(other, manager.get(), CurrentProcess::Washing);
    if (!stain) return;
    // The order matters: TryCompleteCurrentProcess may set Complete, and GameComplete reads that
    // phase. Swapped, the last burst would still find Washing and the completion routine would not
    // start.
    stain->FadingOutTheBubble([m = manager] {
        if (!m) return;
        m->TryCompleteCurrentProcess();
        m->GameComplete();
    });
}

void Detergent::Describe(engine::Schema<Detergent>& s) {
    s.Base<engine::Behaviour>();
    s.Field("manager", &Detergent::manager);
}

void Brush::Describe(engine::Schema<Brush>& s) {
    s.Base<engine::Behaviour>();
    s.Field("manager", &Brush::manager);
}

void DestroyOnShower::Describe(engine::Schema<DestroyOnShower>& s) {
    s.Base<engine::Behaviour>();
    s.Field("manager", &DestroyOnShower::manager);
}

}  // namespace Velmora::Trickset::CarpetCleaning
