/*
 * Runs the cream step and brings in the tools that follow it. Touching a pimple switches off its
 * collider, marks it, leaves a copy of the drop and fades the pimple out. When the face reports
 * that the cream is applied, the mover stops and a chain of callbacks takes over: heart, drops
 * fading, tube going home and shrinking, then mask and cucumbers sliding in. Each link starts the
 * next, so a link that returns early ends the chain there.
 */
#include "levels/rub/MakeUpRemoval/PimpleCream.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/data/Schema.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/render/RenderTweens.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"
#include "levels/rub/MakeUpRemoval/Character.h"
#include "levels/rub/MakeUpRemoval/Cucumber.h"
#include "levels/rub/MakeUpRemoval/FaceMask.h"
#include "levels/rub/MakeUpRemoval/FaceParts.h"
#include "levels/rub/MakeUpRemoval/MakeUpRemoverManager.h"
#include "levels/rub/MakeUpRemoval/Tools.h"

namespace Velmora::Trickset::MakeUpRemoval {

namespace {
constexpr float kPimpleFadeSeconds = 0.2f, kDropFadeSeconds = 0.3f;
constexpr float kGoHomeAfter = 1.5f;   // s after the heart
constexpr float kShrinkSeconds = 0.2f;
constexpr float kSlideSeconds = 0.5f;
// Indexed like the manager's cucumbers list: the first slice stops at x 0, the second at 2.8, and
// the mask's holder at -2.8 on the other side.
constexpr float kCucumberX[MakeUpRemoverManager::kCucumberCount] = {0.0f, 2.8f};  // world x they slide to
constexpr float kMaskX = -2.8f;
}  // namespace

void PimpleCream::OnPickedUp() { Play(Channel::gameplaySounds, "FPop"); }

// Can come twice for one drag, on letting go and again when ReturnToStartAndThen() finishes, so it
// must stay harmless when repeated.
void PimpleCream::OnReleased() { Stop(Channel::gameplaySounds2); }

void PimpleCream::OnTriggerEnter2D(engine::Collider2D* other) {
    if (Pimple* pimple = other ? other->GetComponent<Pimple>() : nullptr) HandleCream(pimple);
}

void PimpleCream::HandleCream(Pimple* pimple) {
    MakeUpRemoverManager* m = manager.get();
    Character* face = FaceOf(m);
    // Checked before the pimple is touched, so without a face the pimple keeps its collider and
    // can be met again.
    if (!pimple || !face) return;
    // With the collider off, the tube passing over again cannot add a second drop to this pimple.
    if (pimple->_circleCollider2D) pimple->_circleCollider2D->SetEnabled(false);
    pimple->isOn = true;
    Play(Channel::gameplaySounds, "FPimpleCream");
    if (CreamDrop* drop = creamDrop.get()) {
        // Kept under the level object, so the drops leave with the level.
        engine::GameObject* copy = engine::Instantiate(drop->gameObject(), pimple->transform()->position(),
                                                       engine::Quaternion(1.0f, 0.0f, 0.0f, 0.0f), m->transform());
        copy->SetActive(true);
        // Remembered so that the drops can be faded together at the end. The last one joins the
        // list before the check below, so it fades with the others.
        if (auto* made = copy->GetComponent<CreamDrop>()) face->spawnedCreamDrops.emplace_back(made);
    }
    if (pimple->pimpleRenderer)
        engine::tweens::Fade(pimple->pimpleRenderer.get(), 0.0f, kPimpleFadeSeconds)
            .SetEase(engine::Ease::Linear)
            .SetLink(pimple->gameObject());
    // The pimple is already marked when the face is asked, and ended_ keeps the closing chain from
    // starting twice.
    if (ended_ || !face->IsCreamAppliedOnPimple()) return;
    ended_ = true;
    // Also clears isClickable, which ReturnToStartAndThen() needs before it will move the tube.
    if (creamMovement) creamMovement->StopDrag();
    m->AnimateTheHeart([this, face] {
        for (auto& drop : face->spawnedCreamDrops)
            if (drop && drop->creamDropRenderer)
                engine::tweens::Fade(drop->creamDropRenderer.get(), 0.0f, kDropFadeSeconds)
                    .SetEase(engine::Ease::Linear)
                    .SetLink(drop->gameObject());
        // Counted from the end of the heart, the tube leaves at 1.5 s, is home at 1.75 s and has
        // shrunk away at 1.95 s. The mask and cucumbers then arrive at 2.45 s.
        SelfDrag::After(this, kGoHomeAfter, [this] {
            if (!creamMovement) return;
            creamMovement->ReturnToStartAndThen([this] {
                engine::tweens::Scale(transform(), 0.0f, kShrinkSeconds)
                    .SetEase(engine::Ease::Linear)
                    .SetLink(gameObject())
                    .OnComplete([this] { BringMaskAndCucumbers(); });
            });
        });
    });
}

void PimpleCream::BringMaskAndCucumbers() {
    MakeUpRemoverManager* m = manager.get();
    if (!m) return;
    // CucumbersUsable() vouches for two non-null entries, which makes the indexing below valid.
    // Otherwise the slices stay out and the mask comes alone.
    if (m->CucumbersUsable())
        for (int i = 0; i < MakeUpRemoverManager::kCucumberCount; ++i) {
            engine::Transform* t = m->cucumbers[static_cast<size_t>(i)]->transform();
            t->gameObject()->SetActive(true);  // waited off the view, switched off
            engine::tweens::MoveX(t, kCucumberX[i], kSlideSeconds).SetEase(engine::Ease::Linear).SetLink(t->gameObject());
        }
    FaceMask* mask = m->faceMask.get();
    // The parent slides, not the mask itself, so the mask keeps its place relative to its holder.
    engine::Transform* holder = mask ? mask->transform()->parent() : nullptr;
    if (!holder) return;
    holder->gameObject()->SetActive(true);
    engine::tweens::MoveX(holder, kMaskX, kSlideSeconds)
        .SetEase(engine::Ease::Linear)
        .SetLink(holder->gameObject())
        .OnComplete([m, mask] {
            // The mask and the slices are enabled only when the holder has arrived. Without a mask
            // or its parent this callback is never set up, so the slices slide in but are not
            // enabled here.
            mask->SetEnabled(true);
            mask->isClickable = true;
            if (m->CucumbersUsable())
                for (auto& c : m->cucumbers) c->SetEnabled(true);
        });
}

void PimpleCream::Describe(engine::Schema<PimpleCream>& s) {
    using C = PimpleCream;
    s.Base<engine::Behaviour>();
    s.Field("manager", &C::manager);
    s.Field("creamMovement", &C::creamMovement);
    s.Field("creamDrop", &C::creamDrop);
}

}  // namespace Velmora::Trickset::MakeUpRemoval
