/*
 * Lets a bell sway until it is pressed, then plays the ringing, the cat and the completion as one
 * coroutine. The tweens of the bell and its clapper are kept in two handles and replaced together
 * whenever the pace changes: 3 s a swing while idle, 0.2 s while ringing, 2 s when calm.
 */
#include "levels/tap/BellRing/BallRingHandler.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/data/Schema.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tweens.h"
#include "framework/events/EventsManager.h"
#include "framework/events/GameBase.h"
#include "levels/common/CameraPick.h"
#include "levels/common/GameplaySfx.h"
#include "levels/common/InputGate.h"
#include "levels/common/StepCamera.h"

namespace Velmora::Trickset::BellRing {

namespace {

using Velmora::Core::AudioSources;

constexpr float kSlideToX = 8.0f;  // local units
constexpr float kSlideSeconds = 0.75f;
// The signs differ, so the bell and its clapper lean to opposite sides.
constexpr float kBellAmplitude = -8.0f;  // degrees
constexpr float kPartAmplitude = 30.0f;
constexpr float kIdleSwing = 3.0f;  // seconds each way
constexpr float kRingSwing = 0.2f;
constexpr float kCalmSwing = 2.0f;
constexpr float kCatAfter = 1.5f;
constexpr float kMeowAfter = 2.5f;
constexpr float kCompleteAfter = 1.0f;

}  // namespace

void BallRingHandler::Describe(engine::Schema<BallRingHandler>& s) {
    s.Base<engine::Behaviour>();
    s.Field("handBell", &BallRingHandler::handBell);
    s.Field("bell", &BallRingHandler::bell);
    s.Field("bellPart", &BallRingHandler::bellPart);
    s.Field("Cat", &BallRingHandler::Cat);
    s.Field("componentsLayer", &BallRingHandler::componentsLayer);
    s.Field("selectedGameObject", &BallRingHandler::selectedGameObject);
}

engine::Camera* BallRingHandler::stepCamera() const { return Common::StepCamera(); }

// The swing runs from the object's present angle to the amplitude and back, not evenly about the
// rest: a bell at 0 moves between 0 and -8 degrees.
engine::TweenHandle BallRingHandler::Sway(engine::GameObject* object, float amplitude, float seconds) {
    if (!object) return {};
    return engine::tweens::LocalRotate(object->transform(), engine::Vector3(0.0f, 0.0f, amplitude), seconds)
        .SetEase(engine::Ease::Linear)
        .SetLoops(-1, engine::LoopType::Yoyo);
}

// The rewind must come before the kill. A kill alone would leave the object in mid-swing, and the
// next Sway would take that angle as its rest.
void BallRingHandler::ResetSways() {
    callBack.Rewind();
    callBack.Kill();
    partCallBack.Rewind();
    partCallBack.Kill();
}

void BallRingHandler::Start() {
    if (handBell) engine::tweens::LocalMoveX(handBell->transform(), kSlideToX, kSlideSeconds);
    callBack = Sway(bell.get(), kBellAmplitude, kIdleSwing);
    partCallBack = Sway(bellPart.get(), kPartAmplitude, kIdleSwing);
}

void BallRingHandler::Update() {
    if (Common::InputHeldOrOverUI()) return;
    const engine::PointerState pointer = engine::Input::PrimaryPointer();
    if (!pointer.down) return;
    engine::Collider2D* hit = Common::CameraPick(stepCamera(), pointer.position, componentsLayer.value);
    // The layer may hold other objects, so the hit must be the bell itself; with no bell linked,
    // every press is ignored.
    if (!hit || !bell || hit->gameObject() != bell.get()) return;
    GameBase::isInputDisabled = true;
    selectedGameObject = hit->gameObject();
    StartCoroutine(RingTheBell());
    EventsManager::onDisableUI();
}

engine::Routine BallRingHandler::RingTheBell() {
    co_await engine::NextFrame();
    ResetSways();
    callBack = Sway(bell.get(), kBellAmplitude, kRingSwing);
    // A step ends at each end of the swing, so the ring sounds every 0.2 s, about 20 times in the
    // 4 s before the calm.
    partCallBack = Sway(bellPart.get(), kPartAmplitude, kRingSwing).OnStepComplete([] {
        Common::PlayGameplaySfx(AudioSources::gameplaySounds, "bellRing");
    });
    co_await engine::WaitForSeconds(kCatAfter);
    if (Cat) Cat->SetActive(true);
    co_await engine::WaitForSeconds(kMeowAfter);
    Common::PlayGameplaySfx(AudioSources::gameplaySounds2, "meow3");
    // Killing the fast clapper tween also ends its ring sound; the calm sway below has no
    // callback.
    ResetSways();
    callBack = Sway(bell.get(), kBellAmplitude, kCalmSwing);
    partCallBack = Sway(bellPart.get(), kPartAmplitude, kCalmSwing);
    co_await engine::WaitForSeconds(kCompleteAfter);
    EventsManager::onLevelComplete();
}

}  // namespace Velmora::Trickset::BellRing
