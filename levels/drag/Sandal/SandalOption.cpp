/*
 * Remembers one sandal's home and carries out the motions the controller asks for. Initialize
 * records position and scale, and the return and drag scales are worked out from that record;
 * EnsureInitialized takes it on first use if the controller has not done so yet. After a right
 * drop SnapToFootTarget comes first and PlayCorrectBounce second.
 */
#include "levels/drag/Sandal/SandalOption.h"

#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "levels/drag/templates/controller/ControllerPiece.h"

namespace Velmora::Trickset::Sandal {

namespace {
constexpr Controller::FlashRow kFlash{.peak = 0.7f, .inSeconds = 0.1f, .outSeconds = 0.2f};
}

// Each call takes the current pose as the new home, so a call in mid-drag would move it;
// EnsureInitialized prevents that through the flag.
void SandalOption::Initialize() {
    startPosition = transform()->position();
    startScale = transform()->localScale();
    isInitialized = true;
    SetAlpha(wrongFlashOverlay.get(), 0.0f);
}

void SandalOption::ReturnToStart(float duration) {
    EnsureInitialized();
    Controller::KillMotion(transform());
    Controller::MoveTo(transform(), startPosition, duration);
    Controller::Motion(engine::tweens::Scale(transform(), startScale, duration));
}

void SandalOption::FlashWrong() { Controller::Flash(wrongFlashOverlay.get(), kFlash); }

void SandalOption::SnapToFootTarget(engine::Transform* footTarget, engine::SpriteRenderer* footRenderer) {
    engine::Transform* t = transform();
    t->SetParent(footTarget, false);
    // Written after the parent changes, because these values are relative to the foot.
    t->SetLocalPosition(engine::Vector3(0.0f));
    t->SetLocalRotation(engine::Quaternion(1.0f, 0.0f, 0.0f, 0.0f));
    t->SetLocalScale(engine::Vector3(1.0f));
    // Without a foot picture the sandal is still attached, but keeps its own layer and order.
    if (!footRenderer) return;
    for (engine::SpriteRenderer* r : gameObject()->GetComponentsInChildren<engine::SpriteRenderer>(true)) {
        r->sortingLayerName = footRenderer->sortingLayerName;
        // With the foot at order 5, each sprite found on the sandal goes to 4.
        r->sortingOrder = footRenderer->sortingOrder - 1;
    }
}

void SandalOption::PlayCorrectBounce() {
    // The controller has already set this at the drop; a direct call gets the same result.
    IsConsumed = true;
    for (const auto& o : objectsToTurnOffOnApply)
        if (o) o->SetActive(false);
    Controller::KillMotion(transform());
    Controller::PlaceBounce(transform());
}

void SandalOption::SetAlpha(engine::SpriteRenderer* renderer, float alpha) { Controller::SetAlpha(renderer, alpha); }

void SandalOption::Describe(engine::Schema<SandalOption>& s) {
    s.Base<engine::Behaviour>();
    s.Field("leftSide", &SandalOption::leftSide);
    s.Field("IsCorrect", &SandalOption::IsCorrect);
    s.Field("wrongFlashOverlay", &SandalOption::wrongFlashOverlay);
    s.Field("objectsToTurnOffOnApply", &SandalOption::objectsToTurnOffOnApply);
    s.Field("IsConsumed", &SandalOption::IsConsumed);
    s.Field("startPosition", &SandalOption::startPosition);
    s.Field("startScale", &SandalOption::startScale);
    s.Field("isInitialized", &SandalOption::isInitialized);
}

}  // namespace Velmora::Trickset::Sandal
