/*
 * Counts taps into a climb and then plays the cleaning by itself. Each accepted tap swaps the
 * climbing picture and moves the boy to his share of the way between the two anchors; the last one
 * goes straight on to StartCleaning, which runs the tweens and schedules CompleteLevel. isCleaning
 * closes input from that moment, and isComplete keeps the completion events from being sent twice.
 */
#include "levels/tap/GiraffeTeethBrush/GiraffeTeethLevelController.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/data/Schema.h"
#include "engine/input/Input.h"
#include "engine/render/RenderTweens.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"
#include "framework/events/EventsManager.h"
#include "framework/events/GameBase.h"
#include "levels/common/GameplaySfx.h"
#include "levels/common/InputGate.h"

namespace Velmora::Trickset::GiraffeTeethBrush {

namespace {

using engine::Ease;
using engine::Vector3;

constexpr float kStepPunchSeconds = 0.18f;

// Accepts null, so a picture left unset in the scene is passed over.
void Show(engine::SpriteRenderer* r, bool on) {
    if (r) r->SetEnabled(on);
}

}  // namespace

void GiraffeTeethLevelController::Describe(engine::Schema<GiraffeTeethLevelController>& s) {
    using C = GiraffeTeethLevelController;
    s.Base<engine::Behaviour>();
    s.Field("boyRoot", &C::boyRoot);
    s.Field("startAnchor", &C::startAnchor);
    s.Field("topAnchor", &C::topAnchor);
    s.Field("boyStep1", &C::boyStep1);
    s.Field("boyStep2", &C::boyStep2);
    s.Field("boyBrushing", &C::boyBrushing);
    s.Field("giraffeRoot", &C::giraffeRoot);
    s.Field("dirtyTeeth", &C::dirtyTeeth);
    s.Field("tapsRequired", &C::tapsRequired);
    s.Field("stepMoveDuration", &C::stepMoveDuration);
    s.Field("climbPunchScale", &C::climbPunchScale);
    s.Field("cleanDuration", &C::cleanDuration);
    s.Field("completeDelay", &C::completeDelay);
    s.Field("interactSfxName", &C::interactSfxName);
    s.Field("completeSfxName", &C::completeSfxName);
    s.Field("onLevelCompleteStarted", &C::onLevelCompleteStarted);
    s.Field("tapCount", &C::tapCount);
    s.Field("showStep1", &C::showStep1);
    s.Field("isCleaning", &C::isCleaning);
    s.Field("isComplete", &C::isComplete);
}

void GiraffeTeethLevelController::Start() {
    if (boyRoot && startAnchor) boyRoot->SetPosition(startAnchor->position());
    // Matches the initial showStep1 of true; the first tap flips it and so shows the second
    // picture.
    SetBoyPoseClimb(true);
    if (dirtyTeeth) dirtyTeeth->SetAlpha(1.0f);
}

void GiraffeTeethLevelController::SetBoyPoseClimb(bool showFirst) {
    Show(boyStep1.get(), showFirst);
    Show(boyStep2.get(), !showFirst);
    Show(boyBrushing.get(), false);
}

void GiraffeTeethLevelController::SetBoyPoseBrushing() {
    Show(boyStep1.get(), false);
    Show(boyStep2.get(), false);
    Show(boyBrushing.get(), true);
}

void GiraffeTeethLevelController::Update() {
    // isCleaning matters here as well as isComplete: between the last tap and the completion a
    // further tap would restart the climbing pose.
    if (isComplete || isCleaning || Common::InputHeld()) return;
    if (EventsManager::IsPointerOverUI() || !engine::Input::PrimaryPointer().down) return;
    OnTapClimb();
}

void GiraffeTeethLevelController::OnTapClimb() {
    tapCount = std::min(tapCount + 1, tapsRequired);
    PlayGameplaySfx(interactSfxName);
    // With tapsRequired at zero or below, the division is skipped and the first tap finishes the
    // climb. Otherwise tap 3 of 8 gives 0.375.
    const float p = tapsRequired <= 0 ? 1.0f
                                      : std::clamp(static_cast<float>(tapCount) / static_cast<float>(tapsRequired), 0.0f, 1.0f);
    showStep1 = !showStep1;
    SetBoyPoseClimb(showStep1);
    if (boyRoot && startAnchor && topAnchor) {
        engine::Transform* boy = boyRoot.get();
        // Ends the step still under way, so two moves never pull at the boy together.
        engine::tweens::Kill(boy);
        const Vector3 from = startAnchor->position(), to = topAnchor->position();
        // The target is worked out from the anchors, not from where the boy stands, so quick taps
        // that cut a step short lose no height. With anchors at heights 0 and 4, tap 3 of 8 aims
        // at 1.5.
        engine::tweens::Move(boy, from + (to - from) * p, stepMoveDuration).SetEase(Ease::OutQuad);
        engine::tweens::PunchScale(boy, Vector3(climbPunchScale), kStepPunchSeconds, 6, 0.7f);
    }
    // The last tap gives exactly 1, as 8 / 8, so no tolerance is needed.
    if (p >= 1.0f) StartCleaning();
}

void GiraffeTeethLevelController::StartCleaning() {
    if (isCleaning) return;
    isCleaning = true;
    if (engine::Transform* boy = boyRoot.get()) {
        // The last tap has only just begun its move, which is dropped here; the boy is put at the
        // top at once, ready to brush.
        if (topAnchor) boy->SetPosition(topAnchor->position());
        engine::tweens::Kill(boy);
    }
    SetBoyPoseBrushing();
    if (dirtyTeeth) engine::tweens::Fade(dirtyTeeth.get(), 0.0f, cleanDuration).SetEase(Ease::InOutSine);
    if (engine::Transform* boy = boyRoot.get()) {
        engine::SequenceHandle wobble = engine::tweens::Sequence();
        // Lengths are shares of cleanDuration, so the wobble ends before the teeth are clean: at
        // 0.7 s the turn lasts 0.315 s and the punch beside it 0.35 s.
        wobble.Append(engine::tweens::PunchRotation(boy, Vector3(0.0f, 0.0f, 5.0f), 0.45f * cleanDuration, 7, 0.65f));
        wobble.Join(engine::tweens::PunchScale(boy, Vector3(0.06f), 0.5f * cleanDuration, 7, 0.65f));
        wobble.SetLink(gameObject());
    }
    if (engine::Transform* giraffe = giraffeRoot.get()) {
        engine::tweens::Kill(giraffe);
        // A punch swings around the scale it starts from, so the giraffe is first put back to 1 in
        // case a killed tween left it elsewhere.
        giraffe->SetLocalScale(Vector3(1.0f));
        engine::tweens::PunchScale(giraffe, Vector3(0.04f), 0.8f * cleanDuration, 6, 0.6f);
    }
    PlayGameplaySfx(completeSfxName);
    // The callback holds a Ref and tests it before use, as it runs long after this method has
    // returned.
    const engine::Ref<GiraffeTeethLevelController> self = this;
    // Real time, tied to the level object: leaving first completes nothing.
    engine::tweens::DelayedCall(cleanDuration + completeDelay, [self] {
        if (self) self->CompleteLevel();
    }).SetLink(gameObject());
}

void GiraffeTeethLevelController::CompleteLevel() {
    if (isComplete) return;
    isComplete = true;
    // The scene's own listeners hear of the completion first, before the interface is disabled and
    // the level reported complete.
    onLevelCompleteStarted.Invoke();
    EventsManager::onDisableUI();
    EventsManager::onLevelComplete();
}

void GiraffeTeethLevelController::PlayGameplaySfx(const std::string& sfxName) {
    Common::PlayGameplaySfx(Velmora::Core::AudioSources::gameplaySounds2, sfxName);
}

}  // namespace Velmora::Trickset::GiraffeTeethBrush
