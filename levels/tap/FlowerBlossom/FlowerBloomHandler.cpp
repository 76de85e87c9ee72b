/*
 * Turns a held press into pouring water and the pouring time into flower stages. A press starts
 * Tilt, which after its wait starts the water animation and sets isBlooming; while that flag is
 * set, Update runs BloomStep on the held frames. A release stops the running coroutines and starts
 * Untilt, while counter and time keep their values for the next hold. The water coroutines share
 * counterForBack, which tells the rewind where to begin. The last stage hands over to Complete,
 * which rewinds the water itself before it reports the level done.
 */
#include "levels/tap/FlowerBlossom/FlowerBloomHandler.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/data/Schema.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider2D.h"
#include "engine/platform/Haptics.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"
#include "framework/events/EventsManager.h"
#include "framework/events/GameBase.h"
#include "framework/service/ServiceManager.h"
#include "framework/sound/SoundManager.h"
#include "levels/common/CameraPick.h"
#include "levels/common/GameplaySfx.h"
#include "levels/common/InputGate.h"
#include "levels/common/StepCamera.h"

namespace Velmora::Trickset::FlowerBlossom {

namespace {

using Velmora::Core::AudioSources;

constexpr float kTiltAngle = 45.0f;  // degrees, world z
constexpr float kTiltSeconds = 0.3f;
constexpr float kUntiltSeconds = 0.25f;
constexpr float kStartFrameSeconds = 0.01f;
constexpr float kStreamFrameSeconds = 0.05f;
constexpr float kStageSeconds = 0.75f;  // of pouring per stage
constexpr float kCompleteWait = 1.5f;

void PlayWateringLoop() {
    Velmora::Core::ServiceManager* service = Velmora::Core::ServiceManager::instance();
    if (service && service->soundManager)
        service->soundManager->PlaySound(AudioSources::gameplaySounds, Velmora::Core::SoundManagerConst::gameplaySounds,
                                         "watering", true);
}

}  // namespace

void FlowerBloomHandler::Describe(engine::Schema<FlowerBloomHandler>& s) {
    using C = FlowerBloomHandler;
    s.Base<engine::Behaviour>();
    s.Field("isBlooming", &C::isBlooming);
    s.Field("componentsLayer", &C::componentsLayer);
    s.Field("flowerSprite", &C::flowerSprite);
    s.Field("flowerSprite2", &C::flowerSprite2);
    s.Field("waterSprite", &C::waterSprite);
    s.Field("flowerSprites", &C::flowerSprites);
    s.Field("waterComing", &C::waterComing);
    s.Field("waterFlow", &C::waterFlow);
    s.Field("selectedObject", &C::selectedObject);
    s.Field("counter", &C::counter);
    s.Field("time", &C::time);
    s.Field("counterForBack", &C::counterForBack);
}

engine::Camera* FlowerBloomHandler::stepCamera() const { return Common::StepCamera(); }

void FlowerBloomHandler::Start() {
    counter = 0;
    const char* level = gameObject()->name.c_str();
    // Missing references are only logged; the later code tests them before use, and BloomStep
    // returns early when there are no stages.
    if (flowerSprites.empty())
        engine::LogError("FlowerBloomHandler on '{}': flowerSprites is empty; the flower cannot open", level);
    if (!flowerSprite) engine::LogError("FlowerBloomHandler on '{}': flowerSprite is not set", level);
    if (!waterSprite) engine::LogError("FlowerBloomHandler on '{}': waterSprite is not set", level);
}

void FlowerBloomHandler::Update() {
    if (Common::InputHeldOrOverUI()) return;
    const engine::PointerState pointer = engine::Input::PrimaryPointer();
    if (pointer.down) {
        if (engine::Collider2D* hit = Common::CameraPick(stepCamera(), pointer.position, componentsLayer.value)) {
            counterForBack = 0;
            Common::StopGameplaySfx(AudioSources::gameplaySounds);
            selectedObject = hit->gameObject();
            StartCoroutine(Tilt(selectedObject));
        }
    }
    if (pointer.up) {
        // Stopping the coroutines first ends the looping stream and also cancels a Tilt still
        // waiting, so a press shorter than 0.3 s never pours.
        StopAllCoroutines();
        // Untilt receives its own Ref to the can, so clearing selectedObject next does not affect
        // it.
        if (selectedObject) StartCoroutine(Untilt(selectedObject));
        selectedObject = nullptr;
        isBlooming = false;
    } else if (!pointer.down && isBlooming) {
        BloomStep();
    }
}

void FlowerBloomHandler::BloomStep() {
    const int stages = static_cast<int>(flowerSprites.size());
    // Completion leaves counter at stages + 1, so this test keeps the ending from running twice.
    if (stages == 0 || counter > stages) return;
    // A release does not reset the time: holds that pour for 0.5 s and then 0.3 s add up to 0.8 s
    // and advance one stage.
    time += engine::Time::deltaTime();
    if (time > kStageSeconds) {
        engine::Haptics::Play(engine::HapticType::Soft);
        ++counter;
        time = 0.0f;
    }
    // With 4 pictures, counts 1, 2 and 3 show indices 0, 1 and 2; count 4 falls through to the
    // ending, which shows index 3. That takes a little over 4 * 0.75 = 3 s of pouring.
    if (counter > 0 && counter < stages && flowerSprite) {
        flowerSprite->SetEnabled(true);
        flowerSprite->sprite = flowerSprites[static_cast<size_t>(counter - 1)];
    }
    if (counter < stages) return;
    Common::StopGameplaySfx(AudioSources::gameplaySounds);
    ++counter;
    // This has to precede the start of Complete, which it would otherwise stop along with the
    // stream.
    StopAllCoroutines();
    if (flowerSprite) {
        flowerSprite->SetEnabled(true);
        flowerSprite->sprite = flowerSprites.back();
    }
    StartCoroutine(Complete());
    GameBase::isInputDisabled = true;
}

engine::Routine FlowerBloomHandler::Tilt(engine::Ref<engine::GameObject> object) {
    if (object) engine::tweens::Rotate(object->transform(), {0.0f, 0.0f, kTiltAngle}, kTiltSeconds).SetLink(object.get());
    // Water and isBlooming both wait for the turn to end, so the tilting time does not count as
    // pouring.
    co_await engine::WaitForSeconds(kTiltSeconds);
    PlayWateringLoop();
    // The animation is started, not awaited, so the flower begins to advance with the first water
    // frame.
    StartCoroutine(BalloonPopAnimation(waterSprite, waterComing, kStartFrameSeconds, false));
    isBlooming = true;
}

engine::Routine FlowerBloomHandler::Untilt(engine::Ref<engine::GameObject> object) {
    // Awaiting the rewind keeps the can tipped until the water is gone; only then does it turn
    // upright.
    co_await BalloonPopAnimation(waterSprite, waterComing, kStartFrameSeconds, true);
    Common::StopGameplaySfx(AudioSources::gameplaySounds);
    if (object) engine::tweens::Rotate(object->transform(), engine::Vector3(0.0f), kUntiltSeconds).SetLink(object.get());
}

// The Ref and the frame list are taken by value, so the coroutine keeps its own across its waits.
engine::Routine FlowerBloomHandler::BalloonPopAnimation(engine::Ref<engine::SpriteRenderer> spriteToAnimate,
                                                        std::vector<engine::AssetRef<engine::Sprite>> animationSprites,
                                                        float waitTime, bool reversable) {
    const int frames = static_cast<int>(animationSprites.size());
    if (reversable) {
        // The index may come from the longer stream list: at stream frame 10 with 6 starting
        // frames, the rewind begins at 5. An empty list gives -1 and goes straight to clearing the
        // picture.
        for (int i = std::min(counterForBack, frames - 1); i >= 0; --i) {
            if (spriteToAnimate) spriteToAnimate->sprite = animationSprites[static_cast<size_t>(i)];
            co_await engine::WaitForSeconds(waitTime);
        }
        if (spriteToAnimate) spriteToAnimate->sprite = {};
        co_return;
    }
    counterForBack = 0;
    for (int i = 0; i < frames; ++i) {
        // Recorded before each wait, so a stop in mid-animation leaves the index of the frame on
        // screen.
        counterForBack = i;
        if (spriteToAnimate) spriteToAnimate->sprite = animationSprites[static_cast<size_t>(i)];
        co_await engine::WaitForSeconds(waitTime);
    }
    // An empty stream would restart within the frame: it simply ends.
    if (!waterFlow.empty()) StartCoroutine(BalloonPopAnimation(spriteToAnimate, waterFlow, kStreamFrameSeconds, false));
}

engine::Routine FlowerBloomHandler::Complete() {
    EventsManager::onDisableUI();
    Common::StopGameplaySfx(AudioSources::gameplaySounds);
    co_await engine::NextFrame();
    // The can is still selected here because the reference is cleared only after this wait. The
    // pause that follows starts once the water is cleared, so the 0.25 s turn upright runs inside
    // its 1.5 s.
    co_await Untilt(selectedObject);
    selectedObject = nullptr;
    co_await engine::WaitForSeconds(kCompleteWait);
    EventsManager::onLevelComplete();
}

}  // namespace Velmora::Trickset::FlowerBlossom
