#include "levels/drag/templates/canvasdrag/CanvasDragLevel.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"

namespace Velmora::Trickset::CanvasDrag {

bool PointInCanvas(const engine::Canvas* canvas, const engine::PointerEventData& eventData, engine::Vector2& point) {
    const engine::RectTransform* rect = canvas ? canvas->rectTransform() : nullptr;
    if (!rect) return false;
    engine::Vector2 local;
    if (!engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(*rect, eventData.position,
                                                                    eventData.pressEventCamera(), local))
        return false;
    // Copied out only after the conversion succeeds, so the caller's point is untouched on either
    // false return.
    point = local;
    return true;
}

}  // namespace Velmora::Trickset::CanvasDrag
