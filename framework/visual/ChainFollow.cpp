/*
 * Moves a chain of links each frame in two passes that start beside the middle link and run
 * outward, then snaps one link onto the connector. In each pass the first link follows a moving
 * end and every later one follows the neighbour just handled, so movement spreads along the chain
 * within a single frame. The positions live in the transforms themselves; nothing is stored
 * between frames.
 */
#include "framework/visual/ChainFollow.h"

#include "engine/core/Math.h"
#include "engine/core/Time.h"
#include "engine/data/Schema.h"

engine::Transform* ChainFollow::Link(int index) const {
    if (index < 0 || index >= static_cast<int>(points.size())) return nullptr;
    return points[static_cast<size_t>(index)].get();
}

void ChainFollow::Update() { MoveChain(); }

void ChainFollow::MoveChain() {
    const int count = static_cast<int>(points.size());
    int middle = -1;  // a middle link outside the list leaves every link on the connector's side
    if (engine::Transform* dot = blackDot.get())
        for (int i = 0; i < count; ++i)
            if (points[static_cast<size_t>(i)].get() == dot) {
                middle = i;
                break;
            }
    if (middle - 1 >= 0) {
        // With five links and the middle at 2, link 1 follows the charger and link 0 follows link
        // 1. The order matters, as link 0 must see the position link 1 has just taken.
        FollowTargetWithOffset(Link(middle - 1), charger.get());
        for (int k = middle - 2; k >= 0; --k) FollowTargetWithOffset(Link(k), Link(k + 1));
    }
    // Without a middle link, middle is -1, so this side starts at link 0 and takes in the whole
    // list.
    if (middle + 1 < count) {
        FollowTargetWithOffset(Link(middle + 1), cTypePoint.get());
        for (int k = middle + 2; k < count; ++k) FollowTargetWithOffset(Link(k), Link(k - 1));
    }
    StickToCType();
}

void ChainFollow::FollowTargetWithOffset(engine::Transform* point, engine::Transform* target) {
    // An empty entry in the list is skipped, and the link that would follow it stays where it is.
    if (!point || !target) return;
    const engine::Vector3 p = point->position();
    const engine::Vector3 to = target->position();
    if (glm::distance(p, to) <= offsetDistance) return;
    // At followSpeed 5 and a frame of 0.02 s, t is 0.1, so the link covers a tenth of the gap. The
    // clamp stops a long frame, here above 0.2 s, from carrying it past its target.
    const float t = engine::math::Clamp(engine::Time::deltaTime() * followSpeed, 0.0f, 1.0f);
    point->SetPosition(p + (to - p) * t);
}

void ChainFollow::StickToCType() {
    engine::Transform* end = cTypePoint.get();
    if (!end) return;
    const engine::Vector3 at = end->position();
    engine::Transform* nearest = nullptr;
    float best = 0.0f;
    for (const auto& ref : points) {
        engine::Transform* link = ref.get();
        if (!link) continue;
        const float d = glm::distance(link->position(), at);
        if (!nearest || d < best) {
            nearest = link;
            best = d;
        }
    }
    // This comes last because the follow steps stop moving a link once it is within
    // offsetDistance, which would leave a visible gap at the connector. The search covers the
    // whole list, so the middle link or one on the charger's side can be the one moved.
    if (nearest) nearest->SetPosition(at);
}

void ChainFollow::Describe(engine::Schema<ChainFollow>& s) {
    s.Base<engine::Behaviour>();
    s.Field("charger", &ChainFollow::charger);
    s.Field("cTypePoint", &ChainFollow::cTypePoint);
    s.Field("points", &ChainFollow::points);
    s.Field("blackDot", &ChainFollow::blackDot);
    s.Field("followSpeed", &ChainFollow::followSpeed);
    s.Field("offsetDistance", &ChainFollow::offsetDistance);
    s.Method("MoveChain", &ChainFollow::MoveChain);
    s.Method("StickToCType", &ChainFollow::StickToCType);
}
