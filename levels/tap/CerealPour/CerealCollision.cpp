/*
 * Sorts what falls into the bowl by tag: ordinary pieces only make a sound, while the special
 * piece asks the CerealController to finish the level. Both are reparented to the controller's
 * object on landing, and anything with another tag is ignored. playSound links the two cases,
 * since it mutes the ordinary pieces once the special one is in.
 */
#include "levels/tap/CerealPour/CerealCollision.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/data/Schema.h"
#include "engine/physics/Collider2D.h"
#include "levels/common/ChannelState.h"
#include "levels/common/GameplaySfx.h"
#include "levels/tap/CerealPour/CerealController.h"

namespace Velmora::Trickset::CerealPour {

void CerealCollision::Describe(engine::Schema<CerealCollision>& s) {
    s.Base<engine::Behaviour>();
    s.Field("controller", &CerealCollision::controller);
    s.Field("playSound", &CerealCollision::playSound);
}

void CerealCollision::Start() {
    if (!controller) engine::LogError("{}: CerealCollision.controller is missing; the bowl cannot complete the level", gameObject()->name);
}

void CerealCollision::OnTriggerEnter2D(engine::Collider2D* other) {
    if (!other) return;
    engine::GameObject* piece = other->gameObject();
    const bool cereal = piece->CompareTag("CollisionObject");
    const bool special = piece->CompareTag("MetalBin");
    if (!cereal && !special) return;
    // Kept with the bowl's side of the scene: the box turning back leaves it where it fell.
    if (controller) piece->transform()->SetParent(controller->transform());
    if (cereal) {
        // The channel check keeps a shower of pieces from restarting the clip at every hit: a
        // piece landing while it plays is silent.
        if (!playSound && !Common::GameplayChannelPlaying(Velmora::Core::AudioSources::gameplaySounds))
            Common::PlayGameplaySfx(Velmora::Core::AudioSources::gameplaySounds, "boxTap");
        return;
    }
    // Repeated entries do no harm here, as StartCompletion ignores calls after the first.
    if (controller) controller->StartCompletion();
    playSound = true;
}

}  // namespace Velmora::Trickset::CerealPour
