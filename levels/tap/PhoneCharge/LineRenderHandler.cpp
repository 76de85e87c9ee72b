/*
 * Draws a line through a list of anchors by copying their world positions into the line renderer
 * on each update. Start sizes the line to the list once, and Update then writes within that size,
 * so the line follows whatever moves the anchors.
 */
#include "levels/tap/PhoneCharge/LineRenderHandler.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/data/Schema.h"
#include "engine/render/fx/LineRenderer.h"

namespace Velmora::Trickset::PhoneCharge {

void LineRenderHandler::Describe(engine::Schema<LineRenderHandler>& s) {
    s.Base<engine::Behaviour>();
    s.Field("lineRenderer", &LineRenderHandler::lineRenderer);
    s.Field("linePoints", &LineRenderHandler::linePoints);
}

void LineRenderHandler::Start() {
    for (size_t i = 0; i < linePoints.size(); ++i)
        if (!linePoints[i])
            engine::LogError("LineRenderHandler on '{}': linePoints[{}] is missing; the cable keeps that point where it was",
                             gameObject()->name, i);
    // Counts missing anchors too, so list and line indices stay equal. With five anchors and the
    // third missing, the fifth still drives the line's last point.
    if (engine::LineRenderer* line = lineRenderer.get()) line->SetPositionCount(static_cast<int>(linePoints.size()));
}

void LineRenderHandler::Update() {
    engine::LineRenderer* line = lineRenderer.get();
    if (!line) return;
    // A point added after start is drawn only once the count includes it.
    const size_t drawn = static_cast<size_t>(line->positionCount());
    for (size_t i = 0; i < linePoints.size() && i < drawn; ++i)
        if (const engine::Transform* point = linePoints[i].get()) line->SetPosition(static_cast<int>(i), point->position());
}

}  // namespace Velmora::Trickset::PhoneCharge
