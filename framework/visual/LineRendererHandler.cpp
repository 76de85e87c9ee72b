/*
 * Copies transform positions into a line renderer each frame, so the line follows objects that
 * move. Without a line renderer the update does nothing.
 */
#include "framework/visual/LineRendererHandler.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/data/Schema.h"

namespace Velmora::Core {

void LineRendererHandler::Update() {
    engine::LineRenderer* line = lineRenderer.get();
    if (!line) return;
    const int listed = static_cast<int>(linePoints.size());
    // The smaller count keeps both index ranges valid: four line positions and six transforms set
    // four.
    const int count = std::min(listed, line->positionCount());
    // The flag is never cleared, so a later, different mismatch is not logged either.
    if (line->positionCount() != listed && !mismatchLogged_) {
        mismatchLogged_ = true;
        engine::LogError("LineRendererHandler on '{}': the line has {} points but {} transforms are listed",
                         name(), line->positionCount(), listed);
    }
    // An empty entry leaves its line position at the value it had, rather than shifting the later
    // ones.
    for (int i = 0; i < count; ++i)
        if (engine::Transform* t = linePoints[static_cast<size_t>(i)].get()) line->SetPosition(i, t->position());
}

void LineRendererHandler::Describe(engine::Schema<LineRendererHandler>& s) {
    s.Base<engine::Behaviour>();
    s.Field("lineRenderer", &LineRendererHandler::lineRenderer);
    s.Field("linePoints", &LineRendererHandler::linePoints);
}

}  // namespace Velmora::Core
