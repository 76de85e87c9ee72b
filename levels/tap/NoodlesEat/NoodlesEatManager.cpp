/*
 * Plays the noodle pictures forward while a press that began on the noodles is held. Update turns
 * pointer events into isSipMoving and, while that is set, keeps the eating sound going and calls
 * PictureStep. PictureStep gathers frame time, advances counter and, past the last picture, hides
 * the noodles and calls Complete. The counter survives a release, so the next press goes on from
 * the same picture.
 */
#include "levels/tap/NoodlesEat/NoodlesEatManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/data/Schema.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider2D.h"
#include "engine/platform/Haptics.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "framework/events/EventsManager.h"
#include "framework/events/GameBase.h"
#include "levels/common/CameraPick.h"
#include "levels/common/ChannelState.h"
#include "levels/common/GameplaySfx.h"
#include "levels/common/InputGate.h"
#include "levels/common/InterfaceCanvas.h"
#include "levels/common/StepCamera.h"

namespace Velmora::Trickset::NoodlesEat {

namespace {

using Velmora::Core::AudioSources;

constexpr float kPictureSeconds = 0.055f;
constexpr int kTickEvery = 4;  // picture changes per haptic tick
constexpr float kFaceScale = 0.85f;
constexpr float kFaceSeconds = 0.25f;
constexpr float kCompleteDelay = 1.0f;

}  // namespace

void NoodlesEatManager::Describe(engine::Schema<NoodlesEatManager>& s) {
    s.Base<engine::Behaviour>();
    s.Field("stepCanvas", &NoodlesEatManager::stepCanvas);
    s.Field("isSipMoving", &NoodlesEatManager::isSipMoving);
    s.Field("counter", &NoodlesEatManager::counter);
    s.Field("time", &NoodlesEatManager::time);
    s.Field("speghetti", &NoodlesEatManager::speghetti);
    s.Field("girlFace", &NoodlesEatManager::girlFace);
    s.Field("requiredSprites", &NoodlesEatManager::requiredSprites);
    s.Field("counterForHaptic", &NoodlesEatManager::counterForHaptic);
}

// A missing noodles picture or an empty sprite list is only logged; the level keeps running, which
// is why later uses of speghetti test it again.
void NoodlesEatManager::Start() {
    stepCamera = Common::StepCamera();
    Common::LendGameplayCamera(stepCanvas.get());
    if (!speghetti || requiredSprites.empty())
        engine::LogError("{}: NoodlesEatManager: speghetti and at least one of requiredSprites are needed",
                         gameObject()->name);
}

void NoodlesEatManager::Update() {
    // The level reads no other gate; the no-network notice still holds it.
    if (Common::InputHeld()) {
        // Only a press on the noodles sets this again in Update, so a finger kept down through the
        // notice does not resume the sip by itself.
        isSipMoving = false;
        return;
    }
    const engine::PointerState pointer = engine::Input::PrimaryPointer();
    if (pointer.down && speghetti) {
        engine::Collider2D* hit =
            Common::CameraPick(stepCamera.get(), pointer.position, Common::kEveryLayerButIgnoreRaycast);
        if (hit && hit->gameObject() == speghetti->gameObject()) {
            selectedGameObject = hit->gameObject();
            isSipMoving = true;
            // A press after a held one that no release ended replaces its pulse.
            strawSipTween.Kill();
            // The pulse repeats without end, so it runs until a release, a new press or Complete
            // kills it.
            if (girlFace)
                strawSipTween = engine::tweens::Scale(girlFace->transform(), kFaceScale, kFaceSeconds)
                                    .SetLoops(-1, engine::LoopType::Yoyo)
                                    .SetLink(gameObject());
        }
    }
    // Tests the selection, not isSipMoving: a release after the notice has cleared the flag still
    // stops the pulse and plays the end sound.
    if (pointer.up && selectedGameObject) {
        isSipMoving = false;
        selectedGameObject = nullptr;
        Common::PlayGameplaySfx(AudioSources::gameplaySounds, "noodleend");
        strawSipTween.Kill();
        strawSipTween = {};
    }
    if (!isSipMoving) return;
    // Starts the clip only when the channel is silent; without the test it would restart in each
    // held frame.
    if (!Common::GameplayChannelPlaying(AudioSources::gameplaySounds))
        Common::PlayGameplaySfx(AudioSources::gameplaySounds, "noodleeating");
    PictureStep();
}

void NoodlesEatManager::PictureStep() {
    const int pictures = static_cast<int>(requiredSprites.size());
    // Completion leaves counter one past the number of pictures, so this return keeps the ending
    // from running twice. With 10 pictures, 0 to 9 are shown, 10 ends the level and 11 is the
    // finished state.
    if (counter > pictures) return;
    time += engine::Time::deltaTime();
    if (time > kPictureSeconds) {
        // The old value is compared: the count reads 0, 1, 2, then 3 on the fourth change, which
        // ticks and starts again from 0.
        if (counterForHaptic++ == kTickEvery - 1) {
            engine::Haptics::Play(engine::HapticType::Soft);
            counterForHaptic = 0;
        }
        ++counter;
        // The surplus is dropped, not carried over. At 1/60 s a frame, three frames give 0.05 s
        // and the fourth 0.067 s, so a picture lasts four frames.
        time = 0.0f;
    }
    if (counter < pictures) {
        if (speghetti) speghetti->sprite = requiredSprites[static_cast<size_t>(counter)];
        return;
    }
    if (counter != pictures) return;
    if (speghetti) speghetti->gameObject()->SetActive(false);
    Common::PlayGameplaySfx(AudioSources::gameplaySounds, "noodleend");
    ++counter;
    Complete();
    // The NoodlesEat solution takes the first frame with this flag set as the moment the noodles
    // are gone and measures the completion delay from it.
    GameBase::isInputDisabled = true;
}

void NoodlesEatManager::Complete() {
    strawSipTween.Kill();
    strawSipTween = {};
    Common::SwitchCanvasToWorld(stepCanvas.get(), false);
    EventsManager::onDisableUI();
    EventsManager::ScheduleLevelComplete(this, kCompleteDelay);
}

}  // namespace Velmora::Trickset::NoodlesEat
