/*
 * Steps the harness one frame at a time, predicts from the object's last two positions where it
 * will be when the press is read, and taps when that landing point is in the region and about to
 * get no nearer the middle. The position comes from a callback, which PositionOf can build for a
 * game object. A clipping test catches an object too fast to be seen inside.
 */
#include "tools/harness/TapInRegion.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "tools/harness/Harness.h"

namespace harness {

namespace {

using engine::Vector2;

Vector2 Middle(const engine::Rect& r) { return {r.x + 0.5f * r.width, r.y + 0.5f * r.height}; }

/// True when the segment a→b passes through the rectangle (clipped against its four sides).
bool Crosses(Vector2 a, Vector2 b, const engine::Rect& r) {
    // t0 and t1 bound the part of the segment still inside the sides tested so far. For a 10 x 10
    // box at the origin, (-2, 5) to (12, 5) enters at 2/14 and leaves at 12/14, so it crosses.
    float t0 = 0.0f;
    float t1 = 1.0f;
    const Vector2 d = b - a;
    const float p[4] = {-d.x, d.x, -d.y, d.y};
    const float q[4] = {a.x - r.x, r.x + r.width - a.x, a.y - r.y, r.y + r.height - a.y};
    for (int i = 0; i < 4; ++i) {
        // A segment parallel to this side can't be divided by; it is either outside the side for
        // its whole length or not limited by it.
        if (p[i] == 0.0f) {
            if (q[i] < 0.0f) return false;
            continue;
        }
        const float t = q[i] / p[i];
        if (p[i] < 0.0f) t0 = std::max(t0, t);
        else t1 = std::min(t1, t);
        if (t0 > t1) return false;
    }
    return true;
}

}  // namespace

bool TapInRegion(Harness& h, const Target& target, const TapRegion& region, float timeout) {
    if (!region.position || region.region.width <= 0.0f || region.region.height <= 0.0f || region.lag < 0) {
        engine::LogError("Harness: TapInRegion: needs a position, a region of some size and a lag of 0 or more "
                         "(got {} x {}, {})",
                         region.region.width, region.region.height, region.lag);
        return false;
    }
    const Vector2 middle = Middle(region.region);
    // Rounded up, and at least one frame: 0.05 s at 0.02 s a frame gives 3.
    const int frames = std::max(1, static_cast<int>(std::ceil(timeout / h.config().frameSeconds)));
    std::optional<Vector2> last;
    for (int i = 0; i < frames; ++i) {
        h.Step();
        const std::optional<Vector2> p = region.position();
        if (!p) {
            // Forgetting the last position keeps a jump across the gap from being taken for speed.
            last.reset();
            continue;
        }
        // The first sighting has no change to go by, so the object is treated as standing still.
        const Vector2 change = last ? *p - *last : Vector2(0.0f);
        const Vector2 landing = *p + change * static_cast<float>(region.lag);
        if (region.region.Contains(landing)) {
            const Vector2 next = landing + change;
            const bool stays = region.region.Contains(next);
            // Take a region middle at x = 5 and a change of 3 a frame: landing at 1 waits, since 4
            // is nearer, and landing at 4 taps, since 7 is farther. An object at rest ties and is
            // tapped at once.
            if (!stays || glm::length(next - middle) >= glm::length(landing - middle)) return h.tap(target);
        } else if (last) {
            const Vector2 before = *last + change * static_cast<float>(region.lag);
            if (!region.region.Contains(before) && Crosses(before, landing, region.region)) {
                engine::LogError("Harness: TapInRegion: {} stepped over its region in one frame ({}, {} to {}, {})",
                                 target.Describe(), before.x, before.y, landing.x, landing.y);
                return false;
            }
        }
        last = p;
    }
    engine::LogError("Harness: TapInRegion: {} did not come into its region ({}, {}, {} x {}) within {} s",
                     target.Describe(), region.region.x, region.region.y, region.region.width,
                     region.region.height, timeout);
    return false;
}

std::function<std::optional<engine::Vector2>()> PositionOf(engine::GameObject* object) {
    // The lambda keeps an engine reference rather than the raw pointer, so it can tell when the
    // object is gone.
    return [ref = engine::Ref<engine::GameObject>(object)]() -> std::optional<engine::Vector2> {
        if (!ref) return std::nullopt;
        const engine::Vector3 p = ref->transform()->position();
        return engine::Vector2(p.x, p.y);
    };
}

}  // namespace harness
