#include "levels/drag/FishHunt/FishCollision.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/data/Schema.h"
#include "engine/physics/Collider2D.h"
#include "engine/platform/Haptics.h"
#include "engine/render/fx/Animator.h"
#include "engine/tween/Tweens.h"
#include "framework/events/GameBase.h"
#include "levels/drag/FishHunt/FishHuntManager.h"

namespace Velmora::Trickset::FishHunt {

namespace {
constexpr float kTurnSeconds = 0.5f;
const engine::Vector3 kHangOffset{0.0f, -2.0f, 0.0f};  // under the hook, local
}  // namespace

void FishCollision::OnTriggerEnter2D(engine::Collider2D* other) {
    FishHuntManager* m = manager.get();
    if (!m || !m->isDragging || !other || other->gameObject()->tag != "CollisionObject") return;
    engine::GameObject* fish = other->gameObject();
    GameBase::isInputDisabled = true;  // the drag stops where it is
    fish->transform()->SetParent(transform(), true);
    engine::Haptics::Play(engine::HapticType::Medium);
    // The swim stops. The engine has no legacy animation component, so the animator is all there is.
    if (auto* animator = fish->GetComponent<engine::Animator>()) engine::Destroy(animator);
    fish->transform()->SetLocalPosition(kHangOffset);
    const float turn = fish->name == "fish 3" ? -90.0f : 90.0f;
    engine::tweens::LocalRotate(fish->transform(), engine::Vector3(0.0f, 0.0f, turn), kTurnSeconds);
    StartCoroutine(m->PickUpFish(fish));
}

void FishCollision::Describe(engine::Schema<FishCollision>& s) {
    s.Base<engine::Behaviour>();
    s.Field("manager", &FishCollision::manager);
}

}  // namespace Velmora::Trickset::FishHunt
