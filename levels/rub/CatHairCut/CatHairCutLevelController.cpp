/*
 * Cuts two lines one after the other from a single pointer. Update turns holding time into
 * progress, ApplyProgress places the scissors, the mask and the chips by it, and TickSnipAnimation
 * works the blades on its own timer. A full line goes to BeginFinishPhase, which flies the
 * scissors to the second start point or out of the scene. cutPhase picks the objects of the
 * current line, and phaseFinishing shuts the pointer out during the flights. Letting go pauses a
 * line without losing progress.
 */
#include "levels/rub/CatHairCut/CatHairCutLevelController.h"

#include <algorithm>
#include <functional>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/data/Schema.h"
#include "engine/input/Input.h"
#include "engine/render/RenderTweens.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/fx/ParticleSystem.h"
#include "engine/tween/Tweens.h"
#include "levels/rub/templates/singlecontroller/ControllerConventions.h"

namespace Velmora::Trickset::CatHairCut {

namespace {

namespace SC = SingleController;
namespace tw = engine::tweens;

constexpr float kLineFadeIn = 0.15f;      // seconds
constexpr float kLineFadeOut = 0.2f;      // seconds
constexpr float kLegTurnShare = 0.45f;    // of the snip interval
constexpr float kLegTurnFloor = 0.03f;    // seconds
constexpr int kChipsPerSnip = 3;
constexpr float kLandPunch = 0.15f;       // scale punch on each axis at the second line
constexpr float kLandPunchSeconds = 0.35f;
constexpr int kLandPunchVibrato = 6;
constexpr float kLandPunchElasticity = 0.5f;
constexpr float kExitRise = 10.0f;        // world units up without an exit point
constexpr float kStrokeSpare = 0.5f;      // seconds the solver's stroke holds past the line's end

const std::string kNoSound;  // the completion sound plays before the exit flight

}  // namespace

// The run state from cutPhase to legsOpen is listed beside the tuning values, and Start does not
// reset it, so scene data that names these fields has to hold the values of an uncut first line: 0
// and false.
void CatHairCutLevelController::Describe(engine::Schema<CatHairCutLevelController>& s) {
    s.Base<engine::Behaviour>();
    s.Field("helpingLine1", &CatHairCutLevelController::helpingLine1);
    s.Field("helpingLine2", &CatHairCutLevelController::helpingLine2);
    s.Field("scissorRoot", &CatHairCutLevelController::scissorRoot);
    s.Field("scissorLeg1", &CatHairCutLevelController::scissorLeg1);
    s.Field("scissorLeg2", &CatHairCutLevelController::scissorLeg2);
    s.Field("scissorStartPoint1", &CatHairCutLevelController::scissorStartPoint1);
    s.Field("scissorEndPoint1", &CatHairCutLevelController::scissorEndPoint1);
    s.Field("scissorStartPoint2", &CatHairCutLevelController::scissorStartPoint2);
    s.Field("scissorEndPoint2", &CatHairCutLevelController::scissorEndPoint2);
    s.Field("scissorExitPoint", &CatHairCutLevelController::scissorExitPoint);
    s.Field("scissorLineRenderer", &CatHairCutLevelController::scissorLineRenderer);
    s.Field("mask1", &CatHairCutLevelController::mask1);
    s.Field("mask2", &CatHairCutLevelController::mask2);
    s.Field("scissorMoveDuration", &CatHairCutLevelController::scissorMoveDuration);
    s.Field("snipInterval", &CatHairCutLevelController::snipInterval);
    s.Field("scissorOpenAngle", &CatHairCutLevelController::scissorOpenAngle);
    s.Field("snapDuration", &CatHairCutLevelController::snapDuration);
    s.Field("exitDuration", &CatHairCutLevelController::exitDuration);
    s.Field("completeDelay", &CatHairCutLevelController::completeDelay);
    s.Field("snipSfxName", &CatHairCutLevelController::snipSfxName);
    s.Field("completeSfxName", &CatHairCutLevelController::completeSfxName);
    s.Field("onLevelCompleteStarted", &CatHairCutLevelController::onLevelCompleteStarted);
    s.Field("hairChipsParticles", &CatHairCutLevelController::hairChipsParticles);
    s.Field("cutPhase", &CatHairCutLevelController::cutPhase);
    s.Field("progress", &CatHairCutLevelController::progress);
    s.Field("isHolding", &CatHairCutLevelController::isHolding);
    s.Field("phaseFinishing", &CatHairCutLevelController::phaseFinishing);
    s.Field("isComplete", &CatHairCutLevelController::isComplete);
    s.Field("snipTimer", &CatHairCutLevelController::snipTimer);
    s.Field("legsOpen", &CatHairCutLevelController::legsOpen);
}

void CatHairCutLevelController::Start() {
    if (scissorRoot && scissorStartPoint1) scissorRoot->SetPosition(scissorStartPoint1->position());
    if (scissorLineRenderer) scissorLineRenderer->SetAlpha(0.0f);
    SetMaskProgress(mask1.get(), 0.0f);
    SetMaskProgress(mask2.get(), 0.0f);
    for (engine::Transform* leg : {scissorLeg1.get(), scissorLeg2.get()}) {
        if (!leg) continue;
        tw::Kill(leg);
        leg->SetLocalEulerAngles(engine::Vector3(0.0f));
    }
    if (helpingLine1) helpingLine1->SetActive(true);
    if (helpingLine2) helpingLine2->SetActive(false);
}

void CatHairCutLevelController::Update() {
    // The pointer is not read during the flight between the lines. A finger kept down needs no new
    // press: after the landing, held is still set and isHolding is false, so the second line
    // starts.
    if (isComplete || phaseFinishing) return;
    if (SC::FrameGated()) return;
    const engine::PointerState pointer = engine::Input::PrimaryPointer();
    if (pointer.held) {
        if (pointer.down && SC::PressOverUI()) return;
        if (!isHolding) {
            isHolding = true;
            snipTimer = snipInterval;  // the first snip comes at once
            // Letting go leaves the cutting line visible, so a hold resumed partway has nothing to
            // fade in.
            if (progress == 0.0f && scissorLineRenderer) engine::tweens::Fade(scissorLineRenderer.get(), 1.0f, kLineFadeIn);
        }
        // Each frame adds its share of scissorMoveDuration: at 1.4 s, a frame of 0.014 s adds
        // 0.01. The duration is a divisor and has to be above zero. The clamp keeps a long frame
        // from stretching the mask past the line's end.
        progress = std::clamp(progress + engine::Time::deltaTime() / scissorMoveDuration, 0.0f, 1.0f);
        // Moving comes before snipping, because ApplyProgress also carries the particle system
        // along and the chips are then emitted at the new place.
        ApplyProgress(progress);
        TickSnipAnimation();
        // Comes last, so that the CloseLegs call in there replaces a blade turn begun by this
        // frame's snip.
        if (progress >= 1.0f) BeginFinishPhase();
    } else if (isHolding) {
        isHolding = false;
        CloseLegs();
    }
}

// Maps t linearly onto the current line: from a start at x -2 to an end at x 2, t = 0.25 puts the
// scissors at x -1 and the mask's x scale at 0.25.
void CatHairCutLevelController::ApplyProgress(float t) {
    engine::Transform* start = (cutPhase == 0 ? scissorStartPoint1 : scissorStartPoint2).get();
    engine::Transform* end = (cutPhase == 0 ? scissorEndPoint1 : scissorEndPoint2).get();
    engine::Transform* mask = (cutPhase == 0 ? mask1 : mask2).get();
    if (start && end && scissorRoot) {
        const engine::Vector3 a = start->position();
        scissorRoot->SetPosition(a + std::clamp(t, 0.0f, 1.0f) * (end->position() - a));
    }
    // The mask takes t unclamped, so callers have to keep it in 0..1. It grows even without an end
    // point or scissors.
    if (start) SetMaskProgress(mask, t);
    if (hairChipsParticles && scissorRoot) hairChipsParticles->transform()->SetPosition(scissorRoot->position());
}

void CatHairCutLevelController::SetMaskProgress(engine::Transform* mask, float t) {
    if (!mask) return;
    engine::Vector3 scale = mask->localScale();
    scale.x = t;
    mask->SetLocalScale(scale);
}

// Each snip flips the blades once, so opening and closing takes two intervals, 0.24 s at the
// default. The timer restarts from zero and drops the overshoot, which limits a frame to one snip;
// with frames of 0.05 s the next one comes after 0.15 s.
void CatHairCutLevelController::TickSnipAnimation() {
    snipTimer += engine::Time::deltaTime();
    if (snipTimer < snipInterval) return;
    snipTimer = 0.0f;
    const bool wasOpen = legsOpen;
    legsOpen = !legsOpen;
    AnimateLegsAngle(wasOpen ? 0.0f : scissorOpenAngle);
    PlayGameplaySfx(snipSfxName);
    if (hairChipsParticles) hairChipsParticles->Emit(kChipsPerSnip);
}

void CatHairCutLevelController::AnimateLegsAngle(float a) {
    // At the default interval a turn takes 0.12 * 0.45 = 0.054 s and ends before the next snip.
    // The floor takes over for intervals below about 0.067 s.
    const float seconds = std::max(snipInterval * kLegTurnShare, kLegTurnFloor);
    if (scissorLeg1) {
        tw::Kill(scissorLeg1.get());
        tw::LocalRotate(scissorLeg1.get(), {0.0f, 0.0f, a}, seconds).SetEase(engine::Ease::OutQuad);
    }
    if (scissorLeg2) {
        tw::Kill(scissorLeg2.get());
        tw::LocalRotate(scissorLeg2.get(), {0.0f, 0.0f, -a}, seconds).SetEase(engine::Ease::OutQuad);
    }
}

// Used both when the finger lifts and at the end of a line. Clearing legsOpen makes the next snip
// an opening one, which fits blades that are closing.
void CatHairCutLevelController::CloseLegs() {
    snipTimer = 0.0f;
    legsOpen = false;
    for (engine::Transform* leg : {scissorLeg1.get(), scissorLeg2.get()}) {
        if (!leg) continue;
        tw::Kill(leg);
        tw::LocalRotate(leg, engine::Vector3(0.0f), snipInterval).SetEase(engine::Ease::OutSine);
    }
}

void CatHairCutLevelController::BeginFinishPhase() {
    isHolding = false;
    // Has to be set before the branch below. Without scissorRoot or a second start point, the
    // landing code runs directly inside SnapScissorToPhase2 and clears the flag; set afterwards,
    // it would stay on and Update would ignore the pointer for good.
    phaseFinishing = true;
    CloseLegs();
    if (scissorLineRenderer) engine::tweens::Fade(scissorLineRenderer.get(), 0.0f, kLineFadeOut);
    if (cutPhase == 0) {
        if (helpingLine1) helpingLine1->SetActive(false);
        SnapScissorToPhase2();
    } else {
        if (helpingLine2) helpingLine2->SetActive(false);
        PlayGameplaySfx(completeSfxName);
        ExitScissor();
    }
}

// The switch to the second line waits for landed, so cutPhase and progress describe the finished
// line while the scissors travel. With nothing to move or nowhere to go, landed runs at once and
// the level still goes on.
void CatHairCutLevelController::SnapScissorToPhase2() {
    const engine::Ref<CatHairCutLevelController> self(this);
    const auto landed = [self] {
        if (!self) return;
        self->cutPhase = 1;
        self->progress = 0.0f;
        self->phaseFinishing = false;
        self->SetMaskProgress(self->mask2.get(), 0.0f);
        if (self->helpingLine1) self->helpingLine1->SetActive(false);
        if (self->helpingLine2) self->helpingLine2->SetActive(true);
        if (self->scissorRoot)
            tw::PunchScale(self->scissorRoot.get(), engine::Vector3(kLandPunch), kLandPunchSeconds, kLandPunchVibrato,
                           kLandPunchElasticity);
    };
    if (!scissorRoot || !scissorStartPoint2) {
        landed();
        return;
    }
    tw::Move(scissorRoot.get(), scissorStartPoint2->position(), snapDuration)
        .SetEase(engine::Ease::OutQuad)
        .SetLink(gameObject())
        .OnComplete(landed);
}

void CatHairCutLevelController::ExitScissor() {
    // Completion hangs on the end of the flight, so with nothing to fly it is called directly.
    if (!scissorRoot) {
        FinishComplete();
        return;
    }
    // The fallback is relative to where the cut ended: scissors at y 2 leave for y 12.
    const engine::Vector3 to = scissorExitPoint ? scissorExitPoint->position()
                                                : scissorRoot->position() + engine::Vector3(0.0f, kExitRise, 0.0f);
    const engine::Ref<CatHairCutLevelController> self(this);
    tw::Move(scissorRoot.get(), to, exitDuration)
        .SetEase(engine::Ease::InBack)
        .SetLink(gameObject())
        .OnComplete([self] {
            if (self) self->FinishComplete();
        });
}

void CatHairCutLevelController::FinishComplete() {
    SC::TriggerCompleteOnce(this, {isComplete, kNoSound, onLevelCompleteStarted, completeDelay});
}

void CatHairCutLevelController::PlayGameplaySfx(const std::string& name) { SC::PlayControllerSfx(name); }

std::optional<SingleController::Stroke> CatHairCutLevelController::NextStroke() const {
    if (isComplete || phaseFinishing) return std::nullopt;
    const engine::Ref<engine::GameObject>& line = cutPhase == 0 ? helpingLine1 : helpingLine2;
    if (!line) return std::nullopt;
    // The finger traces the dotted line once, held until the scissors reach its end.
    SingleController::Stroke s;
    s.kind = SingleController::Stroke::Kind::Rub;
    s.targets.push_back(line);
    s.passes = 1;
    // Covers just the rest of the line plus the spare: at progress 0.25 that is 0.75 * 1.4 + 0.5 =
    // 1.55 s.
    s.seconds = (1.0f - progress) * scissorMoveDuration + kStrokeSpare;
    return s;
}

}  // namespace Velmora::Trickset::CatHairCut
