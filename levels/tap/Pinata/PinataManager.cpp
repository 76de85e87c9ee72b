/*
 * Turns taps on the piñata into hits and breaks it open on the last one. Update redraws the rope,
 * then tests the press against the input gates and the pick layer; a tap that passes moves the
 * stick, knocks the body through ApplyForce and raises destroyCounter. At PiantaHealth,
 * LevelComplete takes over and broken_ shuts out further taps. The static changeDistance links
 * this to SpringJointController: a hit raises it, and that class lowers it when its cycle ends.
 */
#include "levels/tap/Pinata/PinataManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/data/Schema.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/platform/Haptics.h"
#include "engine/render/fx/LineRenderer.h"
#include "engine/render/fx/ParticleSystem.h"
#include "engine/tween/Tweens.h"
#include "framework/events/EventsManager.h"
#include "framework/events/GameBase.h"
#include "framework/events/SessionState.h"
#include "levels/common/CameraPick.h"
#include "levels/common/GameplaySfx.h"
#include "levels/common/InputGate.h"
#include "levels/common/StepCamera.h"

namespace Velmora::Trickset::Pinata {

namespace {

using Velmora::Core::AudioSources;

constexpr float kSwingSeconds = 0.5f;
constexpr float kPart1Degrees = -60.0f;
constexpr float kPart2Degrees = -120.0f;
constexpr float kCompleteAfter = 0.5f;  // s, unscaled

}  // namespace

void PinataManager::Describe(engine::Schema<PinataManager>& s) {
    // changeDistance is static and outlives the component, so its reset is registered here with
    // the session's.
    AddSessionReset(&PinataManager::ResetShared);
    using C = PinataManager;
    s.Base<engine::Behaviour>();
    s.Field("lineRenderer", &C::lineRenderer);
    s.Field("hangingObject", &C::hangingObject);
    s.Field("stick", &C::stick);
    s.Field("upwardForce", &C::upwardForce);
    s.Field("sideForce", &C::sideForce);
    s.Field("rb", &C::rb);
    s.Field("componentLayer", &C::componentLayer);
    s.Field("destroyCounter", &C::destroyCounter);
    s.Field("PiantaHealth", &C::PiantaHealth);
    s.Field("PiantPart1", &C::PiantPart1);
    s.Field("PiantPart2", &C::PiantPart2);
    s.Field("rewardCandies", &C::rewardCandies);
    s.Field("hitParticle", &C::hitParticle);
}

// Lets SpringJointController use up its opening phase, after which it waits to pull up. Without
// this the first hit would start that phase instead of a pull.
void PinataManager::Start() { changeDistance = true; }

void PinataManager::Update() {
    // Comes before the press checks, so the rope follows the body on frames without a tap and
    // after the break too.
    if (engine::LineRenderer* rope = lineRenderer.get()) {
        rope->SetPosition(0, rope->transform()->position());
        if (hangingObject) rope->SetPosition(1, hangingObject->transform()->position());
    }
    // Presses over the interface count here; the gates still hold.
    if (!engine::Input::PrimaryPointer().down || Common::InputHeld() || broken_) return;
    engine::Camera* camera = Common::StepCamera();
    const engine::Vector2 screen = engine::Input::PrimaryPointer().position;
    // A tap that picks nothing on componentLayer leaves here, before the stick, the spring or the
    // count is touched.
    if (!Common::CameraPick(camera, screen, componentLayer.value)) return;
    engine::Vector3 point = Common::PointerWorld(camera, screen);
    point.z = 0.0f;
    if (stick) stick->transform()->SetPosition(point);
    changeDistance = true;
    Common::PlayGameplaySfx(AudioSources::gameplaySounds, "pinataHit");
    ApplyForce();
    ++destroyCounter;
    // At the tap, on the level's plane (not the camera's), so the burst is drawn.
    if (engine::ParticleSystem* burst = hitParticle.get()) {
        burst->transform()->SetPosition(point);
        burst->Play();
    }
    engine::Haptics::Play(engine::HapticType::Medium);
    // With PiantaHealth at 3, the third hit raises the count from 2 to 3 and breaks it; at 0 the
    // first hit does.
    if (destroyCounter >= PiantaHealth) LevelComplete();
}

void PinataManager::ApplyForce() {
    if (stick) stick->SetActive(true);
    // With sideForce at 5 the sideways part is drawn between -5 and 5, while the upward part is
    // the same at each hit.
    if (rb) rb->AddForce(engine::Vector2(engine::Random::Range(-sideForce, sideForce), upwardForce), engine::ForceMode2D::Force);
}

void PinataManager::LevelComplete() {
    // The method is public, so it keeps its own guard: a second call would replay the crack and
    // schedule another completion.
    if (broken_) return;
    broken_ = true;
    Common::PlayGameplaySfx(AudioSources::gameplaySounds, "pinataBreak");
    GameBase::isInputDisabled = true;
    if (PiantPart1)
        engine::tweens::LocalRotate(PiantPart1->transform(), engine::Vector3(0.0f, 0.0f, kPart1Degrees), kSwingSeconds)
            .SetEase(engine::Ease::OutQuad);
    if (PiantPart2)
        engine::tweens::LocalRotate(PiantPart2->transform(), engine::Vector3(0.0f, 0.0f, kPart2Degrees), kSwingSeconds)
            .SetEase(engine::Ease::OutQuad);
    if (rewardCandies) rewardCandies->SetActive(true);
    engine::tweens::DelayedCall(kCompleteAfter, [] { EventsManager::onLevelComplete(); }).SetLink(gameObject());
}

}  // namespace Velmora::Trickset::Pinata
