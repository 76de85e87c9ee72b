#pragma once
#include "engine/data/Schema.h"
#include "levels/drag/templates/controller/SortController.h"

namespace Velmora::Trickset::CatMeme {

/// A loose food; it settles on a free place of a plate that takes it.
class FoodItem : public SortItem {
public:
    /// Kills its tweens and grows to StartScale x multiplier in `duration` (OutSine).
    void SetPickedScale(float multiplier, float duration);
    /// Kills its tweens and shrinks to StartScale in `duration` (OutSine).
    void ResetScale(float duration);
    /// Kills its tweens; home in `duration` (OutBack) while it scales back in half of it (OutSine).
    void ReturnToStart(float duration);
    void FlashWrong();
    void SetPlaced() { placed = true; }
    /// Placed, tweens killed, and a punch of its scale by (0.15, 0.15, 0) for 0.35 s.
    void PlayPlaceBounce();
    static void SetAlpha(engine::SpriteRenderer* renderer, float alpha) { Controller::SetAlpha(renderer, alpha); }

    static void Describe(engine::Schema<FoodItem>& s) {
        s.Base<engine::Behaviour>();
        s.Field("wrongFlashOverlay", &FoodItem::wrongFlashOverlay);
        s.Field("IsPlaced", &FoodItem::placed);
        s.Field("StartPosition", &FoodItem::startPosition);
        s.Field("StartScale", &FoodItem::startScale);
        s.Field("sr", &FoodItem::sr);
        s.Field("baseSortOrder", &FoodItem::baseSortOrder);
    }
};

}  // namespace Velmora::Trickset::CatMeme
