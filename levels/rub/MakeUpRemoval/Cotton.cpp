/*
 * Drives the wiping step: holding the pad enables the scratch card, and contacts with pimples play
 * the rub loop, fade the pimples in and test the erase meter. Once enough is erased, a chain of
 * callbacks runs in order: heart animation, switching off the pimple colliders and the card, the
 * pad's return, and last the unlocking of the hand wash. The card, meter, face and next tool are
 * all reached through the manager.
 */
#include "levels/rub/MakeUpRemoval/Cotton.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/data/Schema.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/RenderTweens.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"
#include "levels/rub/MakeUpRemoval/Character.h"
#include "levels/rub/MakeUpRemoval/FaceParts.h"
#include "levels/rub/MakeUpRemoval/HandWash.h"
#include "levels/rub/MakeUpRemoval/MakeUpRemoverManager.h"
#include "levels/rub/MakeUpRemoval/Tools.h"
#include "levels/rub/plain/EraseProgress.h"
#include "levels/rub/plain/ScratchCard.h"
#include "levels/rub/plain/ScratchCardManager.h"

namespace Velmora::Trickset::MakeUpRemoval {

namespace {
// The held pad is raised to 10 so that it draws over sprites with lower orders in its sorting
// layer, and drops to 3 when released.
constexpr int kHeldOrder = 10, kRestOrder = 3;
constexpr float kStopAfter = 0.35f;      // s after the release, the rub loop stops
constexpr float kFaceFadeSeconds = 0.3f;
constexpr float kShrinkSeconds = 0.35f;  // the cotton's box goes
}  // namespace

void Cotton::Start() {
    if (MakeUpRemoverManager* m = _manager.get())
        if (m->scratchCardManager) m->scratchCardManager->gameObject()->SetActive(true);
}

// The subscription is keyed by this object, which lets OnDisable remove exactly this handler. The
// two must stay paired, or the meter would keep calling a disabled pad.
void Cotton::OnEnable() {
    if (MakeUpRemoverManager* m = _manager.get())
        if (auto* meter = m->eraseProgress.get()) meter->OnProgress.Add(this, [this](float p) { OnProgress(p); });
}

void Cotton::OnDisable() {
    if (MakeUpRemoverManager* m = _manager.get())
        if (auto* meter = m->eraseProgress.get()) meter->OnProgress.Remove(this);
}

// Logging only. The step ends in HandleCotton at kCleanAt, so the 0.97 mark here has no effect on
// play.
void Cotton::OnProgress(float progress) {
    engine::LogInfo("Clean Progress{}", progress);
    if (progress >= kLogCleanAt) engine::LogInfo("Face is Clean ");
}

void Cotton::OnPickedUp() {
    if (engine::SpriteRenderer* r = cottonRenderer.get()) r->sortingOrder = kHeldOrder;
    Play(Channel::gameplaySounds, "FPop");
    // Erasing is possible from pick-up until OnReleased clears this again.
    if (MakeUpRemoverManager* m = _manager.get())
        if (m->scratchCard) m->scratchCard->InputEnabled = true;
    SetEyes(_manager.get(), false);
}

void Cotton::OnReleased() {
    if (engine::SpriteRenderer* r = cottonRenderer.get()) r->sortingOrder = kRestOrder;
    SetEyes(_manager.get(), true);
    if (MakeUpRemoverManager* m = _manager.get())
        if (m->scratchCard) m->scratchCard->InputEnabled = false;
    // The delayed lambda captures nothing, so it does not depend on the pad's state when it runs.
    SelfDrag::After(this, kStopAfter, [] { Stop(Channel::gameplaySounds2); });
}

// The enter event marks the start of a contact, so the end of the step is tested when the pad
// reaches a pimple, not when the meter changes.
void Cotton::OnTriggerEnter2D(engine::Collider2D* other) {
    if (other && other->GetComponent<Pimple>()) HandleCotton();
}

void Cotton::HandleCotton() {
    MakeUpRemoverManager* m = _manager.get();
    // ended_ keeps contacts made during the closing chain from starting that chain again.
    if (!m || ended_) return;
    // Started only when silent, so moving from one pimple to the next does not restart the loop.
    if (!Playing(Channel::gameplaySounds2)) Play(Channel::gameplaySounds2, "FLoopFaceClean");
    if (Character* face = FaceOf(m)) face->FadeThePimple(1.0f);
    // An erased fraction of 0.94 returns here, 0.95 goes on. Without a meter the step cannot end.
    if (!m->eraseProgress || m->eraseProgress->currentProgress < kCleanAt) return;
    ended_ = true;
    // The drag ends before the animations, so the pad is off the finger by the time it is sent
    // back to its start.
    if (GenericMovement* mover = cottonMovement.get()) mover->StopDrag();
    if (engine::SpriteRenderer* base = m->faceBaseSprite.get())
        engine::tweens::Fade(base, 0.0f, kFaceFadeSeconds).SetEase(engine::Ease::Linear).SetLink(base->gameObject());
    m->AnimateTheHeart([this, m] {
        Stop(Channel::gameplaySounds2);
        if (Character* face = FaceOf(m)) face->SetPimpleStatus(false);
        if (m->scratchCardManager) m->scratchCardManager->gameObject()->SetActive(false);
        GenericMovement* mover = cottonMovement.get();
        if (!mover) return;
        mover->ReturnToStartAndThen([this, m] {
            engine::Transform* holder = transform()->parent();
            gameObject()->SetActive(false);
            // The tween acts on the holder and is linked to it, because the pad itself has just
            // been deactivated.
            if (holder)
                engine::tweens::Scale(holder, 0.0f, kShrinkSeconds).SetEase(engine::Ease::Linear).SetLink(holder->gameObject());
            // The next tool opens last, after the pad is back and hidden.
            if (HandWash* bottle = m->handWash.get())
                if (bottle->movement) bottle->movement->isClickable = true;
        });
    });
}

void Cotton::Describe(engine::Schema<Cotton>& s) {
    using C = Cotton;
    s.Base<engine::Behaviour>();
    s.Field("_manager", &C::_manager);
    s.Field("cottonMovement", &C::cottonMovement);
    s.Field("cottonRenderer", &C::cottonRenderer);
}

}  // namespace Velmora::Trickset::MakeUpRemoval
