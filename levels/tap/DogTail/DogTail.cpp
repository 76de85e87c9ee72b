/*
 * Fills a bar by taps on a spinning dog. DogTap passes a press to DogTailManager, which plays a
 * sound, turns the tail a step through DogRotation, adds to the progress and checks for the win.
 * The progress number decides the win at once, while the bar only follows it in a tween. On the
 * win, input is closed first; the spin stops and the completion is raised after a short delay.
 */
#include "levels/tap/DogTail/DogTail.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/data/Schema.h"
#include "engine/physics/BoxCollider2D.h"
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
#include "framework/sound/SoundManagerConst.h"
#include "levels/common/GameplaySfx.h"
#include "levels/common/InterfaceCanvas.h"

namespace Velmora::Trickset::DogTail {

namespace {

using Velmora::Core::AudioSources;

constexpr float kTailSeconds = 0.3f;  // real time
constexpr float kFillSeconds = 0.5f;
// As long as kFillSeconds, which gives the last tap's fill time to run before the completion.
constexpr float kStopAfter = 0.5f;    // real seconds

// Null when there is no service manager or it holds no sound manager, so callers test the result.
Velmora::Core::SoundManager* Sound() {
    Velmora::Core::ServiceManager* service = Velmora::Core::ServiceManager::instance();
    return service ? service->soundManager.get() : nullptr;
}

}  // namespace

// ---- the dog ----

void DogRotation::Describe(engine::Schema<DogRotation>& s) {
    s.Base<engine::Behaviour>();
    s.Field("dogTail", &DogRotation::dogTail);
    s.Field("dogCollider", &DogRotation::dogCollider);
    s.Field("rotationSpeed", &DogRotation::rotationSpeed);
    s.Field("tailRotationRate", &DogRotation::tailRotationRate);
    s.Field("minTailRotation", &DogRotation::minTailRotation);
    s.Field("maxTailRotation", &DogRotation::maxTailRotation);
    s.Field("currentTailRotation", &DogRotation::currentTailRotation);
}

void DogRotation::Start() {
    if (dogTail) dogTail->SetLocalEulerAngles(engine::Vector3(0.0f, 0.0f, currentTailRotation));
}

// Reads rotationSpeed every frame, which is why WinGame can stop the dog by setting it to 0. At
// 200 degrees per second a frame of 0.02 s turns it by 4.
void DogRotation::Update() {
    engine::Transform* t = transform();
    engine::Vector3 e = t->localEulerAngles();
    e.z += rotationSpeed * engine::Time::deltaTime();
    t->SetLocalEulerAngles(e);
}

void DogRotation::GrowTail() {
    if (!dogTail) return;
    // The angle counts down: from 10 in steps of 2.5 it goes to 7.5, then 5, and reaches the lower
    // limit of -15 on the tenth tap, where the clamp holds it.
    currentTailRotation = std::clamp(currentTailRotation - tailRotationRate, minTailRotation, maxTailRotation);
    // Aims at the stored angle, not the tail's present one, so a tap during a running turn still
    // adds a full step.
    engine::tweens::LocalRotate(dogTail.get(), engine::Vector3(0.0f, 0.0f, currentTailRotation), kTailSeconds)
        .SetEase(engine::Ease::OutQuad)
        .SetUnscaled(true);
}

// ---- the bar ----

void DogTailManager::Describe(engine::Schema<DogTailManager>& s) {
    s.Base<engine::Behaviour>();
    s.Field("canvas", &DogTailManager::canvas);
    s.Field("progressBar", &DogTailManager::progressBar);
    s.Field("dog", &DogTailManager::dog);
    s.Field("_progressPerTap", &DogTailManager::_progressPerTap);
    s.Field("_currentProgress", &DogTailManager::_currentProgress);
}

void DogTailManager::Start() {
    Common::LendGameplayCamera(canvas.get());
    if (progressBar) progressBar->fillAmount = 0.0f;
    // Played on gameplaySounds2, apart from the tap sound on gameplaySounds, so WinGame can stop
    // it on its own channel.
    if (auto* sound = Sound())
        sound->PlaySound(AudioSources::gameplaySounds2, Velmora::Core::SoundManagerConst::gameplaySounds, "DogBreathing",
                         true);
}

void DogTailManager::OnDogTapped() {
    Common::PlayGameplaySfx(AudioSources::gameplaySounds, "DogBowBow");
    if (dog) dog->GrowTail();
    _currentProgress += _progressPerTap;
    // Percent becomes a fill from 0 to 1, so 30 gives 0.3. The clamp matters when the step does
    // not divide 100: four taps of 30 make 120, shown as 1.
    if (progressBar)
        engine::tweens::FillAmount(progressBar.get(), std::clamp(_currentProgress / 100.0f, 0.0f, 1.0f), kFillSeconds)
            .SetEase(engine::Ease::Linear);
    WinGame();
}

void DogTailManager::WinGame() {
    // Called after each tap. Overshooting 100 still wins, and won_ keeps a later tap from
    // scheduling a second completion.
    if (_currentProgress < 100.0f || won_) return;
    won_ = true;
    Common::StopGameplaySfx(AudioSources::gameplaySounds2);
    // With the collider off, presses no longer reach the dog during the delay.
    if (dog && dog->dogCollider) dog->dogCollider->SetEnabled(false);
    GameBase::isInputDisabled = true;
    EventsManager::onDisableUI();
    // Copied for the callback, which tests it again: if the dog is gone by then, the completion is
    // still raised.
    const engine::Ref<DogRotation> spinning = dog;
    // Real time, tied to the level object: leaving first completes nothing.
    engine::tweens::DelayedCall(kStopAfter, [spinning] {
        if (DogRotation* d = spinning.get()) d->rotationSpeed = 0.0f;
        EventsManager::onLevelComplete();
    }).SetLink(gameObject());
}

// ---- the tap area ----

void DogTap::Describe(engine::Schema<DogTap>& s) {
    s.Base<engine::Behaviour>();
    s.Field("dogTailManager", &DogTap::dogTailManager);
}

void DogTap::OnMouseDown() {
    // Read whatever the input gate says, but not under the no-network notice.
    if (GameBase::isInternetPanel) return;
    if (DogTailManager* m = dogTailManager.get()) m->OnDogTapped();
}

}  // namespace Velmora::Trickset::DogTail
