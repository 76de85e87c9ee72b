/*
 * Handles one card's hit test, draw order and arm wave. The renderer is looked up lazily, so each
 * method that needs it calls CacheCardRenderer first.
 */
#include "levels/drag/ShrimpsIDCard/ShrimpEntry.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"

namespace Velmora::Trickset::ShrimpsIDCard {

namespace {
constexpr float kBareRadiusSquared = 0.3025f;  // 0.55 units
constexpr int kTopOrder = 200;
constexpr int kWaveSwings = 4;
}  // namespace

bool ShrimpEntry::ContainsCard(engine::Vector3 point) {
    CacheCardRenderer();
    if (cardRenderer) {
        const engine::Bounds b = cardRenderer->bounds();
        // The point takes the bounds' own z, so only x and y decide.
        return b.Contains(engine::Vector3(point.x, point.y, b.center.z));
    }
    if (!idCard) return false;
    const engine::Vector2 d = engine::Vector2(idCard->position()) - engine::Vector2(point);
    // Compares squares to avoid a root: an offset of (0.4, 0.3) gives 0.25, which is inside.
    return d.x * d.x + d.y * d.y <= kBareRadiusSquared;
}

void ShrimpEntry::SetCardSortingTop() {
    CacheCardRenderer();
    if (!cardRenderer) return;
    // Call once per restore; a second call would store 200 as the original order.
    originalSortingOrder = cardRenderer->sortingOrder;
    cardRenderer->sortingOrder = kTopOrder;
}

void ShrimpEntry::RestoreCardSorting() {
    CacheCardRenderer();
    if (cardRenderer) cardRenderer->sortingOrder = originalSortingOrder;
}

void ShrimpEntry::WaveArm(float angle, float duration) {
    engine::Transform* arm = handTransform ? handTransform->parent() : nullptr;
    if (!arm) return;
    engine::tweens::Kill(arm);
    // Four yoyo loops go out, back, out, back, so an even count ends the arm where it began.
    engine::tweens::LocalRotate(arm, engine::Vector3(0.0f, 0.0f, angle), duration)
        .SetRelative()
        .SetEase(engine::Ease::InOutSine)
        .SetLoops(kWaveSwings, engine::LoopType::Yoyo);
}

}  // namespace Velmora::Trickset::ShrimpsIDCard
