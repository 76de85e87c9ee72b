/*
 * Turns contacts between the towel and water drops into the drying step and its ending. Pick-up
 * and release swap the sprite and the eyes, while trigger contacts with a drop go through
 * HandleTowel. Once the manager reports the drops gone, the ending runs as a chain: drag stopped,
 * heart animation, return to start, then the shrinking and the cream made clickable.
 */
#include "levels/rub/MakeUpRemoval/Towel.h"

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

namespace Velmora::Trickset::MakeUpRemoval {

namespace {
constexpr float kStopAfter = 0.35f;     // s after the release, the wipe sound stops
constexpr float kShrinkSeconds = 0.3f;
}  // namespace

// The sprite set in the scene is saved here because OnPickedUp overwrites it and OnReleased has to
// put it back.
void Towel::Start() {
    if (engine::SpriteRenderer* r = towelRenderer.get()) _initialTowelSprite = r->sprite;
}

void Towel::OnPickedUp() {
    Play(Channel::gameplaySounds, "FPop");
    if (engine::SpriteRenderer* r = towelRenderer.get()) r->sprite = openTowelSprite;
    SetEyes(_manager.get(), false);
}

void Towel::OnReleased() {
    if (engine::SpriteRenderer* r = towelRenderer.get()) r->sprite = _initialTowelSprite;
    SetEyes(_manager.get(), true);
    // The wipe sound has gameplaySounds2 to itself here, so stopping it leaves the pick-up pop on
    // gameplaySounds alone.
    SelfDrag::After(this, kStopAfter, [] { Stop(Channel::gameplaySounds2); });
}

void Towel::OnTriggerEnter2D(engine::Collider2D* other) {
    if (WaterDropRemover* drop = other ? other->GetComponent<WaterDropRemover>() : nullptr) HandleTowel(drop);
}

void Towel::HandleTowel(WaterDropRemover* drop) {
    MakeUpRemoverManager* m = _manager.get();
    if (!drop || !m) return;
    drop->RemoverWaterDrop();
    // Drops met in quick succession share one running wipe sound instead of restarting it.
    if (!Playing(Channel::gameplaySounds2)) Play(Channel::gameplaySounds2, "FTowel");
    // The drop is told to go before this test, so the last one can end the step; ended_ keeps
    // later contacts from starting the ending twice.
    if (ended_ || !m->IsWaterDropRemoved()) return;
    ended_ = true;
    if (towelMovement) towelMovement->StopDrag();
    m->AnimateTheHeart([this, m] {
        if (m->waterDropParticle) m->waterDropParticle->SetActive(false);
        Stop(Channel::gameplaySounds2);
        if (!towelMovement) return;
        towelMovement->ReturnToStartAndThen([this, m] {
            engine::Transform* t = towelMovement->transform();
            engine::tweens::Scale(t, 0.0f, kShrinkSeconds).SetEase(engine::Ease::Linear).SetLink(t->gameObject());
            if (PimpleCream* cream = m->pimpleCream.get())
                if (cream->creamMovement) cream->creamMovement->isClickable = true;
            if (Character* face = FaceOf(m)) face->SetPimpleStatus(true);
        });
    });
}

void Towel::Describe(engine::Schema<Towel>& s) {
    using C = Towel;
    s.Base<engine::Behaviour>();
    s.Field("_manager", &C::_manager);
    s.Field("towelRenderer", &C::towelRenderer);
    s.Field("openTowelSprite", &C::openTowelSprite);
    s.Field("towelMovement", &C::towelMovement);
}

}  // namespace Velmora::Trickset::MakeUpRemoval
