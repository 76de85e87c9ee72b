/*
 * Keeps a wire's drawn points on a list of transforms. Start finds the line renderer, Update
 * copies positions without changing the point count, and SetLinePoints fits the count to the list.
 */
#include "levels/drag/BulbSort/LineRendererHandler.h"

#include <algorithm>

namespace Velmora::Trickset::BulbSort {

void LineRendererHandler::Start() { lineRenderer = engine::Ref<engine::LineRenderer>(GetComponent<engine::LineRenderer>()); }

void LineRendererHandler::Update() {
    engine::LineRenderer* line = lineRenderer.get();
    if (!line) return;
    // Only the points the line has: a longer list is not drawn past its end.
    const size_t count = std::min(linePoints.size(), static_cast<size_t>(line->positionCount()));
    // An empty entry is skipped without shifting the rest, so its point keeps its last position.
    for (size_t i = 0; i < count; ++i)
        if (linePoints[i]) line->SetPosition(static_cast<int>(i), linePoints[i]->position());
}

void LineRendererHandler::SetLinePoints() {
    engine::LineRenderer* line = lineRenderer.get();
    if (!line) return;
    // Set before the points are written: with five transforms on a three-point line, indices 3 and
    // 4 exist only afterwards.
    line->SetPositionCount(static_cast<int>(linePoints.size()));
    for (size_t i = 0; i < linePoints.size(); ++i)
        if (linePoints[i]) line->SetPosition(static_cast<int>(i), linePoints[i]->position());
}

void LineRendererHandler::Describe(engine::Schema<LineRendererHandler>& s) {
    s.Base<engine::Behaviour>();
    s.Field("lineRenderer", &LineRendererHandler::lineRenderer);
    s.Field("linePoints", &LineRendererHandler::linePoints);
    s.Method("SetLinePoints", &LineRendererHandler::SetLinePoints);
}

}  // namespace Velmora::Trickset::BulbSort
