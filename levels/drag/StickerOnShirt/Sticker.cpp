/*
 * Takes a sticker through two stages: a release near the shirt slides it to its spot, and later
 * contact with the iron swaps its picture after a delay. The manager's stage decides which of the
 * two steps is open. Each step ends the same way, by setting the sticker's own flag and then
 * calling the manager, which looks at the flags of its whole list. A release that does not count
 * is handed to Tool's return routine.
 */
#include "levels/drag/StickerOnShirt/Sticker.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/data/Schema.h"
#include "engine/physics/Collider2D.h"
#include "engine/tween/Tweens.h"
#include "framework/service/ServiceManager.h"
#include "framework/sound/SoundManager.h"
#include "levels/drag/StickerOnShirt/StickerOnShirtManager.h"

namespace Velmora::Trickset::StickerOnShirt {

using Velmora::Core::AudioSources;
using engine::Vector3;

namespace {
constexpr float kOnShirt = 2.0f;         // world units from the shirt's position, strictly below
constexpr float kSlideSeconds = 0.3f;
constexpr float kTurnSeconds = 0.1f;
constexpr int kOnShirtOrder = 4;
constexpr float kSettleSeconds = 0.3f;
constexpr float kPasteSeconds = 1.0f;    // unscaled, from the first touch of the iron
}  // namespace

void Sticker::OnPicked() {
    Tool::OnPicked();
    PlayClip(AudioSources::gameplaySounds2, "StickerClick");
}

// Offers the circle that OnReleased measures against. When it returns false, centre and radius are
// left as the caller set them.
bool Sticker::DropZone(Vector3& centre, float& radius) const {
    const StickerOnShirtManager* m = manager.get();
    if (!m || !m->shirt || m->stage != GameStage::PlaceSticker || isPlacedOnShirt || !isClickable) return false;
    centre = m->shirt->position();
    radius = kOnShirt;
    return true;
}

void Sticker::OnReleased() {
    StickerOnShirtManager* m = manager.get();
    const Vector3 p = transform()->position();
    const Vector3 s = m && m->shirt ? m->shirt->position() : p;
    // Only x and y count, so depth has no effect. With the shirt at (0, 0), a release at (1, 1.7)
    // is about 1.97 away and sticks, while (0, 2) is exactly 2 and goes home.
    const bool onShirt = m && m->shirt && std::hypot(p.x - s.x, p.y - s.y) < kOnShirt;
    if (!m || m->stage != GameStage::PlaceSticker || !onShirt || !stickerPlaceOnShirt) {
        ReturnHome();
        return;
    }
    // Stays false on this path, because the return routine that would set it back is not started;
    // CanPick then refuses the sticker.
    isClickable = false;
    PlayClip(AudioSources::gameplaySounds2, "Sticker");
    engine::Ref<Sticker> self(this);
    engine::tweens::Move(transform(), stickerPlaceOnShirt->position(), kSlideSeconds).OnComplete([self] {
        if (!self) return;
        engine::tweens::Rotate(self->transform(), Vector3(0.0f), kTurnSeconds).SetEase(engine::Ease::Linear);
        if (self->_spriteRenderer) self->_spriteRenderer->sortingOrder = kOnShirtOrder;
        engine::tweens::Scale(self->transform(), 1.0f, kSettleSeconds).SetEase(engine::Ease::OutBounce);
        // Must be set before ChangeGameStage, which counts this flag: the last sticker to arrive
        // is the one that opens the ironing stage.
        self->isPlacedOnShirt = true;
        if (StickerOnShirtManager* m = self->manager.get())
            if (m->stage == GameStage::PlaceSticker) m->ChangeGameStage();
    });
}

void Sticker::OnTriggerStay2D(engine::Collider2D* other) {
    const StickerOnShirtManager* m = manager.get();
    if (!m || m->stage != GameStage::IronSticker || isStickerPasted || !other) return;
    Iron* iron = other->gameObject()->GetComponent<Iron>();
    if (!iron) return;
    // Steam and sound come before the pending-paste test, so they are renewed on each contact step
    // while the single delayed call waits.
    if (iron->smokeParticle) iron->smokeParticle->SetActive(true);
    Velmora::Core::ServiceManager* service = Velmora::Core::ServiceManager::instance();
    Velmora::Core::SoundManager* sound = service ? service->soundManager.get() : nullptr;
    if (sound && !sound->isAudioPlaying(AudioSources::gameplaySounds)) PlayClip(AudioSources::gameplaySounds, "IronPress");
    // One paste pending per sticker: the first touch starts the second, later steps change nothing.
    if (pendingPaste_.IsActive()) return;
    engine::Ref<Sticker> self(this);
    engine::Ref<Iron> presser(iron);
    pendingPaste_ = engine::tweens::DelayedCall(kPasteSeconds, [self, presser] {
                        if (self) self->Paste(presser);
                    }).SetTarget(this).SetLink(gameObject());
}

void Sticker::Paste(engine::Ref<Iron> iron) {
    if (iron && iron->smokeParticle) iron->smokeParticle->SetActive(false);
    // Set before GameComplete, which would otherwise still count this sticker as unpasted and not
    // finish the level.
    isStickerPasted = true;
    if (_spriteRenderer) _spriteRenderer->sprite = pasteStickerOnShirt;
    if (StickerOnShirtManager* m = manager.get()) m->GameComplete();
}

void Sticker::Describe(engine::Schema<Sticker>& s) {
    using C = Sticker;
    s.Base<Tool>();
    s.Field("manager", &C::manager);
    s.Field("stickerPlaceOnShirt", &C::stickerPlaceOnShirt);
    s.Field("pasteStickerOnShirt", &C::pasteStickerOnShirt);
    s.Field("isPlacedOnShirt", &C::isPlacedOnShirt);
    s.Field("isStickerPasted", &C::isStickerPasted);
}

}  // namespace Velmora::Trickset::StickerOnShirt
