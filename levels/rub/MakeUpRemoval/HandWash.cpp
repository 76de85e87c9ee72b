/*
 * Runs the soap step, from the press on the bottle to handing over to the shower. A press starts a
 * pump loop that restarts itself while isPumping is set, and the mover does the dragging.
 * Meanwhile SoapGenerater passes the foam spots it touches to HandleHandWashInteraction(), which
 * fades them in. When the face reports that its bubbles have appeared, the step ends once: input
 * and colliders go off, the heart plays, the bottle returns home and flies away, and the shower
 * becomes clickable.
 */
#include "levels/rub/MakeUpRemoval/HandWash.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/data/Schema.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"
#include "framework/events/GameBase.h"
#include "levels/rub/MakeUpRemoval/Character.h"
#include "levels/rub/MakeUpRemoval/FaceParts.h"
#include "levels/rub/MakeUpRemoval/GenericMovement.h"
#include "levels/rub/MakeUpRemoval/MakeUpRemoverManager.h"
#include "levels/rub/MakeUpRemoval/Tools.h"
#include "levels/rub/MakeUpRemoval/WaterShower.h"

namespace Velmora::Trickset::MakeUpRemoval {

namespace {
constexpr int kHeldOrder = 10, kRestOrder = 3;
constexpr float kPumpSeconds = 0.2f;   // each way
constexpr float kPumpTravel = -0.1f;   // local x of the pump head's push
constexpr float kAwayX = -20.0f;       // world x the finished bottle flies to
constexpr float kAwaySeconds = 1.0f;
}  // namespace

void HandWash::Start() {
    // Only reports the problem; the pump code asks HasPump() again, so a bottle without a pump
    // head can still be dragged and foam the face.
    if (!HasPump())
        engine::LogError("{}: {}.bones needs at least {} entries (entry {} is the pump head), it has {}; the bottle will not pump",
                         transform()->root()->gameObject()->name, name(), kPumpHead + 1, kPumpHead, bones.size());
}

void HandWash::OnDisable() {
    // A bottle that has flown off stops pumping.
    isPumping = false;
    pumpTween.Kill();
}

void HandWash::OnMouseDown() {
    if (GameBase::isInternetPanel || !movement || !movement->isClickable) return;
    Play(Channel::gameplaySounds, "FPop");
    // Without a pump head the press gives only the pop sound; draw order and eyes stay as they
    // are.
    if (!HasPump()) return;
    isPumping = true;
    if (engine::SpriteRenderer* r = soapRenderer.get()) r->sortingOrder = kHeldOrder;
    SetEyes(_manager.get(), false);
    PumpAnimation();
}

void HandWash::OnMouseUp() {
    // Once StopDrag() has cleared isClickable, letting go skips all of this, and a running pump
    // goes on until OnDisable() ends it.
    if (!movement || !movement->isClickable) return;
    isPumping = false;
    Stop(Channel::gameplaySounds2);
    pumpTween.Kill();
    if (engine::SpriteRenderer* r = soapRenderer.get()) r->sortingOrder = kRestOrder;
    if (bubbleParticle) bubbleParticle->SetActive(false);
    SetEyes(_manager.get(), true);
}

void HandWash::PumpAnimation() {
    if (!HasPump()) return;
    engine::Transform* head = bones[kPumpHead].get();
    // The rest position is read once, before the first push. Reading it at a later press could
    // catch the head mid-stroke: with rest x 0.3, a release at 0.25 would make 0.25 the new rest
    // and the head would creep inwards.
    if (!_originalPosCached) {
        _pumpOriginalPos = head->localPosition();
        _originalPosCached = true;
    }
    // Ends the previous stroke first, so that two tweens never pull the head at once.
    pumpTween.Kill();
    const engine::Vector3 rest = _pumpOriginalPos;
    // The head reaches x -0.1 from rest at 0.2 s, the foam puff switches on there, and the head is
    // back at 0.4 s.
    pumpTween = engine::tweens::Sequence()
                    .Append(engine::tweens::LocalMove(head, rest + engine::Vector3(kPumpTravel, 0.0f, 0.0f), kPumpSeconds)
                                .SetEase(engine::Ease::InOutSine))
                    .AppendCallback([this] {
                        if (bubbleParticle) bubbleParticle->SetActive(true);
                    })
                    .Append(engine::tweens::LocalMove(head, rest, kPumpSeconds).SetEase(engine::Ease::InOutSine))
                    .SetLink(gameObject())
                    .OnComplete([this] {
                        if (isPumping) PumpAnimation();
                        else if (bubbleParticle) bubbleParticle->SetActive(false);
                    });
}

void HandWash::HandleHandWashInteraction(SoapBubble* bubble) {
    MakeUpRemoverManager* m = _manager.get();
    if (!bubble || !m) return;
    // Spots met in quick succession share one running clip instead of restarting it.
    if (!Playing(Channel::gameplaySounds2)) Play(Channel::gameplaySounds2, "FFaceWash");
    bubble->FadingInTheBubble([this, m] {
        Character* face = FaceOf(m);
        // Asked only after a fade has finished. Several spots can be fading together, so ended_
        // lets just the first callback that finds the face covered close the step.
        if (ended_ || !face || !face->IsBubblesAppear()) return;
        ended_ = true;
        if (auto* own = GetComponent<engine::BoxCollider2D>()) own->SetEnabled(false);
        for (auto* generator : gameObject()->GetComponentsInChildren<SoapGenerater>(true))
            if (generator->boxCollider) generator->boxCollider->SetEnabled(false);
        // Must come before ReturnToStartAndThen() below, which ignores a mover that is still
        // clickable.
        if (movement) movement->StopDrag();
        Stop(Channel::gameplaySounds2);
        m->AnimateTheHeart([this, m] {
            if (!movement) return;
            movement->ReturnToStartAndThen([this, m] {
                // Starts when the bottle is home. The shower is unlocked right away, without
                // waiting for the one-second flight.
                engine::tweens::MoveX(transform(), kAwayX, kAwaySeconds)
                    .SetEase(engine::Ease::OutQuad)
                    .SetLink(gameObject())
                    .OnComplete([this] { gameObject()->SetActive(false); });
                if (WaterShower* shower = m->waterShower.get())
                    if (shower->showerMovement) shower->showerMovement->isClickable = true;
            });
        });
    });
}

void HandWash::Describe(engine::Schema<HandWash>& s) {
    using C = HandWash;
    s.Base<engine::Behaviour>();
    s.Field("_manager", &C::_manager);
    s.Field("soapRenderer", &C::soapRenderer);
    s.Field("movement", &C::movement);
    s.Field("bubbleParticle", &C::bubbleParticle);
    s.Field("bones", &C::bones);
}

void SoapGenerater::Start() { boxCollider = GetComponent<engine::BoxCollider2D>(); }

// Other colliders may enter the zone too; those without a SoapBubble are ignored.
void SoapGenerater::OnTriggerEnter2D(engine::Collider2D* other) {
    SoapBubble* bubble = other ? other->GetComponent<SoapBubble>() : nullptr;
    if (bubble && soapBottle) soapBottle->HandleHandWashInteraction(bubble);
}

void SoapGenerater::Describe(engine::Schema<SoapGenerater>& s) {
    s.Base<engine::Behaviour>();
    s.Field("soapBottle", &SoapGenerater::soapBottle);
}

}  // namespace Velmora::Trickset::MakeUpRemoval
