#pragma once
#include <array>
#include <cstdint>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"

class b2Contact;

namespace engine {

class Behaviour;
class Collider2D;
class Physics2DSystem;
class Rigidbody2D;

/// Which pairs of colliders touch, step after step, and the callbacks that follow from it.
///
/// Triggers: every pair with at least one trigger that the layer matrix allows (and that is not
/// on the same body or object) is tested by our own overlap pass, whatever the body types.
/// Collisions: solid pairs come from Box2D's contacts when one body is dynamic, and from the same
/// overlap pass (with a Box2D manifold for the normal and points) when neither is dynamic and at
/// least one is a kinematic rigid body (two static colliders never collide).
/// Each step the new sets are compared with the last ones; enter, stay and exit are queued and
/// then dispatched, collisions first, each kind in pair order.
class ContactTracker {
public:
    /// Box2D began a solid contact (called inside the step: it only records velocities).
    void OnBeginContact(b2Contact& contact);
    /// After the step: works out this step's pairs and queues the callbacks.
    void Update(Physics2DSystem& system);
    /// Delivers queued callbacks (also those queued while delivering).
    void Dispatch();
    /// A collider leaves the simulation: its pairs end now. With `notify`, exit callbacks are
    /// sent (at once, or after the callback being delivered when called from one).
    void OnColliderRemoved(Collider2D& collider, bool notify);
    /// Pairs currently touching (for tests and tools).
    int triggerPairCount() const { return triggerCount_; }
    int collisionPairCount() const { return collisionCount_; }

    /// Contact data of a solid pair, a -> b.
    struct Contact {
        Vector2 normal{0, 0};  // unit, from a towards b
        Vector2 points[4];
        float separations[4] = {};
        int count = 0;
        Vector2 velocityA{0, 0};
        Vector2 velocityB{0, 0};
    };

private:
    struct Pair {
        std::uint64_t key;  // (serial of a) << 32 | serial of b, a older than b
        Collider2D* a;
        Collider2D* b;
        Contact contact;
        bool ended = false;  // one of them left since the last pass; dropped at the next
    };
    enum class Phase { Enter, Stay, Exit };
    struct Event {
        Phase phase;
        bool collision;
        std::uint64_t key;
        Ref<Collider2D> a, b;
        Ref<Rigidbody2D> bodyA, bodyB;
        Contact contact;
        bool cancelled = false;
    };

    void Compare(std::vector<Pair>& now, std::vector<Pair>& before, bool collision);
    void Queue(Phase phase, bool collision, const Pair& pair);
    void Deliver(const Event& e);
    /// Ends the pairs of a leaving collider in one list, in key order.
    void EndPairs(Collider2D& collider, bool collision, bool notify);
    /// The keys of a collider's pairs of one kind.
    static std::vector<std::uint64_t>& KeysOf(Collider2D& c, bool collision);

    std::vector<Pair> triggers_;    // sorted by key
    std::vector<Pair> collisions_;  // sorted by key
    std::vector<Pair> nextStanding_, nextTriggers_, nextSolids_, nextCollisions_;  // scratch of one pass
    int triggerCount_ = 0;          // pairs in them not ended
    int collisionCount_ = 0;
    struct Begun {
        std::uint64_t key;
        Vector2 velocityA, velocityB;
    };
    std::vector<Begun> begun_;
    unsigned pass_ = 0;                 // overlap passes run
    std::array<int, 32> passMasks_{};   // the layer matrix at the last pass
    std::vector<Event> queue_;
    size_t next_ = 0;
    bool dispatching_ = false;
    std::vector<Behaviour*> receivers_;  // scratch of one delivery
};

}  // namespace engine
