/*
 * Flies a group of cat, string and balloons up and down according to how many balloons have been
 * popped. Each frame Update first handles a tap, which goes through SpawnBalloon to
 * CheckBalloonsCount, and then moves the group one step, so a pop already affects the flight in
 * its own frame. The pop count and the isMovingUp and reachedAtTop flags are the state these two
 * halves share. Land ends the flight once and schedules the completion.
 */
#include "levels/tap/CatFlying/CatFlyManager.h"

#include <glm/geometric.hpp>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/data/Schema.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider2D.h"
#include "engine/platform/Haptics.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/fx/Animator.h"
#include "engine/ui/Canvas.h"
#include "framework/events/EventsManager.h"
#include "framework/events/GameBase.h"
#include "framework/gameplay/GameManager.h"
#include "levels/common/CameraPick.h"
#include "levels/common/GameplaySfx.h"
#include "levels/common/InputGate.h"
#include "levels/drag/BalloonPopping/SoundFx.h"

namespace Velmora::Trickset::CatFlying {

namespace {

using Velmora::Core::AudioSources;

constexpr float kBalloonLife = 2.0f;     // s before a popped balloon is destroyed
// This and the next two limits are compared with the full distance of moveUp from the world
// origin, not with its height alone.
constexpr float kTurnFromTop = 20.0f;    // units from the origin where the way down from the top turns up
constexpr float kGroundBounce = 1.5f;    // units from the origin where a light group bobs back up
constexpr float kLanded = 0.2f;          // units from the origin that count as landed
constexpr float kCompleteAfter = 2.0f;   // s after the landing
constexpr int kSinkPops = 2;
constexpr int kFasterPops = 4;

engine::Camera* GameCamera() {
    return GameManager::instance ? GameManager::instance->mainCamera.get() : nullptr;
}

}  // namespace

void CatFlyManager::Describe(engine::Schema<CatFlyManager>& s) {
    using C = CatFlyManager;
    s.Base<engine::Behaviour>();
    s.Field("mainCamera", &C::mainCamera);
    s.Field("UiCanvas", &C::UiCanvas);
    s.Field("catThread", &C::catThread);
    s.Field("animator", &C::animator);
    s.Field("objectToInstantiate", &C::objectToInstantiate);
    s.Field("componentsLayer", &C::componentsLayer);
    s.Field("moveUp", &C::moveUp);
    s.Field("isMovingUp", &C::isMovingUp);
    s.Field("downwardSpeed", &C::downwardSpeed);
    s.Field("reachedAtTop", &C::reachedAtTop);
    s.Field("counter", &C::counter);
}

void CatFlyManager::Start() {
    // The interface is drawn through the level's camera while it paints the screen; the lease
    // gives the canvas its camera back at the landing, or when the level ends first.
    UiCanvas = canvasLease_.Lend(mainCamera.get());
    if (!mainCamera) engine::LogError("CatFlyManager on '{}': mainCamera is not set", gameObject()->name);
    if (!moveUp) engine::LogError("CatFlyManager on '{}': moveUp is not set", gameObject()->name);
    FrameLikeGameCamera();
}

// Called at the start and again each frame, so the view follows later changes of the game camera's
// size. When both are the same camera there is nothing to copy.
void CatFlyManager::FrameLikeGameCamera() {
    const engine::Camera* game = GameCamera();
    if (mainCamera && game && game != mainCamera.get()) mainCamera->orthographicSize = game->orthographicSize;
}

void CatFlyManager::Update() {
    FrameLikeGameCamera();
    // Returning here skips the movement as well as the tap: the group stands still while input is
    // held or the pointer is over the interface.
    if (Common::InputHeldOrOverUI() || !moveUp) return;
    if (engine::Input::PrimaryPointer().down) {
        engine::Collider2D* hit =
            Common::CameraPick(mainCamera.get(), engine::Input::PrimaryPointer().position, componentsLayer.value);
        if (hit) {
            Common::PlayGameplaySfx(AudioSources::gameplaySounds,
                                    BalloonPopping::SoundFxName(BalloonPopping::SoundFx::balloonPop));
            engine::Haptics::Play(engine::HapticType::Medium);
            SpawnBalloon(hit->transform()->position(), hit->gameObject());
        }
    }
    HandleMoveUpMovement();
}

void CatFlyManager::SpawnBalloon(engine::Vector3 spawnPosition, engine::GameObject* hitObject) {
    if (!hitObject) return;
    const auto* look = hitObject->GetComponent<engine::SpriteRenderer>();
    // A balloon without a sprite renderer gets a white burst.
    const engine::Color colour = look ? look->color : engine::Color::white();
    if (const engine::GameObject* burst = objectToInstantiate.get()) {
        if (engine::GameObject* copy = engine::Instantiate(burst, spawnPosition, engine::Quaternion(1.0f, 0.0f, 0.0f, 0.0f),
                                                           transform())) {
            // Makes the burst show even if its template is kept inactive in the scene.
            copy->SetActive(true);
            engine::Transform* t = copy->transform();
            if (t->childCount() > 0)
                if (auto* tint = t->GetChild(0)->gameObject()->GetComponent<engine::SpriteRenderer>()) tint->color = colour;
        }
    }
    CheckBalloonsCount();
    // The holder is switched off, not just the balloon, so everything under it vanishes at once
    // and its collider can no longer be tapped. The burst hangs under this manager's transform and
    // stays visible.
    if (engine::Transform* holder = hitObject->transform()->parent()) holder->gameObject()->SetActive(false);
    engine::Destroy(hitObject, kBalloonLife);
}

// The thresholds build on each other, each early return keeping the later effects for higher
// counts. With the default speed of 2, pop 1 changes nothing, pops 2 and 3 sink at 2 units per
// second, pops 4, 5 and 6 at 3, 4 and 5, and pop 7 at 6 with the string hidden. From the second
// on, a pop also cancels a climb that a bounce had started.
void CatFlyManager::CheckBalloonsCount() {
    ++counter;
    if (counter < kSinkPops) return;
    isMovingUp = false;
    if (counter < kFasterPops) return;
    downwardSpeed += 1.0f;
    if (counter < kLandingPops) return;
    if (catThread) catThread->SetActive(false);
    EventsManager::onDisableUI();
}

void CatFlyManager::HandleMoveUpMovement() {
    if (!moveUp || landed_) return;
    engine::Transform* group = moveUp.get();
    const float dt = engine::Time::deltaTime();
    if (isMovingUp) {
        engine::Vector3 p = group->position();
        // Tested before the step, so the group may end a little above 40; the way down starts in
        // the next frame.
        if (p.y >= kTopHeight) {
            isMovingUp = false;
            reachedAtTop = true;
            return;
        }
        p.y += kRiseSpeed * dt;
        group->SetPosition(p);
        return;
    }
    // May set isMovingUp, but this frame still takes its downward step; the climb begins with the
    // next one.
    checkDistance();
    const engine::Vector3 p = group->position();
    const float d = glm::length(p);
    if (d < kLanded) {
        Land();
        return;
    }
    const float step = downwardSpeed * dt;
    // Moves straight toward the origin by scaling the position: at distance 10 with a step of 0.2
    // the position shrinks to 98 %. A step as long as the distance goes exactly to the origin
    // instead of past it. The division is by at least 0.2, since shorter distances have landed
    // above.
    group->SetPosition(step >= d ? engine::Vector3(0.0f) : p - p * (step / d));
}

void CatFlyManager::checkDistance() {
    if (!moveUp) return;
    const float d = glm::length(moveUp->position());
    // Once the string is cut nothing turns the cat back up, not even the turn on the way down
    // from the top, which would otherwise send it up and down for ever.
    if (reachedAtTop && d < kTurnFromTop && counter < kLandingPops) {
        reachedAtTop = false;
        isMovingUp = true;
    } else if (d < kGroundBounce && counter < kLandingPops) {
        isMovingUp = true;
    }
}

void CatFlyManager::Land() {
    // Stops HandleMoveUpMovement from the next frame on, so the landing runs once. The caller has
    // already checked moveUp.
    landed_ = true;
    if (mainCamera) mainCamera->gameObject()->SetActive(false);
    canvasLease_.Release();
    GameBase::isInputDisabled = true;
    if (animator) animator->SetTrigger("end");
    // Removes the remaining offset of up to 0.2 units, so the cat rests exactly at the origin.
    moveUp->SetPosition(engine::Vector3(0.0f));
    engine::LogInfo("moveUp has landed.");
    Common::PlayGameplaySfx(AudioSources::gameplaySounds2, "meow3");
    EventsManager::ScheduleLevelComplete(this, kCompleteAfter);
}

}  // namespace Velmora::Trickset::CatFlying
