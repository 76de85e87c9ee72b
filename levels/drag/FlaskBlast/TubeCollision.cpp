/*
 * Turns the tube's first contact with the flask into the start of the pour. The trigger disables
 * input and removes the tube's box collider, then placeAtPoint moves the tube into its pose, calls
 * the manager and hides the tube.
 */
#include "levels/drag/FlaskBlast/TubeCollision.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/data/Schema.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/tween/Tweens.h"
#include "framework/events/GameBase.h"
#include "levels/drag/FlaskBlast/FlaskBlastManager.h"

namespace Velmora::Trickset::FlaskBlast {

namespace {
constexpr float kPoseSeconds = 0.5f;
}  // namespace

void TubeCollision::OnTriggerEnter2D(engine::Collider2D* other) {
    if (!other || other->gameObject()->tag != "CollisionObject") return;
    GameBase::isInputDisabled = true;  // the drag stops where it is
    if (auto* box = gameObject()->GetComponent<engine::BoxCollider2D>()) engine::Destroy(box);  // no second contact
    StartCoroutine(placeAtPoint(other->gameObject()));
}

engine::Routine TubeCollision::placeAtPoint(engine::GameObject* /*collidedObj*/) {
    if (engine::Transform* pose = finalObj.get()) {
        engine::tweens::LocalMove(transform(), pose->localPosition(), kPoseSeconds);
        engine::tweens::LocalRotate(transform(), pose->eulerAngles(), kPoseSeconds);
    }
    // Runs even when no pose is set, so the pour still starts 0.5 s after the contact.
    co_await engine::WaitForSeconds(kPoseSeconds);
    if (FlaskBlastManager* m = manager.get()) m->pouringStarted();
    // Comes last because this routine was started on the tube itself. The pour was started on the
    // manager, so it does not depend on the tube staying active.
    gameObject()->SetActive(false);
}

void TubeCollision::Describe(engine::Schema<TubeCollision>& s) {
    s.Base<engine::Behaviour>();
    s.Field("manager", &TubeCollision::manager);
    s.Field("finalObj", &TubeCollision::finalObj);
}

}  // namespace Velmora::Trickset::FlaskBlast
