/*
 * Runs a tap level in which a fly circles between the bread and the screen's sides until enough
 * arm swings have finished. Start captures the rest rotations, draws the number of swats needed,
 * then sets off the wings, the body wobble and a flight sequence that builds its successor when it
 * completes. Update turns a press into OnTap, and the count rises in the callback at the end of
 * the arm's swing, not at the press. flyState moves one way, Looping to Fleeing to Done, and gates
 * both taps and flight loop. The deciding swat replaces the loop with a flight off screen, whose
 * end completes the level.
 */
#include "levels/tap/FlyOnBread/FlyOnBreadLevelController.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/data/Schema.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/tween/PathTweens.h"
#include "engine/tween/Tweens.h"
#include "framework/events/EventsManager.h"
#include "framework/state/SettingsState.h"
#include "levels/common/GameplaySfx.h"
#include "levels/common/InputGate.h"

namespace Velmora::Trickset::FlyOnBread {

namespace {

using engine::Vector3;
using engine::tweens::PathSettings;

constexpr float kHomeDrop = 1.4f;          // world units below the fly without a landing point
constexpr float kSwatReturn = 0.75f;       // the way back, as a share of the swing
constexpr float kFleeFlapShare = 0.7f;     // faster beats on the way out
constexpr float kFleeBeyondView = 2.0f;    // world units past the view's top-left corner
constexpr float kFallbackHalfWidth = 3.0f;  // world units of the area without a camera
constexpr float kFallbackHalfHeight = 2.0f;
constexpr Vector3 kFallbackFleeTarget{-12.0f, 10.0f, 0.0f};

float Uniform(float lo, float hi) { return engine::Random::Range(lo, hi); }

}  // namespace

void FlyOnBreadLevelController::Describe(engine::Schema<FlyOnBreadLevelController>& s) {
    using C = FlyOnBreadLevelController;
    // flyState, the two rest rotations and the tween handles are not registered: they are runtime
    // state that Start and the animations fill in.
    s.Base<engine::Behaviour>();
    s.Field("flyRoot", &C::flyRoot);
    s.Field("backWing", &C::backWing);
    s.Field("frontWing", &C::frontWing);
    s.Field("armRoot", &C::armRoot);
    s.Field("biteRoot", &C::biteRoot);
    s.Field("hoverAnchor", &C::hoverAnchor);
    s.Field("landAnchor", &C::landAnchor);
    s.Field("breadApproachDuration", &C::breadApproachDuration);
    s.Field("breadHoverDuration", &C::breadHoverDuration);
    s.Field("riseDuration", &C::riseDuration);
    s.Field("screenPassDuration", &C::screenPassDuration);
    s.Field("highHoverDuration", &C::highHoverDuration);
    s.Field("flightWanderDistance", &C::flightWanderDistance);
    s.Field("flightArcLift", &C::flightArcLift);
    s.Field("flightWobbleAngle", &C::flightWobbleAngle);
    s.Field("flightWobbleDuration", &C::flightWobbleDuration);
    s.Field("flightSideViewportInset", &C::flightSideViewportInset);
    s.Field("flightBottomUiViewportInset", &C::flightBottomUiViewportInset);
    s.Field("flightTopUiViewportInset", &C::flightTopUiViewportInset);
    s.Field("breadMinFlightOffset", &C::breadMinFlightOffset);
    s.Field("minExitTaps", &C::minExitTaps);
    s.Field("maxExitTaps", &C::maxExitTaps);
    s.Field("armSwatAngle", &C::armSwatAngle);
    s.Field("armSwatDuration", &C::armSwatDuration);
    s.Field("wingFlapAngle", &C::wingFlapAngle);
    s.Field("wingFlapDuration", &C::wingFlapDuration);
    s.Field("fleeDuration", &C::fleeDuration);
    s.Field("completeDelay", &C::completeDelay);
    s.Field("interactSfxName", &C::interactSfxName);
    s.Field("completeSfxName", &C::completeSfxName);
    s.Field("flyLoopSource", &C::flyLoopSource);
    s.Field("onLevelCompleteStarted", &C::onLevelCompleteStarted);
    s.Field("isComplete", &C::isComplete);
    s.Field("taps", &C::taps);
    s.Field("requiredExitTaps", &C::requiredExitTaps);
    s.Field("isSwatting", &C::isSwatting);
}

void FlyOnBreadLevelController::Start() {
    if (!flyRoot)
        engine::LogError("FlyOnBread: {}: flyRoot is not set; the fly neither flies nor flees", gameObject()->name);
    if (biteRoot) biteRoot->gameObject()->SetActive(false);
    // The rest rotations must be read before the animations start, since the wobble and the swat
    // build their poses on them; read later, they would contain part of a swing.
    if (flyRoot) flyRestRotation = flyRoot->localRotation();
    if (armRoot) {
        armRestRotation = armRoot->localRotation();
        armRoot->gameObject()->SetActive(true);
    }
    // The bounds may be given in either order and below 1: the smaller one is raised to at least 1
    // and the larger never falls under it. The integer draw leaves out its upper end, hence hi +
    // 1: 4 and 7 give Range(4, 8), so 4 to 7 swats.
    const int lo = std::max(1, std::min(minExitTaps, maxExitTaps));
    const int hi = std::max(lo, std::max(minExitTaps, maxExitTaps));
    requiredExitTaps = engine::Random::Range(lo, hi + 1);
    StartWingFlap(wingFlapDuration);
    StartFlightLoop();
    StartFlyLoopSfx();
}

void FlyOnBreadLevelController::Update() {
    // The buzz obeys the sound switch: switched off, it stops (and, as designed, stays off).
    if (flyLoopSource && flyLoopSource->isPlaying() && !Velmora::Core::SettingsState::SoundState())
        flyLoopSource->Stop();
    // The sound check above comes before this return, so the buzz also stops while input is held
    // or the pointer is over the interface.
    if (isComplete || Common::InputHeldOrOverUI()) return;
    if (engine::Input::PrimaryPointer().down) OnTap();
}

// The wing and wobble tweens loop forever and are not linked to the game object, so they have to
// be killed here; otherwise they would go on driving the transforms.
void FlyOnBreadLevelController::OnDestroy() {
    StopFlyLoopSfx();
    backWingTween.Kill();
    frontWingTween.Kill();
    flyWobbleTween.Kill();
    flightSeq.Kill();
    armSeq.Kill();
}

// Called at the start and again by Flee with a shorter beat. The old tweens are killed first, so
// two loops never turn the same wing.
void FlyOnBreadLevelController::StartWingFlap(float duration) {
    backWingTween.Kill();
    frontWingTween.Kill();
    const auto flap = [duration](engine::Transform* wing, float angle) {
        // The swing starts from the identity rotation, not from the wing's rotation in the scene,
        // so a restart in mid-beat does not shift its range: the back wing moves between 0 and 28
        // degrees, the front one between 0 and -28.
        wing->SetLocalRotation(engine::Quaternion(1.0f, 0.0f, 0.0f, 0.0f));
        return engine::tweens::LocalRotate(wing, Vector3(0.0f, 0.0f, angle), duration, engine::RotateMode::Shortest)
            .SetLoops(-1, engine::LoopType::Yoyo)
            .SetEase(engine::Ease::InOutSine);
    };
    if (backWing) backWingTween = flap(backWing.get(), wingFlapAngle);
    // Half a swing later, so the wings beat out of phase.
    if (frontWing) frontWingTween = flap(frontWing.get(), -wingFlapAngle).SetDelay(0.5f * duration);
}

// Puts the fly on its home point before the first loop. Only x and y change; z is kept, and the
// flight points take their depth from it.
void FlyOnBreadLevelController::StartFlightLoop() {
    if (!flyRoot) return;
    flyState = FlyState::Looping;
    Vector3 p = flyRoot->position();
    if (landAnchor) {
        p.x = landAnchor->position().x;
        p.y = landAnchor->position().y;
    } else {
        p.y -= kHomeDrop;
    }
    flyRoot->SetPosition(p);
    AnimateFlightAccent();
    PlayNextFlightLoop();
}

void FlyOnBreadLevelController::PlayNextFlightLoop() {
    // Also reached from the completion callback of the previous sequence, so the state is checked
    // again: once the fly flees, no new loop may start.
    if (!flyRoot || flyState != FlyState::Looping) return;
    const float z = flyRoot->position().z;
    // Without a landing point the current position serves as home. That holds from loop to loop
    // because the last pass of a sequence ends where its first one began.
    Vector3 home = landAnchor ? landAnchor->position() : flyRoot->position();
    home.z = z;
    const bool rightSide = engine::Random::value() > 0.5f;
    const Vector3 p1 = GetScreenFlightPoint(rightSide, z);
    // The second point lies on the opposite side from the first, so the middle pass crosses the
    // screen.
    const Vector3 p2 = GetScreenFlightPoint(!rightSide, z);
    const float arc = flightArcLift * Uniform(0.85f, 1.15f);
    const float wander = flightWanderDistance * Uniform(0.8f, 1.2f);
    const float rise = riseDuration * Uniform(0.95f, 1.1f);
    const float pass = screenPassDuration * Uniform(0.95f, 1.12f);
    const float approach = breadApproachDuration * Uniform(0.95f, 1.1f);
    const float hover = highHoverDuration * Uniform(0.8f, 1.15f);
    AnimateFlightAccent();
    flightSeq.Kill();
    // The sideways bend points to the side of the first target, flips for the crossing and flips
    // back for the return.
    const float side = rightSide ? wander : -wander;
    engine::SequenceHandle seq = engine::tweens::Sequence();
    // One loop is wait, rise, cross, wait, return: 0.35 + 1.15 + 1.9 + 0.45 + 1.25 = 5.1 s with
    // the default values. The wait on the bread is used as it is; the other four are scaled by
    // their random factors.
    seq.AppendInterval(breadHoverDuration);
    seq.Append(CreateFlightPass(home, p1, side, arc, rise));
    // The factor may be negative, so the crossing sometimes sags and sometimes lifts, by at most
    // three quarters of this loop's arc.
    seq.Append(CreateFlightPass(p1, p2, -side, arc * Uniform(-0.35f, 0.75f), pass));
    seq.AppendInterval(hover);
    seq.Append(CreateFlightPass(p2, home, side, -arc, approach));
    const engine::Ref<FlyOnBreadLevelController> self(this);
    seq.SetLink(gameObject()).OnComplete([self] {
        if (self) self->PlayNextFlightLoop();
    });
    flightSeq = seq;
}

engine::Rect FlyOnBreadLevelController::GetFlightArea(float z) const {
    const bool hasFloor = static_cast<bool>(landAnchor);
    // The floor raises just the lower edge of the area, so the drawn flight points do not fall
    // below the bread. Without a landing point there is no floor.
    const float floor = hasFloor ? landAnchor->position().y + breadMinFlightOffset : 0.0f;
    const auto lifted = [&](float y) { return hasFloor ? std::max(y, floor) : y; };
    float xMin = 0.0f, xMax = 0.0f, yMin = 0.0f, yMax = 0.0f;
    if (engine::Camera* cam = engine::Camera::main()) {
        // ViewportToWorldPoint needs the distance from the camera to the fly's plane. With the
        // default insets the two corners are (0.08, 0.12) and (0.92, 0.82) of the view.
        const float d = std::abs(cam->transform()->position().z - z);
        const Vector3 a =
            cam->ViewportToWorldPoint(Vector3(flightSideViewportInset, flightBottomUiViewportInset, d));
        const Vector3 b =
            cam->ViewportToWorldPoint(Vector3(1.0f - flightSideViewportInset, 1.0f - flightTopUiViewportInset, d));
        xMin = std::min(a.x, b.x);
        xMax = std::max(a.x, b.x);
        yMin = lifted(std::min(a.y, b.y));
        yMax = std::max(a.y, b.y);
    } else {
        // Without a camera the area is 6 by 4 world units around the hover anchor, or around this
        // object if that is not set either.
        const Vector3 c = hoverAnchor ? hoverAnchor->position() : transform()->position();
        xMin = c.x - kFallbackHalfWidth;
        xMax = c.x + kFallbackHalfWidth;
        yMin = lifted(c.y - kFallbackHalfHeight);
        yMax = c.y + kFallbackHalfHeight;
    }
    return engine::Rect{xMin, yMin, xMax - xMin, yMax - yMin};
}

engine::Vector3 FlyOnBreadLevelController::GetScreenFlightPoint(bool rightSide, float z) const {
    const engine::Rect area = GetFlightArea(z);
    const float xMin = area.x;
    const float xMax = area.x + area.width;
    const float m = xMin + 0.5f * area.width;
    // The 35 percent of each half next to the middle is left out. For an area from -4 to 4 the
    // right side draws from 1.4 to 4 and the left side from -4 to -1.4.
    const float x = rightSide ? Uniform(m + 0.35f * (xMax - m), xMax) : Uniform(xMin, xMin + 0.65f * (m - xMin));
    const float y = Uniform(area.y, area.y + area.height);
    return Vector3(x, y, z);
}

engine::TweenHandle FlyOnBreadLevelController::CreateFlightPass(Vector3 start, Vector3 target, float lateralOffset,
                                                                float arcLift, float duration) {
    // The start is used just to place the bend and is not passed to the path, so the fly must
    // already be there when the pass begins; the sequence sees to that by chaining the passes.
    // From (0, 0) to (4, 2) with offsets 0.22 and 0.14 the bend lies at (2.22, 1.14).
    Vector3 middle = start + (target - start) * 0.5f + Vector3(lateralOffset, arcLift, 0.0f);
    middle.z = target.z;
    return engine::tweens::Path(flyRoot.get(), {middle, target}, duration,
                                PathSettings{.type = engine::PathType::CatmullRom,
                                             .mode = engine::PathMode::TopDown2D,
                                             .resolution = 10})
        .SetEase(engine::Ease::InOutSine);
}

void FlyOnBreadLevelController::AnimateFlightAccent() {
    if (!flyRoot) return;
    flyWobbleTween.Kill();
    const float a = flightWobbleAngle * Uniform(0.8f, 1.15f);
    const float d = flightWobbleDuration * Uniform(0.9f, 1.15f);
    flyRoot->SetLocalRotation(flyRestRotation * engine::math::AngleZ(-a));
    flyWobbleTween = engine::tweens::LocalRotateQuaternion(flyRoot.get(), flyRestRotation * engine::math::AngleZ(a), d)
                         .SetLoops(-1, engine::LoopType::Yoyo)
                         .SetEase(engine::Ease::InOutSine);
}

void FlyOnBreadLevelController::OnTap() {
    // A press during a swing is dropped, not queued, so a swat cannot be counted twice.
    if (flyState != FlyState::Looping || isSwatting) return;
    PlayGameplaySfx(interactSfxName);
    const engine::Ref<FlyOnBreadLevelController> self(this);
    SwatArm([self] {
        if (self) self->CountSwat();
    });
}

void FlyOnBreadLevelController::SwatArm(std::function<void()> onComplete) {
    // Without an arm there is nothing to wait for: the swat counts at once and isSwatting stays
    // false.
    if (!armRoot) {
        onComplete();
        return;
    }
    isSwatting = true;
    armRoot->gameObject()->SetActive(true);
    armSeq.Kill();
    // Back to rest first, so the swing starts from the same pose each time.
    armRoot->SetLocalRotation(armRestRotation);
    engine::SequenceHandle seq = engine::tweens::Sequence();
    seq.Append(engine::tweens::LocalRotateQuaternion(armRoot.get(), armRestRotation * engine::math::AngleZ(armSwatAngle),
                                                     armSwatDuration)
                   .SetEase(engine::Ease::OutQuad));
    // The swing and the way back take 0.18 + 0.135 = 0.315 s by default, which is the shortest
    // time between two counted swats.
    seq.Append(engine::tweens::LocalRotateQuaternion(armRoot.get(), armRestRotation, kSwatReturn * armSwatDuration)
                   .SetEase(engine::Ease::InQuad));
    const engine::Ref<FlyOnBreadLevelController> self(this);
    seq.SetLink(gameObject()).OnComplete([self, done = std::move(onComplete)] {
        if (!self) return;
        // The flag is cleared here and nowhere else in this class, so if the sequence were killed
        // midway and never completed, further taps would stay blocked. It is cleared before the
        // callback, which may start the flight away.
        self->isSwatting = false;
        done();
    });
    armSeq = seq;
}

void FlyOnBreadLevelController::CountSwat() {
    ++taps;
    if (taps >= requiredExitTaps) Flee();
}

void FlyOnBreadLevelController::Flee() {
    if (flyState != FlyState::Looping || !flyRoot) return;
    // The state changes before the loop is killed, so a loop callback can no longer start another
    // sequence. The wobble is left running on the way out.
    flyState = FlyState::Fleeing;
    flightSeq.Kill();
    StartWingFlap(kFleeFlapShare * wingFlapDuration);
    Vector3 target = kFallbackFleeTarget;
    if (engine::Camera* cam = engine::Camera::main()) {
        const Vector3 c = cam->transform()->position();
        // Half the view's width is orthographicSize times aspect. A camera at (0, 0) with size 5
        // and aspect 0.5 gives the target (-4.5, 7), 2 units past the corner on both axes.
        target.x = c.x - cam->orthographicSize * cam->aspect() - kFleeBeyondView;
        target.y = c.y + cam->orthographicSize + kFleeBeyondView;
    }
    target.z = flyRoot->position().z;
    const engine::Ref<FlyOnBreadLevelController> self(this);
    // Kept in the handle of the loop it replaces, so OnDestroy kills this flight as well.
    flightSeq = engine::tweens::Move(flyRoot.get(), target, fleeDuration)
                    .SetEase(engine::Ease::InQuad)
                    .SetLink(gameObject())
                    .OnComplete([self] {
                        if (self) self->LevelComplete();
                    });
}

void FlyOnBreadLevelController::LevelComplete() {
    if (isComplete) return;
    // Set first: Update then ignores presses and a second call returns early, so the completion is
    // scheduled once. It comes completeDelay after this point, by default 0.8 + 0.4 = 1.2 s after
    // the flight away began.
    isComplete = true;
    flyState = FlyState::Done;
    StopFlyLoopSfx();
    PlayGameplaySfx(completeSfxName);
    onLevelCompleteStarted.Invoke();
    EventsManager::onDisableUI();
    EventsManager::ScheduleLevelComplete(this, completeDelay);
}

void FlyOnBreadLevelController::StartFlyLoopSfx() {
    // With sound off at the start the buzz never begins, and Update only ever stops it.
    if (!flyLoopSource || !Velmora::Core::SettingsState::SoundState()) return;
    flyLoopSource->loop = true;
    if (!flyLoopSource->isPlaying()) flyLoopSource->Play();
}

void FlyOnBreadLevelController::StopFlyLoopSfx() {
    if (flyLoopSource) flyLoopSource->Stop();
}

void FlyOnBreadLevelController::PlayGameplaySfx(const std::string& sfxName) const {
    Common::PlayGameplaySfx(Velmora::Core::AudioSources::gameplaySounds2, sfxName);
}

}  // namespace Velmora::Trickset::FlyOnBread
