/*
 * Moves a sticker on the canvas from press to drop. A press frees the spot it held and records the
 * grip, a drag moves it once the finger has gone far enough, and a release only arms a test. The
 * next trigger contact runs that test and either sticks the sticker to a listed vacant spot or
 * leaves it where it lies. A successful contact also asks the handler whether the level is won.
 */
#include "levels/drag/Stickers/StickerInfo.h"

#include <glm/geometric.hpp>

#include "engine/core/Transform.h"
#include "engine/data/Schema.h"
#include "engine/physics/Collider2D.h"
#include "engine/platform/Haptics.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UiTweens.h"
#include "levels/common/GameplaySfx.h"
#include "levels/common/InputGate.h"
#include "levels/drag/Stickers/StickersHandler.h"

namespace Velmora::Trickset::Stickers {

using Velmora::Core::AudioSources;

namespace {
constexpr float kTiltDegrees = 35.0f;
constexpr float kTiltSeconds = 0.25f;
constexpr float kSwell = 1.1f;
constexpr float kSwellSeconds = 0.5f;
constexpr float kLaterThreshold = 25.0f;  // canvas units, every peel after the first
constexpr float kStickSeconds = 0.5f;
}  // namespace

void StickerState::Describe(engine::Schema<StickerState>& s) {
    s.Base<engine::Behaviour>();
    s.Field("StickerPosition", &StickerState::StickerPosition);
}

void StickerInfo::Start() { rectTransform = GetComponent<engine::RectTransform>(); }

// Besides holding input back, this guards the pointer handlers' unchecked use of stickerManager
// and rectTransform.
bool StickerInfo::Gated() const { return Common::InputHeld() || !stickerManager || !rectTransform; }

StickerState* StickerInfo::FreeSpot() const {
    // Null entries and objects without a StickerState are passed over, so they never count as a
    // free spot.
    for (const auto& spot : collidedObjects) {
        StickerState* state = spot ? spot->GetComponent<StickerState>() : nullptr;
        if (state && state->StickerPosition == stickerStatus::vacent) return state;
    }
    return nullptr;
}

void StickerInfo::OnPointerDown(engine::PointerEventData& eventData) {
    if (Gated()) return;
    // A test still pending from an earlier release belongs to that drop: this drag starts anew.
    isAttached = false;
    // The old spot becomes vacant at the press, before any movement, so the sticker can be put
    // back on it by the next release.
    if (StickerState* spot = currentHolder.get()) spot->StickerPosition = stickerStatus::vacent;
    currentHolder = nullptr;
    stickerState = stickerStatus::vacent;
    engine::Transform* t = transform();
    // Tweens are started on both the transform and the rect transform, so both are stopped; a
    // leftover slide to a spot would pull against the finger.
    engine::tweens::Kill(t);
    engine::tweens::Kill(rectTransform.get());
    // Read before SetAsLastSibling, or the release would restore the front position instead of the
    // original one.
    savedIndex = t->GetSiblingIndex();
    t->SetAsLastSibling();
    engine::tweens::LocalRotate(t, engine::Vector3(0.0f, 0.0f, kTiltDegrees), kTiltSeconds);
    engine::tweens::Scale(t, kSwell, kSwellSeconds).SetEase(engine::Ease::InOutQuad);
    CanvasDrag::PointInCanvas(stickerManager->stickerCanvas.get(), eventData, initialPointerPosition);
    isDragging = false;
    // Keeps the grip point under the finger: a sticker at (130, 40) pressed at (100, 50) gives
    // (30, -10), so a pointer at (220, 50) puts it at (250, 40).
    offset = rectTransform->anchoredPosition() - initialPointerPosition;
}

void StickerInfo::OnDrag(engine::PointerEventData& eventData) {
    if (Gated()) return;
    engine::Vector2 p;
    if (!CanvasDrag::PointInCanvas(stickerManager->stickerCanvas.get(), eventData, p)) return;
    if (!isDragging) {
        // The distance is measured from the press point, not from the last event, so a slow drag
        // adds up. At the default 120, a travel of 119 does nothing and 120 peels.
        if (glm::length(initialPointerPosition - p) < dragThreshold) return;
        Common::PlayGameplaySfx(AudioSources::gameplaySounds, "Peeloff");
        isDragging = true;
        dragThreshold = kLaterThreshold;
    }
    rectTransform->SetAnchoredPosition(p + offset);
}

void StickerInfo::OnPointerUp(engine::PointerEventData&) {
    if (Gated()) return;
    isDragging = false;
    isAttached = true;
    transform()->SetSiblingIndex(savedIndex);
    engine::tweens::Scale(transform(), 1.0f, kSwellSeconds).SetEase(engine::Ease::InOutQuad);
}

void StickerInfo::Contact(engine::Collider2D* other) {
    if (!isAttached) return;
    // Cleared before the checks, so contact with another tag, an unlisted object or an occupied
    // spot uses up the release too; the sticker then needs a new press and release.
    isAttached = false;
    if (!other || !other->gameObject()->CompareTag("CollisionObject")) return;
    for (const auto& entry : collidedObjects) {
        StickerState* spot = entry ? entry->GetComponent<StickerState>() : nullptr;
        if (entry.get() != other->gameObject() || !spot || spot->StickerPosition != stickerStatus::vacent) continue;
        Common::PlayGameplaySfx(AudioSources::gameplaySounds, "PeelOn");
        currentHolder = spot;
        engine::Transform* t = transform();
        // Stops the scale tween begun at the release, which would otherwise run against the bounce
        // below.
        engine::tweens::Kill(t);
        const auto* spotRect = entry->GetComponent<engine::RectTransform>();
        // A spot without a RectTransform still accepts the sticker, which then stays where it was
        // dropped.
        if (spotRect)
            engine::tweens::AnchorPos(rectTransform.get(), spotRect->anchoredPosition(), kStickSeconds)
                .SetEase(engine::Ease::OutBounce);
        engine::tweens::Scale(t, 1.0f, kStickSeconds).SetEase(engine::Ease::OutBounce);
        engine::tweens::LocalRotate(t, engine::Vector3(0.0f), kStickSeconds).SetEase(engine::Ease::OutBounce);
        // Must come before CheckForStickers, which reads the sticker's state and not the spot's;
        // otherwise the last sticker would not complete the level.
        stickerState = stickerStatus::occupied;
        if (stickerManager) stickerManager->CheckForStickers();
        spot->StickerPosition = stickerStatus::occupied;
        engine::Haptics::Play(engine::HapticType::Soft);
        return;
    }
}

void StickerInfo::Describe(engine::Schema<StickerInfo>& s) {
    using C = StickerInfo;
    s.Base<engine::Behaviour>();
    s.Field("stickerManager", &C::stickerManager);
    s.Field("collidedObjects", &C::collidedObjects);
    s.Field("stickerState", &C::stickerState);
    s.Field("rectTransform", &C::rectTransform);
    s.Field("offset", &C::offset);
    s.Field("initialPointerPosition", &C::initialPointerPosition);
    s.Field("isDragging", &C::isDragging);
    s.Field("isAttached", &C::isAttached);
    s.Field("dragThreshold", &C::dragThreshold);
    s.Field("savedIndex", &C::savedIndex);
    s.Field("currentHolder", &C::currentHolder);
}

}  // namespace Velmora::Trickset::Stickers
