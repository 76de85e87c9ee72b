/*
 * Finds where a piece can be grabbed and drags it from there. PickablePoint accepts a screen point
 * only when the player's view and the physics query agree on the object; FindPickPoint tries it on
 * candidates in turn, and both carry functions start their drag at its result.
 */
#include "tools/harness/PickPoint.h"

#include <limits>

#include <glm/geometric.hpp>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/Camera.h"
#include "engine/core/Log.h"
#include "tools/harness/Harness.h"
#include "tools/harness/PlayerView.h"
#include "tools/harness/SeenCamera.h"

namespace harness {

namespace {
constexpr int kSamples = 9;           // per side of the collider's bounds
constexpr float kPointerDepth = 10.0f;  // world units in front of the camera
}  // namespace

std::optional<engine::Vector2> PickablePoint(const engine::GameObject& object, int layerMask) {
    engine::Camera* camera = SeenCamera();
    const auto* collider = object.GetComponent<engine::Collider2D>();
    if (!camera || !collider || !collider->enabled()) return std::nullopt;
    // The view gathers the draw order once and each test below uses it, so the result holds for
    // the scene as it stands during this call.
    const PlayerView view(*camera);
    // Writes `world` before the physics test, so its value counts only when this returns true.
    const auto works = [&](engine::Vector2 screen, engine::Vector2& world) {
        if (!view.Shows(object, screen)) return false;
        world = engine::Vector2(camera->ScreenToWorldPoint(engine::Vector3(screen, kPointerDepth)));
        // A zero direction makes the ray a point query. The collider hit has to sit on the object
        // itself, although the view test above also accepts its children.
        const engine::RaycastHit2D hit =
            engine::Physics2D::Raycast(world, engine::Vector2(0.0f), engine::Physics2D::kInfinity, layerMask);
        return hit.collider && hit.collider->gameObject() == &object;
    };
    engine::Vector2 world;
    if (const Aim aim = view.AimAt(object); aim.screen && works(*aim.screen, world)) return world;
    const engine::Bounds b = collider->bounds();
    const engine::Vector2 centre(object.transform()->position());
    std::optional<engine::Vector2> best;
    float bestDistance = std::numeric_limits<float>::max();
    for (int y = 0; y < kSamples; ++y)
        for (int x = 0; x < kSamples; ++x) {
            // Samples are cell centres, which keeps them off the edges: bounds from 0 to 9 give
            // 0.5, 1.5 and so on up to 8.5.
            const engine::Vector3 p(b.min().x + (x + 0.5f) * b.size().x / kSamples,
                                    b.min().y + (y + 0.5f) * b.size().y / kSamples, 0.0f);
            const engine::Vector2 screen = view.ToScreen(p);
            if (!works(screen, world)) continue;
            // The strict comparison keeps the earlier sample on a tie, that is the one in the
            // lower row, then the one further left.
            if (const float d = glm::distance(world, centre); d < bestDistance) bestDistance = d, best = world;
        }
    return best;
}

std::optional<PickPoint> FindPickPoint(const std::vector<engine::Component*>& candidates, int layerMask) {
    for (engine::Component* c : candidates)
        if (c)
            if (const auto point = PickablePoint(*c->gameObject(), layerMask)) return PickPoint{c, *point};
    return std::nullopt;
}

bool CarryTo(Harness& h, engine::GameObject& object, engine::Vector3 point, int layerMask, float seconds) {
    const std::optional<engine::Vector2> at = PickablePoint(object, layerMask);
    if (!at) {
        engine::LogError("carry: '{}' is nowhere seen on top and taken by the pick ray", object.name);
        return false;
    }
    const engine::Vector3 p = object.transform()->position();
    // Moves the target by the grab offset. An object at (2, 3) grabbed at (2.5, 3.25) and meant
    // for (10, 5) needs the finger to end at (10.5, 5.25).
    const engine::Vector3 to(point.x - (p.x - at->x), point.y - (p.y - at->y), 0.0f);
    return h.drag(engine::Vector3(*at, 0.0f), to, seconds);
}

// Unlike CarryTo, this aims the finger and not the object's position, so a piece that keeps its
// grab offset ends beside the finger by that offset.
bool CarryOnto(Harness& h, engine::GameObject& object, engine::GameObject& place, int layerMask, float seconds) {
    const std::optional<engine::Vector2> at = PickablePoint(object, layerMask);
    if (!at) {
        engine::LogError("carry: '{}' is nowhere seen on top and taken by the pick ray", object.name);
        return false;
    }
    // The finger takes the piece where it shows (its position when that is pickable), so it lands
    // about where the finger lets it go; the place is seen through it there.
    return h.drag(Target::On(&object, engine::Vector3(*at, 0.0f)), &place, seconds);
}

}  // namespace harness
