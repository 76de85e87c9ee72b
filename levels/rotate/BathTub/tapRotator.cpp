/*
 * Turns a tap handle as the pointer drags right and ends the level once enough degrees have been
 * added up. Start launches the looping drip and the delayed spill sound; Update hands held
 * positions to Turn, which calls TurningDone at the threshold. TurningDone stops the drip and runs
 * WaterInLoop without repeat, and the tail of that coroutine raises the completion. From then on
 * hasCompletedTwoRotations shuts Update out.
 */
#include "levels/rotate/BathTub/tapRotator.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/data/Schema.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider2D.h"
#include "framework/events/EventsManager.h"
#include "framework/service/ServiceManager.h"
#include "framework/sound/SoundManager.h"
#include "framework/sound/SoundManagerConst.h"
#include "levels/common/CameraPick.h"
#include "levels/common/ChannelState.h"
#include "levels/common/GameplaySfx.h"
#include "levels/common/InputGate.h"
#include "levels/common/PixelVelocityTurn.h"
#include "levels/common/SpriteFrames.h"
#include "levels/common/StepCamera.h"

namespace Velmora::Trickset::BathTub {

namespace {

using Velmora::Core::AudioSources;

// The SFX members' names.
constexpr const char* kSpillClip = "bathShowerSpill";
constexpr const char* kTapClip = "bathTapPress";
constexpr float kDripFrameSeconds = 0.15f;
constexpr float kWaterFrameSeconds = 0.1f;
constexpr float kSpillVolume = 0.25f;  // of the gameplaySounds2 channel; the scene end restores it
constexpr float kFadeSeconds = 0.1f;
constexpr float kSpillDelay = 0.2f;
// Counted over all drags together and short of one full turn: strokes of 200 and 130 degrees make
// 330 and finish it.
constexpr float kDoneDegrees = 320.0f;
constexpr float kCompleteDelay = 1.0f;  // seconds after the last water frame

// Null when the service manager or its sound manager is missing, so callers test the result.
Velmora::Core::SoundManager* Sound() {
    Velmora::Core::ServiceManager* service = Velmora::Core::ServiceManager::instance();
    return service ? service->soundManager.get() : nullptr;
}

}  // namespace

void tapRotator::Start() {
    if (!tubTap) engine::LogError("{}: tapRotator has no tubTap; the tap cannot be turned", gameObject()->name);
    if (!loopSprite) engine::LogError("{}: tapRotator has no loopSprite; no drip shows", gameObject()->name);
    if (!waterSprite) engine::LogError("{}: tapRotator has no waterSprite; no water runs", gameObject()->name);
    StartCoroutine(StartSequence());
}

// The volume is requested 0.2 s before the clip starts, which leaves the 0.1 s fade time to
// finish. The sound manager is looked up again after the wait instead of being held across it.
engine::Routine tapRotator::StartSequence() {
    StartDripLoop();
    if (Velmora::Core::SoundManager* sound = Sound())
        sound->SetupAudioSourceVolume(AudioSources::gameplaySounds2, kSpillVolume, kFadeSeconds);
    co_await engine::WaitForSeconds(kSpillDelay);
    if (Velmora::Core::SoundManager* sound = Sound())
        sound->PlaySound(AudioSources::gameplaySounds2, Velmora::Core::SoundManagerConst::gameplaySounds, kSpillClip, true);
}

// Each pass of the drip is a new coroutine with its own copy of the frame list; the finished one
// returns right after starting it.
void tapRotator::StartDripLoop() { StartCoroutine(WaterInLoop(loopSprite, waterLoopSprite, kDripFrameSeconds, true)); }

// An empty list still waits a frame before it starts again, so the drip loop never spins.
engine::Routine tapRotator::WaterInLoop(engine::Ref<engine::SpriteRenderer> renderer,
                                        std::vector<engine::AssetRef<engine::Sprite>> frames, float frameSeconds,
                                        bool repeat) {
    // Has to be read before the list is moved away on the next line, after which its contents
    // cannot be relied on.
    const bool none = frames.empty();
    co_await Common::ShowSpriteFrames(renderer, std::move(frames), frameSeconds);
    if (none) co_await engine::NextFrame{};
    if (repeat) {
        StartDripLoop();
        co_return;
    }
    // Reached just by the non-repeating run, so the frames shown were the water's. Both channels
    // are silenced and the UI is disabled before the wait, and the completion comes last.
    Common::StopGameplaySfx(AudioSources::gameplaySounds2);
    Common::StopGameplaySfx(AudioSources::gameplaySounds);
    EventsManager::onDisableUI();
    co_await engine::WaitForSeconds(kCompleteDelay);
    EventsManager::onLevelComplete();
}

void tapRotator::Update() {
    if (!tubTap || hasCompletedTwoRotations || Common::InputHeld()) return;
    const engine::PointerState pointer = engine::Input::PrimaryPointer();
    if (pointer.down) {
        if (Common::CameraPick(Common::StepCamera(), pointer.position, Common::MaskOrEveryLayer(componentsLayer))) {
            isDragging = true;
            lastMouseX = pointer.position.x;
            lastMouseTime = engine::Time::time();
        }
    } else if (pointer.held && isDragging) {
        // Once the press has hit, the pointer is not tested against the handle again; its x alone
        // drives the turn, so a long stroke may run past the handle.
        Turn(pointer.position.x);
    } else if (pointer.up) {
        Common::StopGameplaySfx(AudioSources::gameplaySounds);
        isDragging = false;
    }
}

// Only a drag to the right turns it; nothing turns it back.
void tapRotator::Turn(float x) {
    Common::PixelVelocityStep step;
    if (!Common::SamplePixelVelocity(x, engine::Time::time(), lastMouseX, lastMouseTime, step) || step.dx <= 0.0f)
        return;
    // The clip starts again only when the channel has fallen silent, not on every step of the
    // drag.
    if (!Common::GameplayChannelPlaying(AudioSources::gameplaySounds))
        Common::PlayGameplaySfx(AudioSources::gameplaySounds, kTapClip);
    const float a = Common::PixelVelocityTurn(step.velocity, baseRotationSpeed, engine::Time::deltaTime());
    engine::Transform* handle = tubTap->transform();
    engine::Vector3 e = handle->localEulerAngles();
    e.z -= a;
    handle->SetLocalEulerAngles(e);
    // The sum is kept apart from the handle's Euler angle, which cannot tell a turn of 320 degrees
    // from one of -40. It is not reset on release, so progress carries over to the next stroke.
    totalRotation += std::fabs(a);
    if (totalRotation >= kDoneDegrees) {
        engine::LogInfo("TubTap has completed two full rotations in the forward direction.");
        TurningDone();
    }
}

void tapRotator::TurningDone() {
    // Set first, so that Update ignores the pointer while the water runs and the threshold cannot
    // fire twice.
    hasCompletedTwoRotations = true;
    isDragging = false;
    Common::StopGameplaySfx(AudioSources::gameplaySounds);
    engine::LogInfo("Action after two full rotations.");
    // Must come before the StartCoroutine below, which it would otherwise cancel. It ends the drip
    // loop, and also the spill sound if StartSequence is still waiting to play it.
    StopAllCoroutines();
    if (loopSprite) loopSprite->gameObject()->SetActive(false);
    if (waterSprite) waterSprite->gameObject()->SetActive(true);
    StartCoroutine(WaterInLoop(waterSprite, waterSprites, kWaterFrameSeconds, false));
}

// The strings are the schema's names for the fields, independent of the C++ identifiers; renaming
// a member does not change them.
void tapRotator::Describe(engine::Schema<tapRotator>& s) {
    s.Base<engine::Behaviour>();
    s.Field("tubTap", &tapRotator::tubTap);
    s.Field("baseRotationSpeed", &tapRotator::baseRotationSpeed);
    s.Field("loopSprite", &tapRotator::loopSprite);
    s.Field("waterLoopSprite", &tapRotator::waterLoopSprite);
    s.Field("waterSprite", &tapRotator::waterSprite);
    s.Field("waterSprites", &tapRotator::waterSprites);
    s.Field("componentsLayer", &tapRotator::componentsLayer);
    s.Field("isDragging", &tapRotator::isDragging);
    s.Field("lastMouseX", &tapRotator::lastMouseX);
    s.Field("lastMouseTime", &tapRotator::lastMouseTime);
    s.Field("totalRotation", &tapRotator::totalRotation);
    s.Field("hasCompletedTwoRotations", &tapRotator::hasCompletedTwoRotations);
}

}  // namespace Velmora::Trickset::BathTub
