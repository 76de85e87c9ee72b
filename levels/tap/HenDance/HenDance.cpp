/*
 * Turns releases of the pointer into rooster kicks that fill a bar, and plays the ending once it
 * is full. Rooster takes a release, swings one leg and wing out and back, and calls
 * HenManager::FillBar at the far point of the swing. The filling kick closes input, lets Hen swap
 * its wing for the thumb-up one, and then runs Crow and GameComplete in turn. The steps are
 * chained by tween callbacks that hold a Ref and stop quietly if their owner has gone.
 */
#include "levels/tap/HenDance/HenDance.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/data/Schema.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiTweens.h"
#include "framework/events/EventsManager.h"
#include "framework/events/GameBase.h"
#include "levels/common/GameplaySfx.h"
#include "levels/common/InputGate.h"

namespace Velmora::Trickset::HenDance {

namespace {

using Velmora::Core::AudioSources;

constexpr float kKickOutSeconds = 0.3f;
constexpr float kKickBackSeconds = 0.1f;
constexpr float kLegKick = -45.0f;  // degrees
constexpr float kFillStep = 0.1f;
constexpr float kFillSeconds = 0.3f;
constexpr float kWingSeconds = 0.2f;
constexpr float kCrowToEnd = 1.0f;  // real seconds

// fmod keeps the sign, so negative angles get 360 added: -45 becomes 315 and 370 becomes 10. A
// missing part gives zeros.
engine::Vector3 Angles(const engine::Transform* t) {
    if (!t) return engine::Vector3(0.0f);
    engine::Vector3 e = t->eulerAngles();
    for (int i = 0; i < 3; ++i) {
        e[i] = std::fmod(e[i], 360.0f);
        if (e[i] < 0.0f) e[i] += 360.0f;
    }
    return e;
}

}  // namespace

// ---- the hen ----

void Hen::Describe(engine::Schema<Hen>& s) {
    s.Base<engine::Behaviour>();
    s.Field("henFrontWing", &Hen::henFrontWing);
    s.Field("henThumbUpWing", &Hen::henThumbUpWing);
}

void Hen::MoveHenWing(std::function<void()> callback) {
    engine::Transform* wing = henFrontWing.get();
    engine::GameObject* thumb = henThumbUpWing.get();
    // With either wing missing the callback still runs, at once, so the ending is not held up.
    if (!wing || !thumb) {
        if (callback) callback();
        return;
    }
    const engine::Ref<Hen> self = this;
    engine::tweens::Move(wing, thumb->transform()->position(), kWingSeconds)
        .SetEase(engine::Ease::Linear)
        .OnComplete([self, callback = std::move(callback)] {
            Hen* h = self.get();
            if (!h) return;
            if (h->henThumbUpWing) h->henThumbUpWing->SetActive(true);
            if (h->henFrontWing) h->henFrontWing->gameObject()->SetActive(false);
            if (callback) callback();
        });
}

// ---- the bar and the ending ----

void HenManager::Describe(engine::Schema<HenManager>& s) {
    s.Base<engine::Behaviour>();
    s.Field("loadingBar", &HenManager::loadingBar);
    s.Field("_currentFillAmount", &HenManager::_currentFillAmount);
    s.Field("hen", &HenManager::hen);
    s.Field("roosterBeeks", &HenManager::roosterBeeks);
    s.Field("canvas", &HenManager::canvas);
}

void HenManager::Start() {
    if (roosterBeeks.size() < 2)
        engine::LogError("{}: HenManager.roosterBeeks: {} beaks, the closed and the open one are needed",
                         gameObject()->name, roosterBeeks.size());
    if (canvas) canvas->worldCamera = engine::Camera::main();
    if (loadingBar) loadingBar->fillAmount = 0.0f;
}

void HenManager::FillBar() {
    // A full bar turns further calls away, so the ending below starts once.
    if (_currentFillAmount >= 1.0f) return;
    // The count moves at once and the picture follows over 0.3 s, so the tests here use the count,
    // not the picture. From 0 the tenth kick reaches 1, where min cuts off the small rounding
    // excess.
    _currentFillAmount = std::min(_currentFillAmount + kFillStep, 1.0f);
    if (loadingBar)
        engine::tweens::FillAmount(loadingBar.get(), _currentFillAmount, kFillSeconds).SetEase(engine::Ease::OutQuad);
    if (_currentFillAmount < 1.0f) return;
    GameBase::isInputDisabled = true;
    const engine::Ref<HenManager> self = this;
    const auto crow = [self] {
        if (HenManager* m = self.get()) m->Crow();
    };
    // Without a hen the crow comes at once instead of after the 0.2 s wing move.
    if (hen) hen->MoveHenWing(crow);
    else crow();
}

void HenManager::Crow() {
    Common::PlayGameplaySfx(AudioSources::gameplaySounds, "Rooster");
    if (roosterBeeks.size() >= 2) {
        if (roosterBeeks[0]) roosterBeeks[0]->SetActive(false);
        if (roosterBeeks[1]) roosterBeeks[1]->SetActive(true);
    }
    const engine::Ref<HenManager> self = this;
    // Real time, tied to the level object: leaving first completes nothing.
    engine::tweens::DelayedCall(kCrowToEnd, [self] {
        if (HenManager* m = self.get()) m->GameComplete();
    }).SetLink(gameObject());
}

void HenManager::GameComplete() {
    EventsManager::onDisableUI();
    // With the 0.2 s wing move and the 1 s crow, this delay puts the completion about 2.2 s after
    // the count is full.
    EventsManager::ScheduleLevelComplete(this, 1.0f);
}

// ---- the rooster ----

void Rooster::Describe(engine::Schema<Rooster>& s) {
    s.Base<engine::Behaviour>();
    s.Field("manager", &Rooster::manager);
    s.Field("frontLegAndWing", &Rooster::frontLegAndWing);
    s.Field("backLegAndWing", &Rooster::backLegAndWing);
    s.Field("_isFrontTurn", &Rooster::_isFrontTurn);
    s.Field("_isKicked", &Rooster::_isKicked);
}

void Rooster::Start() {
    // Each pair is a leg and a wing; a short list is one error and kicks nothing.
    for (const auto* pair : {&frontLegAndWing, &backLegAndWing})
        if (pair->size() < 2)
            engine::LogError("{}: Rooster.{}: {} parts, a leg and a wing are needed", gameObject()->name,
                             pair == &frontLegAndWing ? "frontLegAndWing" : "backLegAndWing", pair->size());
    if (frontLegAndWing.size() < 2 || backLegAndWing.size() < 2) return;
    // Rest angles are read once, before a kick, so each return swing ends in the same pose and no
    // drift builds up. Index 0 is the leg, 1 the wing.
    _frontLegInitRot = Angles(frontLegAndWing[0].get());
    _frontWingInitRot = Angles(frontLegAndWing[1].get());
    _backLegInitRot = Angles(backLegAndWing[0].get());
    _backWingInitRot = Angles(backLegAndWing[1].get());
}

void Rooster::Update() {
    if (Common::InputHeldOrOverUI()) return;
    if (engine::Input::PrimaryPointer().up) OnReleased();
}

void Rooster::OnReleased() {
    engine::LogInfo("hello kicked Rooster");
    // _isKicked reads the other way round from its name: true means ready for a kick. It is false
    // for the 0.3 + 0.1 s of a swing, and releases in that time are dropped after the log line.
    if (!_isKicked || frontLegAndWing.size() < 2 || backLegAndWing.size() < 2) return;
    _isKicked = false;
    Common::PlayGameplaySfx(AudioSources::gameplaySounds, "MaleHen2");
    const auto& pair = _isFrontTurn ? frontLegAndWing : backLegAndWing;
    const engine::Vector3 legRest = _isFrontTurn ? _frontLegInitRot : _backLegInitRot;
    const engine::Vector3 wingRest = _isFrontTurn ? _frontWingInitRot : _backWingInitRot;
    engine::Transform* leg = pair[0].get();
    engine::Transform* wing = pair[1].get();
    const engine::Ref<Rooster> self = this;
    // The targets are set angles, not steps: the leg goes to z -45 and the wing to 0 from wherever
    // they rest. The callback captures both parts as the list holds them and looks them up afresh
    // for the return swing.
    RotateBoth(leg, wing, engine::Vector3(0.0f, 0.0f, kLegKick), engine::Vector3(0.0f), kKickOutSeconds,
               [self, leg = pair[0], wing = pair[1], legRest, wingRest] {
                   Rooster* r = self.get();
                   if (!r) return;
                   if (r->manager) r->manager->FillBar();
                   r->RotateBoth(leg.get(), wing.get(), legRest, wingRest, kKickBackSeconds, [self] {
                       if (Rooster* back = self.get()) {
                           // The turn changes only after the return, so front and back pairs
                           // alternate kick by kick.
                           back->_isFrontTurn = !back->_isFrontTurn;
                           back->_isKicked = true;
                       }
                   });
               });
}

void Rooster::RotateBoth(engine::Transform* t1, engine::Transform* t2, engine::Vector3 t1RotationValue,
                         engine::Vector3 t2RotationValue, float duration, std::function<void()> onComplete) {
    auto seq = engine::tweens::Sequence();
    if (t1) seq.Join(engine::tweens::Rotate(t1, t1RotationValue, duration).SetEase(engine::Ease::Linear));
    if (t2) seq.Join(engine::tweens::Rotate(t2, t2RotationValue, duration).SetEase(engine::Ease::Linear));
    // With both parts gone an empty interval keeps the timing, so onComplete still comes after
    // duration.
    if (!t1 && !t2) seq.AppendInterval(duration);
    seq.SetLink(gameObject());
    if (onComplete) seq.OnComplete(std::move(onComplete));
}

}  // namespace Velmora::Trickset::HenDance
