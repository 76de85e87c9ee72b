#pragma once
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/data/Schema.h"
#include "engine/render/SpriteRenderer.h"

namespace Velmora::Trickset::ShrimpsIDCard {

/// One shrimp: its card, and the point in its hand where the card goes (the hand's parent is the
/// arm that is shown and waved).
struct ShrimpEntry {
    /// The shrimp (not read by the code).
    engine::Ref<engine::Transform> shrimpTransform;
    engine::Ref<engine::Transform> idCard;
    engine::Ref<engine::Transform> handTransform;
    /// Set when the card is let go within reach of this hand (it cannot be picked again).
    bool isHandedOver = false;
    /// The card's renderer, looked up from idCard on first use.
    engine::Ref<engine::SpriteRenderer> cardRenderer;
    int originalSortingOrder = 0;
    /// The card's world rotation at start.
    engine::Quaternion originalCardRotation{1.0f, 0.0f, 0.0f, 0.0f};

    engine::Quaternion OriginalCardRotation() const { return originalCardRotation; }
    void CacheStartingCardRotation() {
        if (idCard) originalCardRotation = idCard->rotation();
    }
    /// Shows or hides the arm (the hand's parent), when both exist.
    void SetArmVisible(bool visible) {
        if (handTransform && handTransform->parent()) handTransform->parent()->gameObject()->SetActive(visible);
    }
    void CacheCardRenderer() {
        if (!cardRenderer && idCard) cardRenderer = idCard->gameObject()->GetComponent<engine::SpriteRenderer>();
    }
    /// Whether the card's picture covers `point`; without a picture, whether it lies within
    /// 0.55 units of the card's position.
    bool ContainsCard(engine::Vector3 point);
    /// Stores the card's sorting order and draws it at 200.
    void SetCardSortingTop();
    void RestoreCardSorting();
    /// Swings the arm by `angle` degrees (local z, relative) and back, four swings of `duration`.
    void WaveArm(float angle, float duration);

    static void Describe(engine::Schema<ShrimpEntry>& s) {
        s.Field("shrimpTransform", &ShrimpEntry::shrimpTransform);
        s.Field("idCard", &ShrimpEntry::idCard);
        s.Field("handTransform", &ShrimpEntry::handTransform);
        s.Field("isHandedOver", &ShrimpEntry::isHandedOver);
        s.Field("cardRenderer", &ShrimpEntry::cardRenderer);
        s.Field("originalSortingOrder", &ShrimpEntry::originalSortingOrder);
        s.Field("originalCardRotation", &ShrimpEntry::originalCardRotation);
    }
};

}  // namespace Velmora::Trickset::ShrimpsIDCard
