#pragma once
// The steps an item of the interface-canvas drag template (`CanvasDragItem`) shares: on the press
// it is drawn on top, turns upright and keeps its grip; dragged it follows the pointer in its
// canvas; missed, it slides home. A level's item component calls them from its own handlers.
#include "engine/core/Math.h"

namespace engine {
class Canvas;
class RectTransform;
struct PointerEventData;
}  // namespace engine

namespace Velmora::Trickset::CanvasDrag {

/// The press: the item becomes its parent's last child, turns to upright over 0.25 s, and
/// `offset` becomes its anchored position minus the pointer's point in `canvas` (canvas units).
void PressItem(engine::RectTransform& item, const engine::Canvas* canvas, const engine::PointerEventData& eventData,
               engine::Vector2& offset);
/// The drag: the item's anchored position is the pointer's point in `canvas` plus `offset`.
void FollowPointer(engine::RectTransform& item, const engine::Canvas* canvas, const engine::PointerEventData& eventData,
                   engine::Vector2 offset);
/// The miss: its anchored position back to (x, y) of `home` over 0.25 s, the default ease.
void SlideHome(engine::RectTransform& item, engine::Vector3 home);

}  // namespace Velmora::Trickset::CanvasDrag
