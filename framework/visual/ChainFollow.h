#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"

namespace engine { template <typename T> class Schema; }

/// A cable of linked points trailing after two moving ends from a fixed middle link: the links
/// before the middle follow the charger, those after it the connector, each keeping about
/// offsetDistance behind its leader; the link nearest the connector sits on it. A middle link
/// missing from the list, or at one end of it, skips the side that has no links.
class ChainFollow : public engine::Behaviour {
public:
    /// The end that the links before the middle follow.
    engine::Ref<engine::Transform> charger;
    /// The connector end that the links after the middle follow.
    engine::Ref<engine::Transform> cTypePoint;
    /// The chain links in order.
    std::vector<engine::Ref<engine::Transform>> points;
    /// The middle link, one of `points`.
    engine::Ref<engine::Transform> blackDot;
    /// How fast a link closes in on its leader (fraction per second).
    float followSpeed = 5.0f;
    /// Distance below which a link stays put (world units).
    float offsetDistance = 0.5f;

    /// One frame of the chain: both sides from the middle out, then StickToCType().
    void MoveChain();
    /// Moves `point` part of the way to `target` when it is farther than offsetDistance.
    void FollowTargetWithOffset(engine::Transform* point, engine::Transform* target);
    /// Puts the link nearest the connector (the earlier one on a tie) exactly on it.
    void StickToCType();

    static void Describe(engine::Schema<ChainFollow>& s);

protected:
    void Update() override;

private:
    engine::Transform* Link(int index) const;
};
