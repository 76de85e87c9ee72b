/*
 * Pops a balloon when a collider tagged CollisionObject enters its trigger. The effect is shown
 * and timed for removal, the manager counts the pop, the clip plays, and the balloon's own object
 * is switched off last.
 */
#include "levels/drag/BalloonPopping/BallonCollision.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/data/Schema.h"
#include "engine/physics/Collider2D.h"
#include "levels/common/GameplaySfx.h"
#include "levels/drag/BalloonPopping/BalloonDragManager.h"

namespace Velmora::Trickset::BalloonPopping {

namespace {
constexpr float kPopSeconds = 0.3f;  // the effect's life
}  // namespace

void BallonCollision::OnTriggerEnter2D(engine::Collider2D* other) {
    if (popped_ || !other || other->gameObject()->tag != "CollisionObject") return;
    // Set before the effects, so a second contact returns at the check above instead of counting
    // one balloon twice.
    popped_ = true;
    if (engine::GameObject* pop = balloonPop.get()) {
        pop->SetActive(true);
        engine::Destroy(pop, kPopSeconds);
    }
    if (BalloonDragManager* manager = balloonDragManager.get()) manager->CheckPoppedBallons();
    Common::PlayGameplaySfx(Velmora::Core::AudioSources::gameplaySounds, SoundFxName(SoundFx::balloonPop));
    gameObject()->SetActive(false);
}

void BallonCollision::Describe(engine::Schema<BallonCollision>& s) {
    s.Base<engine::Behaviour>();
    s.Field("balloonPop", &BallonCollision::balloonPop);
    s.Field("balloonDragManager", &BallonCollision::balloonDragManager);
}

}  // namespace Velmora::Trickset::BalloonPopping
