/*
 * Empties a glass through a straw while the pointer is held. Update looks for this component under
 * the pointer and sets isSipMoving, and Sip then fills the straw before it lowers the juice. A
 * release drains the straw again but keeps the glass level, so each new hold must refill the straw
 * first. Once the glass is nearly empty, GlassEmpty animates the rest away and completes the level
 * after a short delay.
 */
#include "levels/tap/JuiceSip/JuiceSipManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/data/Schema.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiTweens.h"
#include "framework/events/EventsManager.h"
#include "framework/events/GameBase.h"
#include "framework/gameplay/GameManager.h"
#include "framework/service/ServiceManager.h"
#include "framework/sound/SoundManager.h"
#include "levels/common/CameraPick.h"
#include "levels/common/GameplaySfx.h"
#include "levels/common/InputGate.h"
#include "levels/common/InterfaceCanvas.h"
#include "levels/common/ChannelState.h"
#include "levels/common/StepCamera.h"

namespace Velmora::Trickset::JuiceSip {

namespace {

using Velmora::Core::AudioSources;

constexpr float kStrawFillRate = 3.5f;   // fill per second
constexpr float kStrawFull = 0.9f;
constexpr float kDrinkRate = 0.25f;      // glass fill per second
constexpr float kAlmostEmpty = 0.05f;
constexpr float kDrainSeconds = 0.2f;
constexpr float kLastSipSeconds = 0.5f;
constexpr float kCompleteAfter = 0.5f;   // real seconds

}  // namespace

void JuiceSipManager::Describe(engine::Schema<JuiceSipManager>& s) {
    s.Base<engine::Behaviour>();
    s.Field("stepCanvas", &JuiceSipManager::stepCanvas);
    s.Field("StrawSip", &JuiceSipManager::StrawSip);
    s.Field("juiceInGlass", &JuiceSipManager::juiceInGlass);
    s.Field("isSipMoving", &JuiceSipManager::isSipMoving);
}

void JuiceSipManager::Start() {
    stepCamera = Common::StepCamera();
    if (stepCanvas) stepCanvas->worldCamera = stepCamera;
    if (!StrawSip || !juiceInGlass)
        engine::LogError("{}: JuiceSipManager: the straw and the glass images are both needed", gameObject()->name);
}

void JuiceSipManager::Update() {
    // The level reads no interface gate; the no-network notice still holds it.
    if (Common::InputHeld()) {
        isSipMoving = false;
        return;
    }
    const engine::PointerState pointer = engine::Input::PrimaryPointer();
    // Tests held rather than down, so a finger pressed elsewhere can slide onto the glass and
    // start sipping. Sliding off does not stop it, since a miss leaves isSipMoving set until the
    // release.
    if (pointer.held) {
        engine::Collider2D* hit =
            Common::CameraPick(stepCamera.get(), pointer.position, engine::LayerMask::Everything);
        if (hit && hit->gameObject()->GetComponent<JuiceSipManager>()) {
            selectedObject = hit->gameObject();
            isSipMoving = true;
            // Ends the drain left by the last release, which would otherwise pull the straw's fill
            // down while Sip raises it.
            strawSipTween.Kill();
            strawSipTween = {};
        }
    }
    if (pointer.up && selectedObject) {
        isSipMoving = false;
        selectedObject = nullptr;
        Common::StopGameplaySfx(AudioSources::gameplaySounds2);
        if (StrawSip)
            strawSipTween = engine::tweens::FillAmount(StrawSip.get(), 0.0f, kDrainSeconds).SetEase(engine::Ease::OutQuad);
    }
    // Runs after the release branch, so the frame of the release no longer sips.
    if (isSipMoving) Sip();
}

void JuiceSipManager::Sip() {
    engine::Image* straw = StrawSip.get();
    engine::Image* glass = juiceInGlass.get();
    if (!straw || !glass) return;
    const float dt = engine::Time::deltaTime();
    if (straw->fillAmount < 1.0f) straw->fillAmount = engine::math::Clamp01(straw->fillAmount + kStrawFillRate * dt);
    if (!Common::GameplayChannelPlaying(AudioSources::gameplaySounds2)) Common::PlayGameplaySfx(AudioSources::gameplaySounds2, "sip");
    // The glass waits for the straw: from empty, 0.9 at 3.5 per second takes about 0.26 s. A glass
    // that starts at 1 then needs about 3.8 s to fall to 0.05 at 0.25 per second.
    if (straw->fillAmount < kStrawFull) return;
    glass->fillAmount = engine::math::Clamp01(glass->fillAmount - kDrinkRate * dt);
    if (glass->fillAmount <= kAlmostEmpty) GlassEmpty();
}

void JuiceSipManager::GlassEmpty() {
    // Only the last 0.05 or less is left, and it runs out over 0.5 s instead of vanishing in one
    // frame.
    engine::tweens::FillAmount(juiceInGlass.get(), 0.0f, kLastSipSeconds);
    // The straw empties from its far end.
    StrawSip->fillOrigin = 1;
    strawSipTween = engine::tweens::FillAmount(StrawSip.get(), 0.0f, kLastSipSeconds);
    isSipMoving = false;
    Common::StopGameplaySfx(AudioSources::gameplaySounds2);
    GameBase::isInputDisabled = true;
    EventsManager::onDisableUI();
    // Real time, tied to the level object: leaving first completes nothing.
    const engine::Ref<engine::Canvas> canvas = stepCanvas;
    engine::tweens::DelayedCall(kCompleteAfter, [canvas] {
        Common::SwitchCanvasToWorld(canvas.get(), true);
        EventsManager::onLevelComplete();
    }).SetLink(gameObject());
}

}  // namespace Velmora::Trickset::JuiceSip
