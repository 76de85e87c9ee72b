/*
 * Turns the time the pointer is held into one intensity value and poses the whole scene from it.
 * Update raises or drains the intensity, hands it to ApplyOpenAmount for the jaws, body, mouth,
 * scream and listener, then times how long it stays at or above completeThreshold. When that time
 * is reached, TriggerComplete runs once and sets isComplete, after which Update does nothing and
 * the pose stays as last drawn. Only the scream's volume still moves, faded by a tween.
 */
#include "levels/tap/ScreamingCat/ScreamingCatLevelController.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioSource.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/data/Schema.h"
#include "engine/input/Input.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"
#include "framework/events/EventsManager.h"
#include "levels/common/GameplaySfx.h"
#include "levels/common/InputGate.h"
#include "levels/common/OwnLoop.h"

namespace Velmora::Trickset::ScreamingCat {

namespace {

using engine::Vector3;
using engine::math::LerpUnclamped;

constexpr float kTrembleFrom = 0.05f;  // intensity below which the body keeps still
// The two axes run at different rates, about 5.6 and 4.8 cycles a second, so the shake keeps
// changing shape instead of repeating one simple stretch.
constexpr float kTrembleX = 35.0f;     // radians per second
constexpr float kTrembleY = 30.0f;
constexpr float kSadFrom = 0.5f;       // intensity above which the listener is unhappy

void SetLocalY(engine::Transform* t, float y) {
    Vector3 p = t->localPosition();
    p.y = y;
    t->SetLocalPosition(p);
}

}  // namespace

// The running state (intensity, matchTimer, isComplete, isPressing, listenerStartEuler) is left
// out on purpose of no scene value: it starts from the header's defaults.
void ScreamingCatLevelController::Describe(engine::Schema<ScreamingCatLevelController>& s) {
    using C = ScreamingCatLevelController;
    s.Base<engine::Behaviour>();
    s.Field("upperJawBone", &C::upperJawBone);
    s.Field("lowerJawBone", &C::lowerJawBone);
    s.Field("bodyRoot", &C::bodyRoot);
    s.Field("upperJawClosedY", &C::upperJawClosedY);
    s.Field("upperJawOpenY", &C::upperJawOpenY);
    s.Field("lowerJawClosedY", &C::lowerJawClosedY);
    s.Field("lowerJawOpenY", &C::lowerJawOpenY);
    s.Field("bodyMinScale", &C::bodyMinScale);
    s.Field("bodyMaxScale", &C::bodyMaxScale);
    s.Field("bodyShakeAmplitude", &C::bodyShakeAmplitude);
    s.Field("mouthRenderer", &C::mouthRenderer);
    s.Field("mouthClosedSize", &C::mouthClosedSize);
    s.Field("mouthOpenSize", &C::mouthOpenSize);
    s.Field("listenerRenderer", &C::listenerRenderer);
    s.Field("listenerHappy", &C::listenerHappy);
    s.Field("listenerSad", &C::listenerSad);
    s.Field("listenerTurnAmount", &C::listenerTurnAmount);
    s.Field("fillSpeed", &C::fillSpeed);
    s.Field("drainSpeed", &C::drainSpeed);
    s.Field("completeThreshold", &C::completeThreshold);
    s.Field("completeHoldDuration", &C::completeHoldDuration);
    s.Field("screamAudio", &C::screamAudio);
    s.Field("minPitch", &C::minPitch);
    s.Field("maxPitch", &C::maxPitch);
    s.Field("maxVolume", &C::maxVolume);
    s.Field("completeDelay", &C::completeDelay);
    s.Field("completeSfxName", &C::completeSfxName);
    s.Field("onLevelCompleteStarted", &C::onLevelCompleteStarted);
}

void ScreamingCatLevelController::Start() {
    if (listenerRenderer && listenerHappy) listenerRenderer->sprite = listenerHappy;
    // Must be read before ApplyOpenAmount, which writes the listener's rotation as this base plus
    // the turn; otherwise the placed angle would be lost.
    if (listenerRenderer) listenerStartEuler = listenerRenderer->transform()->localEulerAngles();
    ApplyOpenAmount(0.0f);
}

void ScreamingCatLevelController::Update() {
    // Returning here leaves intensity and matchTimer as they are: a pause neither drains the
    // scream nor resets the hold.
    if (isComplete || Common::InputHeldOrOverUI()) return;
    const float dt = engine::Time::deltaTime();
    isPressing = engine::Input::PrimaryPointer().held;
    // With the defaults, 0.95 is reached after 0.95 / 0.55, about 1.73 s of holding, and a full
    // scream drains in 1 / 1.4, about 0.71 s.
    intensity = isPressing ? std::min(intensity + fillSpeed * dt, 1.0f) : std::max(intensity - drainSpeed * dt, 0.0f);
    ApplyOpenAmount(intensity);
    // The timer follows the intensity, not the press: let go at 1.0, the value stays above 0.95
    // for only about 0.04 s before the count restarts from zero.
    if (intensity >= completeThreshold) {
        matchTimer += dt;
        if (matchTimer >= completeHoldDuration) TriggerComplete();
    } else {
        matchTimer = 0.0f;
    }
}

// Sets each part from t alone, so the same t gives the same pose apart from the tremble. At t =
// 0.5 the defaults give jaws at 0.3 and -0.65, a body scale of 1.06 and a pitch of 1.125. Parts
// that are not set are skipped.
void ScreamingCatLevelController::ApplyOpenAmount(float t) {
    t = engine::math::Clamp01(t);
    if (upperJawBone) SetLocalY(upperJawBone.get(), LerpUnclamped(upperJawClosedY, upperJawOpenY, t));
    if (lowerJawBone) SetLocalY(lowerJawBone.get(), LerpUnclamped(lowerJawClosedY, lowerJawOpenY, t));
    if (bodyRoot) {
        const float s = LerpUnclamped(bodyMinScale, bodyMaxScale, t);
        float x = 0.0f, y = 0.0f;
        if (t > kTrembleFrom) {
            const float now = engine::Time::time();
            // The shake grows with t and is added to the scale, not the position: at full scream
            // each axis swings between 1.07 and 1.17.
            x = t * bodyShakeAmplitude * std::sin(kTrembleX * now);
            y = t * bodyShakeAmplitude * std::cos(kTrembleY * now);
        }
        bodyRoot->SetLocalScale(Vector3(s + x, s + y, 1.0f));
    }
    if (mouthRenderer && mouthRenderer->drawMode != engine::SpriteDrawMode::Simple)
        mouthRenderer->size = engine::Vector2(LerpUnclamped(mouthClosedSize.x, mouthOpenSize.x, t),
                                              LerpUnclamped(mouthClosedSize.y, mouthOpenSize.y, t));
    // The scream plays for the whole level; only its volume and pitch follow the intensity.
    Common::HoldOwnLoop(screamAudio.get(), t * maxVolume, LerpUnclamped(minPitch, maxPitch, t));
    if (listenerRenderer) {
        // Built from the start angle each time rather than added to the current one, so the turn
        // cannot pile up over frames and is zero again at t = 0.
        listenerRenderer->transform()->SetLocalEulerAngles(listenerStartEuler +
                                                           Vector3(0.0f, 0.0f, t * listenerTurnAmount));
        const engine::AssetRef<engine::Sprite>& face = t > kSadFrom ? listenerSad : listenerHappy;
        if (face) listenerRenderer->sprite = face;
    }
}

void ScreamingCatLevelController::TriggerComplete() {
    if (isComplete) return;
    // Set first: from here Update returns early, so ApplyOpenAmount no longer sets the volume that
    // the tween below lowers.
    isComplete = true;
    PlayGameplaySfx(completeSfxName);
    onLevelCompleteStarted.Invoke();
    EventsManager::onDisableUI();
    if (engine::AudioSource* scream = screamAudio.get()) {
        const engine::Ref<engine::AudioSource> source(scream);
        // Fades from whatever the volume is now, over the same completeDelay as the scheduled
        // completion, so the scream dies out as the level ends.
        engine::tweens::To(
            [source] { return source ? source->volume : 0.0f; },
            [source](float v) {
                if (source) source->volume = v;
            },
            0.0f, completeDelay)
            .SetTarget(scream);
    }
    EventsManager::ScheduleLevelComplete(this, completeDelay);
}

void ScreamingCatLevelController::PlayGameplaySfx(const std::string& name) const {
    Common::PlayGameplaySfx(Velmora::Core::AudioSources::gameplaySounds2, name);
}

}  // namespace Velmora::Trickset::ScreamingCat
