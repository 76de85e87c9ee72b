/*
 * Runs a catch as a small state machine: idle, tongue going out (isMoving), tongue coming back
 * (isReturning). In the idle state Update looks for a press on a bee, stops its flight and lets
 * OnBeeClicked set target and speed. StepTongue then moves the tongue a little each frame, first
 * to the bee and then to initialPosition, where the bee is hidden and onActivityComplete counts
 * it. The input gate is closed for the length of a catch and closes again after the last one.
 */
#include "levels/tap/FrogAndBees/BeeEatingManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/data/Schema.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider2D.h"
#include "framework/events/EventsManager.h"
#include "framework/events/GameBase.h"
#include "levels/common/CameraPick.h"
#include "levels/common/GameplaySfx.h"
#include "levels/common/InputGate.h"
#include "levels/common/StepCamera.h"
#include "levels/tap/FrogAndBees/BeeFlying.h"

namespace Velmora::Trickset::FrogAndBees {

namespace {

using Velmora::Core::AudioSources;

constexpr float kReach = 0.1f;  // world units
constexpr float kCompleteDelay = 1.5f;

}  // namespace

void BeeEatingManager::Describe(engine::Schema<BeeEatingManager>& s) {
    using C = BeeEatingManager;
    s.Base<engine::Behaviour>();
    s.Field("frogTongue", &C::frogTongue);
    s.Field("moveSpeed", &C::moveSpeed);
    s.Field("speedMultiplier", &C::speedMultiplier);
    s.Field("initialPosition", &C::initialPosition);
    s.Field("isMoving", &C::isMoving);
    s.Field("targetPosition", &C::targetPosition);
    s.Field("isReturning", &C::isReturning);
    s.Field("beeSelected", &C::beeSelected);
    s.Field("componentsLayer", &C::componentsLayer);
    s.Field("counter", &C::counter);
}

engine::Camera* BeeEatingManager::stepCamera() const { return Common::StepCamera(); }

void BeeEatingManager::Start() {
    if (!frogTongue) {
        engine::LogError("{}: BeeEatingManager.frogTongue is missing; the frog cannot catch", gameObject()->name);
        return;
    }
    // The return trip aims here, so this replaces whatever the scene data held.
    initialPosition = frogTongue->transform()->position();
}

bool BeeEatingManager::StepTongue(const engine::Vector3& to) {
    engine::Transform* tongue = frogTongue->transform();
    const engine::Vector3 from = tongue->position();
    const float left = glm::distance(from, to);
    const float step = moveSpeed * engine::Time::deltaTime();
    // Landing on the target when the step covers the rest prevents overshooting and a division by
    // zero. With 2 units left, a speed of 4 and a 0.1 s frame, the step is 0.4 and the tongue
    // covers a fifth of the way.
    const engine::Vector3 at = left <= step || left <= 0.0f ? to : from + (to - from) * (step / left);
    tongue->SetPosition(at);
    return glm::distance(at, to) < kReach;
}

void BeeEatingManager::Update() {
    if (!frogTongue) return;
    // The tongue runs on the catch's own flags, not on the input gate, so a gate another screen
    // lifts mid-catch cannot leave it hanging in the air.
    if (isMoving) {
        if (StepTongue(targetPosition)) {
            Common::PlayGameplaySfx(AudioSources::gameplaySounds, "frogLick");
            // As a child of the tongue the bee is carried back without any code moving it.
            if (beeSelected) beeSelected->transform()->SetParent(frogTongue->transform(), true);
            isMoving = false;
            isReturning = true;
        }
    } else if (isReturning) {
        if (StepTongue(initialPosition)) {
            isReturning = false;
            Common::PlayGameplaySfx(AudioSources::gameplaySounds, "frogEat");
            if (beeSelected) beeSelected->SetActive(false);
            // The gate has to open before onActivityComplete, which closes it again for the last
            // bee; the other way round, input would be open while the completion is pending.
            GameBase::isInputDisabled = false;
            onActivityComplete();
        }
    }
    if (isMoving || isReturning || Common::InputHeldOrOverUI()) return;
    const engine::PointerState pointer = engine::Input::PrimaryPointer();
    if (!pointer.down) return;
    engine::Collider2D* hit = Common::CameraPick(stepCamera(), pointer.position, componentsLayer.value);
    auto* bee = hit ? hit->gameObject()->GetComponent<BeeFlying>() : nullptr;
    if (!bee) return;
    // The target is read only once, in OnBeeClicked, so the bee must hold still from here on.
    bee->flySequence.Pause();
    bee->flySequence.Kill();
    OnBeeClicked(bee->gameObject());
    GameBase::isInputDisabled = true;
}

void BeeEatingManager::OnBeeClicked(engine::GameObject* bee) {
    targetPosition = bee->transform()->position();
    // Speed grows with distance, so near and far bees take equally long: 6 units away with a
    // multiplier of 2 gives 12 units per second and a trip of about 0.5 s. The multiplier must be
    // above zero for the tongue to move.
    moveSpeed = glm::distance(frogTongue->transform()->position(), targetPosition) * speedMultiplier;
    isMoving = true;
    beeSelected = bee;
}

void BeeEatingManager::onActivityComplete() {
    ++counter;
    // Testing for the exact count schedules the completion once, even if the counter were to go
    // higher.
    if (counter != kBees) return;
    EventsManager::onDisableUI();
    GameBase::isInputDisabled = true;
    EventsManager::ScheduleLevelComplete(this, kCompleteDelay);
}

}  // namespace Velmora::Trickset::FrogAndBees
