/*
 * Runs the rinsing step in two halves: WaterShower handles how holding the shower looks and
 * sounds, and SoapKiller handles the bubbles that are touched. SoapKiller asks a touched bubble to
 * fade and, when the face reports the bubbles gone, starts a chain of callbacks: heart animation,
 * shower back to its start and out of view, then towel and cream sliding in. Each stage begins in
 * the completion of the one before, and SoapKiller finds the shower through the manager.
 */
#include "levels/rub/MakeUpRemoval/WaterShower.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/data/Schema.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"
#include "levels/rub/MakeUpRemoval/Character.h"
#include "levels/rub/MakeUpRemoval/FaceParts.h"
#include "levels/rub/MakeUpRemoval/MakeUpRemoverManager.h"
#include "levels/rub/MakeUpRemoval/PimpleCream.h"
#include "levels/rub/MakeUpRemoval/Tools.h"
#include "levels/rub/MakeUpRemoval/Towel.h"

namespace Velmora::Trickset::MakeUpRemoval {

namespace {
constexpr float kAwayX = -20.0f, kAwaySeconds = 1.0f;  // where the finished shower flies
constexpr float kTowelX = 1.5f, kCreamX = -1.5f;       // where towel (local) and cream (world) slide in
constexpr float kSlideSeconds = 0.5f;
}  // namespace

void WaterShower::Start() {
    if (engine::SpriteRenderer* r = showerRenderer.get()) _initialShowerSprite = r->sprite;
}

// Only x changes; the current position is read first, so the pipe keeps its y and z.
void WaterShower::SetPipeX(float x) {
    if (engine::Transform* pipe = showerPipeTransform.get()) {
        engine::Vector3 p = pipe->localPosition();
        p.x = x;
        pipe->SetLocalPosition(p);
    }
}

void WaterShower::OnPickedUp() {
    if (engine::SpriteRenderer* r = showerRenderer.get()) r->sprite = showerRotateSprite;
    if (showerParticles) showerParticles->SetActive(true);
    // Looped, so it lasts as long as the hold; OnReleased or the end of the step stops it.
    Play(Channel::gameplaySounds2, "FWashingFace", true);
    SetPipeX(kPipeHeldX);
    SetEyes(_manager.get(), false);
}

void WaterShower::OnReleased() {
    Stop(Channel::gameplaySounds2);
    if (engine::SpriteRenderer* r = showerRenderer.get()) r->sprite = _initialShowerSprite;
    if (showerParticles) showerParticles->SetActive(false);
    SetEyes(_manager.get(), true);
    SetPipeX(kPipeRestX);
}

void WaterShower::Describe(engine::Schema<WaterShower>& s) {
    using C = WaterShower;
    s.Base<engine::Behaviour>();
    s.Field("_manager", &C::_manager);
    s.Field("showerMovement", &C::showerMovement);
    s.Field("showerRenderer", &C::showerRenderer);
    s.Field("showerRotateSprite", &C::showerRotateSprite);
    s.Field("showerPipeTransform", &C::showerPipeTransform);
    s.Field("showerParticles", &C::showerParticles);
}

void SoapKiller::OnTriggerEnter2D(engine::Collider2D* other) {
    if (SoapBubble* bubble = other ? other->GetComponent<SoapBubble>() : nullptr) HandleSoapKillerInteraction(bubble);
}

void SoapKiller::HandleSoapKillerInteraction(SoapBubble* bubble) {
    MakeUpRemoverManager* m = manager.get();
    if (!bubble || !m) return;
    // The test sits in the fade's callback, so the face is asked after the fade and not at the
    // touch. Several bubbles can be fading at the same time, and ended_ lets just one of their
    // callbacks start the ending.
    bubble->FadingOutTheBubble([this, m] {
        Character* face = FaceOf(m);
        if (ended_ || !face || !face->IsBubbleRemoved()) return;
        ended_ = true;
        Stop(Channel::gameplaySounds2);
        WaterShower* shower = m->waterShower.get();
        // The mover is read from the shower, so a non-null mover further down also proves that the
        // shower is non-null.
        GenericMovement* mover = shower ? shower->showerMovement.get() : nullptr;
        if (mover) mover->StopDrag();
        m->ActiveWaterDrop();
        m->AnimateTheHeart([m, shower, mover] {
            if (!mover) return;
            mover->ReturnToStartAndThen([m, shower] {
                SetEyes(m, true);
                engine::tweens::MoveX(shower->transform(), kAwayX, kAwaySeconds)
                    .SetEase(engine::Ease::OutQuad)
                    .SetLink(shower->gameObject())
                    .OnComplete([m, shower] {
                        shower->gameObject()->SetActive(false);
                        Towel* towel = m->towel.get();
                        PimpleCream* cream = m->pimpleCream.get();
                        // Towel and cream wait off the view, switched off, until they slide in.
                        if (towel) towel->gameObject()->SetActive(true);
                        if (cream) cream->gameObject()->SetActive(true);
                        // Both slides start together and take 0.5 s; the towel's target is in its
                        // parent's space, the cream's in world space.
                        if (towel)
                            engine::tweens::LocalMoveX(towel->transform(), kTowelX, kSlideSeconds)
                                .SetEase(engine::Ease::OutQuad)
                                .SetLink(towel->gameObject());
                        if (!cream) return;
                        engine::tweens::MoveX(cream->transform(), kCreamX, kSlideSeconds)
                            .SetEase(engine::Ease::OutQuad)
                            .SetLink(cream->gameObject())
                            .OnComplete([m, towel, cream] {
                                // The tools are handed over only when the cream's slide is over.
                                // The cream's isClickable is not set here: the towel's own ending
                                // does that.
                                if (Character* f = FaceOf(m)) f->SetPimpleStatus(true);
                                if (towel && towel->towelMovement) towel->towelMovement->MakeUsable();
                                if (cream->creamMovement) cream->creamMovement->SetEnabled(true);
                            });
                    });
            });
        });
    });
}

void SoapKiller::Describe(engine::Schema<SoapKiller>& s) {
    s.Base<engine::Behaviour>();
    s.Field("manager", &SoapKiller::manager);
}

}  // namespace Velmora::Trickset::MakeUpRemoval
