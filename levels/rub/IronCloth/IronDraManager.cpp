/*
 * Drags an iron over a wrinkled cloth and completes the level on release. SetUp prepares the card
 * and takes the swipe source; Update picks an object by raycast, moves it with the pointer and
 * feeds the scratch position, while OnProgress only records that enough is cleared. IronDragging
 * and isParticlePlay are static and shared with WrinkleCollisionHandler, which reads the first to
 * know when to press and sets the second, which Update turns into steam.
 */
#include "levels/common/InputGate.h"
#include "levels/rub/IronCloth/IronDraManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/data/Schema.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTweens.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/fx/ParticleSystem.h"
#include "engine/tween/Tweens.h"
#include "framework/events/EventsManager.h"
#include "framework/events/GameBase.h"
#include "framework/gameplay/GameManager.h"
#include "levels/rub/scratch/EraseProgress.h"
#include "levels/rub/scratch/ScratchCard.h"
#include "levels/rub/scratch/ScratchCardManager.h"
#include "levels/rub/templates/rub/RubKit.h"

namespace Velmora::Trickset::IronCloth {

namespace {
using Velmora::Core::AudioSources;
constexpr float kIronDepth = 10.0f;        // world units in front of the camera
constexpr float kShowSeconds = 0.1f;       // unscaled, after the card is set up
constexpr float kCompleteDelay = 0.2f;
constexpr float kClearAt = 0.8f;
}  // namespace

void IronDraManager::Start() { StartCoroutine(SetUp()); }

engine::Routine IronDraManager::SetUp() {
    co_await engine::NextFrame();
    ScratchCardManager* manager = scratchCardManager.get();
    Rub::LowerQualityOnSmallDevices(manager ? manager->Card.get() : nullptr);
    const Rubwick::Core::ScratchMode mode = manager ? manager->Mode : Rubwick::Core::ScratchMode::Erase;
    // When set-up fails the routine ends here, so the wrinkle picture is not enabled, input is not
    // opened and the swipe source is not taken.
    if (!Rub::SetUpSpriteCard(*this, manager, wrinkleSprite.get(), mode)) co_return;
    engine::tweens::DelayedCall(kShowSeconds, [self = engine::Ref<IronDraManager>(this)] {
        if (!self) return;
        if (self->wrinkleSprite) self->wrinkleSprite->SetEnabled(true);
        GameBase::isInputDisabled = false;
    }).SetLink(gameObject());
    co_await engine::WaitForEndOfFrame();
    Rub::SetSwipeSource(true);
    // Static flags outlive the component, so they are cleared here and in OnDestroy to keep one
    // run's state out of the next.
    IronDragging = false;
    isParticlePlay = false;
}

// Pairs with OnDisable under the same key, so switching the component off and on does not leave a
// second handler behind.
void IronDraManager::OnEnable() {
    if (EraseProgress* meter = scratchCardManager ? scratchCardManager->Progress.get() : nullptr)
        meter->OnProgress.Add(this, [this](float p) { OnProgress(p); });
}

void IronDraManager::OnDisable() {
    if (EraseProgress* meter = scratchCardManager ? scratchCardManager->Progress.get() : nullptr)
        meter->OnProgress.Remove(this);
}

void IronDraManager::OnDestroy() {
    IronDragging = false;
    isParticlePlay = false;
    Rub::SetSwipeSource(false);
}

void IronDraManager::OnProgress(float progress) {
    // A latch: a later, lower report does not undo it. Completion waits for the release, because
    // the pointer is normally still down when this arrives.
    if (progress >= kClearAt) YesClearLevel = true;
}

void IronDraManager::Update() {
    if (Common::InputHeldOrOverUI()) return;
    const engine::PointerState pointer = engine::Input::PrimaryPointer();
    engine::Camera* camera = Rub::GameplayCamera();
    if (pointer.down && camera) {
        const engine::Ray ray = camera->ScreenPointToRay(pointer.position);
        // Only colliders on componentsLayer can be picked up.
        const engine::RaycastHit2D hit =
            engine::Physics2D::Raycast({ray.origin.x, ray.origin.y}, {ray.direction.x, ray.direction.y},
                                       engine::Physics2D::kInfinity, componentsLayer);
        if (hit.collider) {
            Rub::PlayClip(AudioSources::gameplaySounds, "itemclick");
            selected_ = hit.collider->gameObject();
            isDragging = true;
            IronDragging = true;
        }
    }
    if (pointer.held && isDragging && selected_ && camera) {
        // The object's origin goes straight to the pointer, with no grip offset.
        selected_->transform()->SetPosition(camera->ScreenToWorldPoint({pointer.position.x, pointer.position.y, kIronDepth}));
        if (GameManager* gm = GameManager::instance.get(); gm && gm->scratchWithSwipe)
            gm->scratchPos = engine::Vector3(pointer.position, 0.0f);
    }
    // The drag flags must be cleared before Complete is called, since it returns while
    // IronDragging is set.
    if (pointer.up && selected_) {
        isDragging = false;
        IronDragging = false;
        isParticlePlay = false;
        selected_ = nullptr;
        Rub::StopChannel(AudioSources::gameplaySounds2);
        if (YesClearLevel) Complete();
    }
    // The flag is compared with the system's own state, so Play and Stop are called only when the
    // two differ.
    if (engine::ParticleSystem* steam = ironParticles.get()) {
        if (isParticlePlay && !steam->isPlaying()) steam->Play();
        else if (!isParticlePlay && steam->isPlaying()) steam->Stop();
    }
}

// Called on release and also by each wrinkle as it goes. A wrinkle that goes in mid-drag finds the
// pointer held and changes nothing; the release then does the work. isCompleting keeps it to one
// run.
void IronDraManager::Complete() {
    if (!YesClearLevel || isCompleting || engine::Input::PrimaryPointer().held || IronDragging) return;
    YesClearLevel = false;
    isCompleting = true;
    EventsManager::onDisableUI();
    Rub::StopChannel(AudioSources::gameplaySounds2);
    Rub::StopChannel(AudioSources::gameplaySounds);
    isParticlePlay = false;
    if (ironParticles) ironParticles->Stop();
    GameBase::isInputDisabled = true;
    Rub::SetSwipeSource(false);
    ScratchCard* card = scratchCardManager ? scratchCardManager->Card.get() : nullptr;
    if (card) card->InputEnabled = false;
    // Shared by the path with a fade and the one without. It may run later, so it holds a Ref and
    // tests it before use.
    const auto finish = [self = engine::Ref<IronDraManager>(this)] {
        if (!self) return;
        if (self->wrinkleparent) self->wrinkleparent->SetActive(false);
        EventsManager::ScheduleLevelComplete(self.get(), kCompleteDelay);
    };
    engine::SpriteRenderer* sprite = wrinkleSprite.get();
    if (!sprite) {
        finish();
        return;
    }
    engine::tweens::Kill(sprite);
    float to = 0.0f;
    // An Erase card fades its remaining layer out to 0. A Restore card must end fully shown, so
    // the picture is made transparent first, then filled, then faded in to 1; filling it while
    // visible would make the rest pop in.
    if (card && card->Mode == Rubwick::Core::ScratchMode::Restore) {
        sprite->SetAlpha(0.0f);
        card->FillInstantly();
        to = 1.0f;
    }
    engine::tweens::Fade(sprite, to, scratchCompletionFadeDuration).SetLink(gameObject()).OnComplete(finish);
}

// The drag and completion flags are not registered; they are runtime state that starts from the
// header's defaults.
void IronDraManager::Describe(engine::Schema<IronDraManager>& s) {
    using C = IronDraManager;
    s.Base<engine::Behaviour>();
    s.Field("componentsLayer", &C::componentsLayer);
    s.Field("ironParticles", &C::ironParticles);
    s.Field("scratchCardManager", &C::scratchCardManager);
    s.Field("wrinkleSprite", &C::wrinkleSprite);
    s.Field("wrinkleparent", &C::wrinkleparent);
    s.Field("scratchCompletionFadeDuration", &C::scratchCompletionFadeDuration);
}

}  // namespace Velmora::Trickset::IronCloth
