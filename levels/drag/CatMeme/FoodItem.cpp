/*
 * Runs the tweens of one loose food: the lift, the way home, the wrong flash and the bounce on its
 * place. The scale and move methods first kill whatever runs on the transform, so the latest call
 * wins, and they aim at startScale and startPosition, not the current pose, so repeated calls do
 * not drift.
 */
#include "levels/drag/CatMeme/FoodItem.h"

#include "engine/tween/Tweens.h"

namespace Velmora::Trickset::CatMeme {

namespace {
constexpr Controller::FlashRow kFlash{};
constexpr float kBounceSeconds = 0.35f;
}  // namespace

void FoodItem::SetPickedScale(float multiplier, float duration) {
    engine::tweens::Kill(transform());
    engine::tweens::Scale(transform(), startScale * multiplier, duration).SetEase(engine::Ease::OutSine);
}

void FoodItem::ResetScale(float duration) {
    engine::tweens::Kill(transform());
    engine::tweens::Scale(transform(), startScale, duration).SetEase(engine::Ease::OutSine);
}

void FoodItem::ReturnToStart(float duration) {
    engine::tweens::Kill(transform());
    engine::tweens::Move(transform(), startPosition, duration).SetEase(engine::Ease::OutBack);
    // Runs alongside the move: with a duration of 0.4 s the size is back at 0.2 s.
    engine::tweens::Scale(transform(), startScale, duration * 0.5f).SetEase(engine::Ease::OutSine);
}

void FoodItem::FlashWrong() { Controller::Flash(wrongFlashOverlay.get(), kFlash); }

void FoodItem::PlayPlaceBounce() {
    placed = true;
    engine::tweens::Kill(transform());
    engine::tweens::PunchScale(transform(), engine::Vector3(0.15f, 0.15f, 0.0f), kBounceSeconds, 8, 0.5f);
}

}  // namespace Velmora::Trickset::CatMeme
