/*
 * Keeps a time-ordered queue: new points go on the back, so expiry pops the front until it meets a
 * live one.
 */
#include "engine/render/fx/TrailHistory.h"

namespace engine {

void TrailHistory::Update(double now, Vector3 position, bool emitting, float lifetime, float minDistance) {
    while (!points_.empty() && now - points_.front().time >= static_cast<double>(lifetime)) points_.pop_front();
    if (!emitting) return;
    if (points_.empty() || glm::length(position - points_.back().position) >= minDistance)
        points_.push_back({position, now});
}

}  // namespace engine
