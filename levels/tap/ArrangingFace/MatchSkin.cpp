/*
 * Moves a face part along its looping slide and settles what a press does to it. The trigger
 * callbacks keep PlaceThis and parentTr up to date while the part crosses its slot;
 * checkForPlacement reads PlaceThis at the press, and PlaceThisCorrectly plays the result from the
 * next frame. Both outcomes end by clearing GameBase::isInputDisabled, which the caller sets
 * before the press is judged.
 */
#include "levels/tap/ArrangingFace/MatchSkin.h"

#include "engine/core/GameObject.h"
#include "engine/data/Schema.h"
#include "engine/physics/Collider2D.h"
#include "engine/platform/Haptics.h"
#include "engine/tween/Tweens.h"
#include "framework/events/GameBase.h"
#include "levels/common/GameplaySfx.h"

namespace Velmora::Trickset::ArrangingFace {

namespace {

using Velmora::Core::AudioSources;

constexpr float kSlideEndX = 10.0f;      // local x, past the right edge of every screen
constexpr float kSlideSeconds = 3.0f;
constexpr float kPopScale = 1.2f;        // of the part's own scale
constexpr float kPopSeconds = 0.1f;
constexpr float kPlacedLockSeconds = 0.5f;
constexpr float kShakeSeconds = 0.2f;
constexpr float kShakeStrengthY = 0.15f;  // world units
constexpr int kShakeVibrato = 20;
constexpr float kShakeRandomness = 90.0f;  // degrees
constexpr float kMissPauseSeconds = 0.2f;
constexpr float kThrowOffSeconds = 0.25f;
// Longer than kThrowOffSeconds, so the throw-off has ended before the slide is rewound and started
// again.
constexpr float kThrowOffWaitSeconds = 0.3f;

const char* PlacedClip(SkinType type) {
    if (type == SkinType::Nose) return "sniff";
    if (type == SkinType::mouth) return "Hmmm";
    return "rightPlaced";
}

}  // namespace

void MatchSkin::Describe(engine::Schema<MatchSkin>& s) {
    s.Base<engine::Behaviour>();
    s.Field("faceType", &MatchSkin::faceType);
    s.Field("isMoveable", &MatchSkin::isMoveable);
    s.Field("PlaceThis", &MatchSkin::PlaceThis);
    s.Field("parentTr", &MatchSkin::parentTr);
}

void MatchSkin::OnEnable() {
    if (!isMoveable || placed_) return;
    if (!hasSlideStart_) {
        slideStart_ = transform()->localPosition();
        hasSlideStart_ = true;
    }
    StartSlide();
}

void MatchSkin::StartSlide() {
    // A part enabled again (its face slid in) would otherwise run two slides at once.
    moveTween.Kill();
    // The slide runs from where the part stands now, and each loop jumps back to that point, so
    // the part must be at its start position when this is called.
    moveTween = engine::tweens::LocalMoveX(transform(), kSlideEndX, kSlideSeconds)
                    .SetEase(engine::Ease::Linear)
                    .SetLoops(-1, engine::LoopType::Restart)
                    .SetLink(gameObject());
}

bool MatchSkin::IsOwnSlot(engine::Collider2D* other) const {
    if (!other || !other->gameObject()->CompareTag("CollisionObject")) return false;
    const auto* slot = other->gameObject()->GetComponent<MatchSkin>();
    return slot && slot->faceType == faceType;
}

void MatchSkin::OnTriggerStay2D(engine::Collider2D* other) {
    if (!isMoveable || !IsOwnSlot(other)) return;
    // Set again for as long as the overlap lasts, and cleared when the part leaves a slot of its
    // kind; slots of other kinds change nothing.
    PlaceThis = true;
    parentTr = other->transform();
}

void MatchSkin::OnTriggerExit2D(engine::Collider2D* other) {
    if (isMoveable && IsOwnSlot(other)) PlaceThis = false;
}

bool MatchSkin::checkForPlacement() {
    if (!isMoveable) return false;
    // Kept as a copy because the slide goes on until the routine resumes and may carry the part
    // off the slot by then.
    const bool status = PlaceThis;
    // Set now, so a second press before the placement lands is ignored rather than judged again.
    if (status) placed_ = true;
    StartCoroutine(PlaceThisCorrectly(status));
    return status;
}

engine::Routine MatchSkin::PlaceThisCorrectly(bool status) {
    co_await engine::NextFrame();
    engine::Transform* t = transform();
    if (status) {
        moveTween.Kill();
        engine::Haptics::Play(engine::HapticType::Success);
        Common::PlayGameplaySfx(AudioSources::gameplaySounds, PlacedClip(faceType));
        if (auto* collider = GetComponent<engine::Collider2D>()) collider->SetEnabled(false);
        if (parentTr) t->SetParent(parentTr.get(), true);
        // Read after the reparenting, which can change the local scale. A part at 0.5 grows to 0.6
        // and returns to 0.5, in 0.2 s for both loops.
        engine::tweens::Scale(t, t->localScale() * kPopScale, kPopSeconds)
            .SetEase(engine::Ease::OutBack)
            .SetLoops(2, engine::LoopType::Yoyo)
            .SetLink(gameObject());
        co_await engine::WaitForSeconds(kPlacedLockSeconds);
        GameBase::isInputDisabled = false;
        co_return;
    }
    Common::PlayGameplaySfx(AudioSources::gameplaySounds, "wrongFace");
    engine::Haptics::Play(engine::HapticType::Medium);
    // Paused rather than killed: the shake needs the part to itself, and the Rewind below needs
    // this tween to find the start of the slide again.
    moveTween.Pause();
    co_await engine::tweens::ShakePosition(t, kShakeSeconds, engine::Vector3(0.0f, kShakeStrengthY, 0.0f),
                                           kShakeVibrato, kShakeRandomness, false, true)
        .SetLink(gameObject());
    co_await engine::WaitForSeconds(kMissPauseSeconds);
    engine::tweens::LocalMoveX(t, kSlideEndX, kThrowOffSeconds).SetEase(engine::Ease::Linear).SetLink(gameObject());
    co_await engine::WaitForSeconds(kThrowOffWaitSeconds);
    // A miss holds the input for about 0.7 s: 0.2 of shake, 0.2 of pause and 0.3 for the
    // throw-off.
    GameBase::isInputDisabled = false;
    // Back to the start of the slide; the old paused slide goes rather than lingering.
    moveTween.Rewind();
    StartSlide();
}

}  // namespace Velmora::Trickset::ArrangingFace
