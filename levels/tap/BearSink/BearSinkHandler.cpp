/*
 * Moves a teddy by physics and its picture, ears and clouds by tweens. Each frame Update first
 * turns the sign of the body's vertical velocity into the two movement flags, the flop of the ears
 * and the return of the idle bob, and then turns a fresh press into an upward force. The clouds
 * run on their own loops from Start on. The finish is begun from outside through
 * onActivityCompleted, which passes on to the levelCompleted coroutine.
 */
#include "levels/tap/BearSink/BearSinkHandler.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/data/Schema.h"
#include "engine/input/Input.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "framework/events/EventsManager.h"
#include "levels/common/GameplaySfx.h"
#include "levels/common/InputGate.h"
#include "levels/common/InterfaceCanvas.h"

namespace Velmora::Trickset::BearSink {

namespace {
using engine::Vector3;

constexpr float kBobHeight = 0.2f;   // world units
constexpr float kBobSeconds = 1.5f;
constexpr float kEarSeconds = 0.5f;
constexpr float kEarFlop = 70.0f;    // degrees, world z
constexpr float kPopY = 4.65f;       // the bear's local y out of the water
constexpr float kPopSeconds = 0.25f;
constexpr float kCompleteDelay = 3.0f;
constexpr float kShortestCrossing = 1.0f;     // seconds
constexpr float kFloatStagger = 0.35f;        // seconds more per cloud
}  // namespace

void BearSinkHandler::Describe(engine::Schema<BearSinkHandler>& s) {
    using C = BearSinkHandler;
    s.Base<engine::Behaviour>();
    s.Field("rb2D", &C::rb2D);
    s.Field("audioSource", &C::audioSource);
    s.Field("forceAmount", &C::forceAmount);
    s.Field("stepCanvas", &C::stepCanvas);
    s.Field("ear1", &C::ear1);
    s.Field("ear2", &C::ear2);
    s.Field("bearSprite", &C::bearSprite);
    s.Field("bearMask", &C::bearMask);
    s.Field("waterDroplets", &C::waterDroplets);
    s.Field("clouds", &C::clouds);
    s.Field("cloudMoveDuration", &C::cloudMoveDuration);
    s.Field("cloudDurationVariation", &C::cloudDurationVariation);
    s.Field("cloudEdgePadding", &C::cloudEdgePadding);
    s.Field("cloudFloatDistance", &C::cloudFloatDistance);
    s.Field("cloudFloatDuration", &C::cloudFloatDuration);
    s.Field("isMovingUpward", &C::isMovingUpward);
    s.Field("isMovingDownward", &C::isMovingDownward);
}

void BearSinkHandler::Start() {
    if (!rb2D) engine::LogError("{}: BearSinkHandler.rb2D is missing; the teddy cannot be pushed", gameObject()->name);
    Common::LendGameplayCamera(stepCanvas.get());
    if (bearSprite)
        bearTween = engine::tweens::LocalMoveY(bearSprite.get(), bearSprite->localPosition().y + kBobHeight, kBobSeconds)
                        .SetEase(engine::Ease::InOutQuad)
                        .SetLoops(-1, engine::LoopType::Yoyo)
                        .SetLink(bearSprite->gameObject());
    StartCloudMovement();
}

void BearSinkHandler::Update() {
    // Taps are read anywhere, over the interface too.
    if (Common::InputHeld()) return;
    checkMovement();
    if (!engine::Input::PrimaryPointer().down) return;
    // Rewinding puts the picture back where its bob began and leaves it paused; checkMovement
    // plays it again once the body is at rest.
    if (bearTween.IsActive()) bearTween.Rewind();
    AddUpwardForce();
}

void BearSinkHandler::checkMovement() {
    if (!rb2D) return;
    const float v = rb2D->velocity().y;
    if (v > 0.0f) {
        if (isMovingUpward) return;
        isMovingUpward = true;
        isMovingDownward = false;
        engine::LogInfo("Started moving Upward");
    } else if (v < 0.0f) {
        // Only the first frame of a fall goes further. RotateEars kills the running tween, so
        // calling it every frame would keep restarting the half-second flop.
        if (isMovingDownward) return;
        isMovingDownward = true;
        isMovingUpward = false;
        RotateEars(-kEarFlop, kEarFlop);
    } else {
        // Needs a velocity of exactly zero, as of a body at rest. At the top of a rise the value
        // can step from positive to negative without stopping here.
        isMovingUpward = false;
        isMovingDownward = false;
        if (bearTween.IsActive() && !bearTween.IsPlaying()) bearTween.Play();
    }
}

void BearSinkHandler::AddUpwardForce() {
    Common::PlayGameplaySfx(Velmora::Core::AudioSources::gameplaySounds, "bearTap");
    if (rb2D) rb2D->AddForce(engine::Vector2(0.0f, forceAmount), engine::ForceMode2D::Force);
    RotateEars(0.0f, 0.0f);
}

void BearSinkHandler::RotateEars(float ear1Degrees, float ear2Degrees) {
    const std::pair<engine::Transform*, float> ears[] = {{ear1.get(), ear1Degrees}, {ear2.get(), ear2Degrees}};
    for (const auto& [ear, degrees] : ears) {
        if (!ear) continue;
        // The old turn goes first, or a flop and a rise would both write the same rotation.
        engine::tweens::Kill(ear);
        engine::tweens::Rotate(ear, Vector3(0.0f, 0.0f, degrees), kEarSeconds).SetLink(ear->gameObject());
    }
}

// Gives each cloud an endless vertical float and a drift to the right: first the rest of the
// crossing from where the scene put it, then full crossings without end. Clouds without a parent
// rect are skipped.
void BearSinkHandler::StartCloudMovement() {
    for (size_t i = 0; i < clouds.size(); ++i) {
        engine::RectTransform* cloud = clouds[i].get();
        engine::RectTransform* parent = cloud ? cloud->parentRectTransform() : nullptr;
        if (!parent) continue;
        engine::Transform* t = cloud->transform();
        // Edges in the parent's local units, where the cloud's local x lives.
        const float s = std::abs(t->localScale().x);
        const engine::Rect own = cloud->rect();
        const engine::Rect room = parent->rect();
        // Both ends put the whole cloud outside the parent. With a parent from -500 to 500, a
        // cloud from -100 to 100 at scale 1 and a padding of 50, left is -650 and right is 650.
        const float left = room.x - cloudEdgePadding - s * (own.x + own.width);
        const float right = room.x + room.width + cloudEdgePadding - s * own.x;
        // i % 3 - 1 gives -1, 0, 1 and repeats, so the default values make crossings of 15, 18 and
        // 21 s. The lower bound keeps a large variation from giving a zero or negative time.
        const float d = std::max(
            cloudMoveDuration + cloudDurationVariation * static_cast<float>(static_cast<int>(i % 3) - 1), kShortestCrossing);
        engine::tweens::Kill(t);
        // Each cloud floats 0.35 s slower than the one before, 2.5, 2.85, 3.2 s by default, so
        // they don't rise and fall in step.
        engine::tweens::LocalMoveY(t, t->localPosition().y + cloudFloatDistance,
                                   static_cast<float>(i) * kFloatStagger + cloudFloatDuration)
            .SetEase(engine::Ease::InOutSine)
            .SetLoops(-1, engine::LoopType::Yoyo)
            .SetLink(t->gameObject());
        // The share of the path still ahead, which keeps the first leg at the speed of the later
        // ones: from x 0 between -650 and 650 it is 0.5, so 9 s of an 18 s crossing.
        const float ahead = right > left ? std::max(right - t->localPosition().x, 0.0f) / (right - left) : 0.0f;
        // The callback runs seconds later, when the cloud may be gone, so it holds a Ref it can
        // test.
        const engine::Ref<engine::Transform> ref(t);
        engine::tweens::LocalMoveX(t, right, d * ahead)
            .SetEase(engine::Ease::Linear)
            .SetLink(t->gameObject())
            .OnComplete([ref, left, right, d] {
                if (!ref) return;
                Vector3 p = ref->localPosition();
                // The loop starts from the position it finds, so the cloud must stand at the left
                // end first. Only x changes, as y belongs to the float tween.
                p.x = left;
                ref->SetLocalPosition(p);
                engine::tweens::LocalMoveX(ref.get(), right, d)
                    .SetEase(engine::Ease::Linear)
                    .SetLoops(-1, engine::LoopType::Restart)
                    .SetLink(ref->gameObject());
            });
    }
}

void BearSinkHandler::onActivityCompleted() {
    if (completing_) return;
    completing_ = true;
    // The splash obeys the sound switch like every other sound of the level.
    Common::PlayOnOwnSource(GetComponent<engine::AudioSource>(), audioSource.shared());
    engine::tweens::LocalMoveY(transform(), kPopY, kPopSeconds).SetLink(gameObject());
    if (waterDroplets) waterDroplets->SetActive(true);
    StartCoroutine(levelCompleted());
}

engine::Routine BearSinkHandler::levelCompleted() {
    EventsManager::onDisableUI();
    Common::SwitchCanvasToWorld(stepCanvas.get(), false);
    co_await engine::WaitForSeconds(kCompleteDelay);
    // The mask stays for the whole wait and goes just before the completion is announced.
    if (bearMask) bearMask->gameObject()->SetActive(false);
    EventsManager::onLevelComplete();
}

}  // namespace Velmora::Trickset::BearSink
