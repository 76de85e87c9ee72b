/*
 * Carries one drag by way of an offset the caller keeps between events: the press measures it and
 * each drag step adds it back, so the item does not jump to centre itself under the pointer.
 */
#include "levels/drag/templates/canvasdrag/CanvasDragItem.h"

#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTweens.h"
#include "levels/drag/templates/canvasdrag/CanvasDragLevel.h"

namespace Velmora::Trickset::CanvasDrag {

namespace {
constexpr float kTurnSeconds = 0.25f;
constexpr float kHomeSeconds = 0.25f;
}  // namespace

void PressItem(engine::RectTransform& item, const engine::Canvas* canvas, const engine::PointerEventData& eventData,
               engine::Vector2& offset) {
    engine::Transform* t = item.transform();
    t->SetAsLastSibling();
    engine::tweens::LocalRotate(t, engine::Vector3(0.0f), kTurnSeconds);
    engine::Vector2 point;
    // With the item at (100, 50) and the pointer at (90, 45) the offset is (10, 5), so a drag to
    // (200, 80) puts the item at (210, 85). A failed conversion leaves the earlier offset.
    if (PointInCanvas(canvas, eventData, point)) offset = item.anchoredPosition() - point;
}

void FollowPointer(engine::RectTransform& item, const engine::Canvas* canvas, const engine::PointerEventData& eventData,
                   engine::Vector2 offset) {
    engine::Vector2 point;
    if (PointInCanvas(canvas, eventData, point)) item.SetAnchoredPosition(point + offset);
}

void SlideHome(engine::RectTransform& item, engine::Vector3 home) {
    engine::tweens::AnchorPos(&item, engine::Vector2(home.x, home.y), kHomeSeconds);
}

}  // namespace Velmora::Trickset::CanvasDrag
