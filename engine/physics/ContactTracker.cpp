#include "engine/physics/ContactTracker.h"

#include <algorithm>
#include <array>
#include <exception>
#include <iterator>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/data/ProjectSettings.h"
#include "engine/physics/Box2DShapes.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/Physics2DSystem.h"
#include "engine/physics/PhysicsCallbacks.h"
#include "engine/physics/Rigidbody2D.h"

namespace engine {

using b2util::ColliderOf;
using b2util::FromB2;

namespace {

std::uint64_t KeyOf(const Collider2D& a, const Collider2D& b) {
    const std::uint64_t sa = Physics2DSystem::Serial(a), sb = Physics2DSystem::Serial(b);
    return sa < sb ? (sa << 32 | sb) : (sb << 32 | sa);
}

RigidbodyType2D KindOf(const Collider2D& c) {
    Rigidbody2D* rb = c.attachedRigidbody();
    return rb ? rb->bodyType() : RigidbodyType2D::Static;
}

Vector2 VelocityOf(const Collider2D* c) {
    Rigidbody2D* rb = c ? c->attachedRigidbody() : nullptr;
    return rb ? rb->velocity() : Vector2(0, 0);
}

template <typename F>
void Guarded(const char* what, Behaviour* b, F&& f) {
    try {
        f();
    } catch (const std::exception& e) {
        LogError("Exception in {}.{} on '{}': {}", b->type().name, what, b->gameObject()->name, e.what());
    } catch (...) {
        LogError("Unknown exception in {}.{} on '{}'", b->type().name, what, b->gameObject()->name);
    }
}

// Enabled behaviours implementing the callbacks on the collider's object and, when it differs,
// on its rigid body's object.
void Receivers(const Collider2D& self, Rigidbody2D* body, std::vector<Behaviour*>& out) {
    out.clear();
    auto collect = [&](const GameObject* go) {
        for (const auto& c : go->componentList())
            if (c->Is<Behaviour>() && c->Is<IPhysicsCallbacks>()) out.push_back(static_cast<Behaviour*>(c.get()));
    };
    collect(self.gameObject());
    if (body && body->gameObject() != self.gameObject()) collect(body->gameObject());
}

}  // namespace

void ContactTracker::OnBeginContact(b2Contact& contact) {
    const Collider2D* a = ColliderOf(contact.GetFixtureA());
    const Collider2D* b = ColliderOf(contact.GetFixtureB());
    if (!a || !b) return;
    Begun entry{KeyOf(*a, *b), FromB2(contact.GetFixtureA()->GetBody()->GetLinearVelocity()),
                FromB2(contact.GetFixtureB()->GetBody()->GetLinearVelocity())};
    if (Physics2DSystem::Serial(*a) > Physics2DSystem::Serial(*b)) std::swap(entry.velocityA, entry.velocityB);
    begun_.push_back(entry);
}

void ContactTracker::Update(Physics2DSystem& system) {
    for (auto* list : {&triggers_, &collisions_}) std::erase_if(*list, [](const Pair& p) { return p.ended; });
    // This step's pairs are built in vectors kept from step to step (the last step's lists, swapped
    // out by Compare), so no step allocates and faults in a fresh one.
    std::vector<Pair>& standing = nextStanding_;  // trigger pairs that stand, in key order
    std::vector<Pair>& triggers = nextTriggers_;
    std::vector<Pair>& solids = nextSolids_;
    std::vector<Pair>& merged = nextCollisions_;
    std::vector<Pair> found;  // new trigger pairs (few)
    for (auto* list : {&standing, &triggers, &solids, &merged}) list->clear();
    std::array<int, 32> masks;
    for (int l = 0; l < 32; ++l) masks[l] = ProjectSettings::GetLayerCollisionMask(l);
    auto allowed = [&](const Collider2D& a, const Collider2D& b) {
        return LayerMask(masks[a.gameObject()->layer()]).Contains(b.gameObject()->layer());
    };
    auto ordered = [](Collider2D* x, Collider2D* y) {
        return Physics2DSystem::Serial(*x) < Physics2DSystem::Serial(*y) ? std::pair{x, y} : std::pair{y, x};
    };

    // Solid pairs Box2D touches (one body is dynamic).
    for (b2Contact* c = system.world().GetContactList(); c; c = c->GetNext()) {
        if (!c->IsTouching() || !c->IsEnabled()) continue;
        Collider2D* fa = ColliderOf(c->GetFixtureA());
        Collider2D* fb = ColliderOf(c->GetFixtureB());
        if (!fa || !fb) continue;
        auto [a, b] = ordered(fa, fb);
        b2WorldManifold wm;
        c->GetWorldManifold(&wm);
        Pair p{KeyOf(*a, *b), a, b, {}};
        const bool flip = a != fa;
        p.contact.normal = flip ? -FromB2(wm.normal) : FromB2(wm.normal);
        const int n = std::min(c->GetManifold()->pointCount, 2);
        for (int i = 0; i < n; ++i) {
            p.contact.points[i] = FromB2(wm.points[i]);
            p.contact.separations[i] = wm.separations[i];
        }
        p.contact.count = n;
        solids.push_back(p);
    }

    // Our own pass. A pair's overlap depends only on its two colliders' poses and shapes, so the
    // pairs of colliders that did not change since the last pass stand as they were; each changed
    // collider asks the broad phase for its neighbours. A changed layer matrix redoes them all.
    // Only a collider on a rigid body, or one synced or relayered since, can have changed: the
    // others are not looked at.
    const unsigned pass = ++pass_;
    const bool full = pass == 1 || masks != passMasks_;
    passMasks_ = masks;
    const auto usable = [](const Collider2D& c) {
        return c.rt_.body && !c.rt_.fixtures.empty() && c.rt_.body->IsEnabled();
    };
    std::vector<Collider2D*> candidates;
    if (full) {
        candidates = system.colliders();
    } else {
        const unsigned mark = ++system.stamp_;
        auto take = [&](Collider2D* c) {
            if (c->rt_.queryStamp == mark) return;
            c->rt_.queryStamp = mark;
            candidates.push_back(c);
        };
        for (Collider2D* c : system.passColliders_) take(c);
        for (Rigidbody2D* rb : system.bodies_)
            for (Collider2D* c : rb->rt_.colliders) take(c);
        // In registration order, as a look at every collider would meet them.
        Physics2DSystem::InRegistrationOrder(candidates);
    }
    for (Collider2D* c : system.passColliders_) c->rt_.passSlot = -1;
    system.passColliders_.clear();
    std::vector<Collider2D*> changed;
    for (Collider2D* c : candidates) {
        auto& rt = c->rt_;
        const bool use = usable(*c);
        const Vector2 at = use ? FromB2(rt.body->GetPosition()) : Vector2(0, 0);
        const float angle = use ? rt.body->GetAngle() : 0.0f;
        const int layer = c->gameObject()->layer(), kind = static_cast<int>(KindOf(*c));
        const bool same = !full && rt.passNumber != 0 && rt.passBody == rt.body &&
                          rt.passGeneration == rt.fixtureGeneration && rt.passUsable == use && rt.passPosition == at &&
                          rt.passAngle == angle && rt.passLayer == layer && rt.passKind == kind &&
                          rt.passTrigger == c->isTrigger();
        rt.passNumber = pass;
        rt.passBody = rt.body;
        rt.passGeneration = rt.fixtureGeneration;
        rt.passUsable = use;
        rt.passPosition = at;
        rt.passAngle = angle;
        rt.passLayer = layer;
        rt.passKind = kind;
        rt.passTrigger = c->isTrigger();
        if (same) continue;
        rt.movedPass = pass;
        if (use) changed.push_back(c);
    }
    const auto moved = [&](const Collider2D* c) { return c->rt_.movedPass == pass; };
    for (const Pair& p : triggers_)
        if (!moved(p.a) && !moved(p.b)) standing.push_back(p);
    for (const Pair& p : collisions_)  // our own solid pairs: neither body dynamic
        if (KindOf(*p.a) != RigidbodyType2D::Dynamic && KindOf(*p.b) != RigidbodyType2D::Dynamic && !moved(p.a) &&
            !moved(p.b))
            solids.push_back(p);

    struct Query : b2QueryCallback {
        std::vector<Collider2D*> found;
        unsigned stamp;
        bool ReportFixture(b2Fixture* f) override {
            Collider2D* c = ColliderOf(f);
            if (c && c->rt_.queryStamp != stamp) {
                c->rt_.queryStamp = stamp;
                found.push_back(c);
            }
            return true;
        }
    } query;
    for (Collider2D* q : changed) {
        b2AABB box;
        if (!b2util::FixturesAABB(q->rt_.fixtures, box)) continue;
        query.found.clear();
        query.stamp = ++system.stamp_;
        q->rt_.queryStamp = query.stamp;  // never itself
        system.world().QueryAABB(&query, box);
        const unsigned qs = Physics2DSystem::Serial(*q);
        const RigidbodyType2D qKind = KindOf(*q);
        for (Collider2D* c : query.found) {
            if (c->rt_.body == q->rt_.body || c->gameObject() == q->gameObject()) continue;
            const unsigned cs = Physics2DSystem::Serial(*c);
            if (moved(c) && cs < qs) continue;  // changed too: its own query finds this pair
            const auto [a, b] = ordered(q, c);
            if (q->isTrigger() || c->isTrigger()) {
                // The layer matrix is read from the trigger's side (the older one's of two).
                Collider2D* asker = q->isTrigger() && c->isTrigger() ? a : (q->isTrigger() ? q : c);
                if (!allowed(*asker, asker == q ? *c : *q)) continue;
                if (b2util::FixturesOverlap(q->rt_.fixtures, c->rt_.fixtures)) found.push_back({KeyOf(*a, *b), a, b, {}});
                continue;
            }
            const RigidbodyType2D cKind = KindOf(*c);
            if (qKind == RigidbodyType2D::Dynamic || cKind == RigidbodyType2D::Dynamic) continue;  // Box2D reports it
            if (qKind != RigidbodyType2D::Kinematic && cKind != RigidbodyType2D::Kinematic) continue;  // two statics
            Collider2D* asker = qKind == RigidbodyType2D::Kinematic && cKind == RigidbodyType2D::Kinematic
                                    ? a
                                    : (qKind == RigidbodyType2D::Kinematic ? q : c);
            if (!allowed(*asker, asker == q ? *c : *q)) continue;
            Pair p{KeyOf(*a, *b), a, b, {}};
            for (b2Fixture* fa : a->rt_.fixtures) {
                for (b2Fixture* fb : b->rt_.fixtures) {
                    b2WorldManifold wm;
                    b2Manifold m;
                    const int n = b2util::Collide(*fa->GetShape(), fa->GetBody()->GetTransform(), *fb->GetShape(),
                                                  fb->GetBody()->GetTransform(), wm, m);
                    if (n == 0) continue;
                    if (p.contact.count == 0) p.contact.normal = FromB2(wm.normal);
                    for (int i = 0; i < n && p.contact.count < 4; ++i) {
                        p.contact.points[p.contact.count] = FromB2(wm.points[i]);
                        p.contact.separations[p.contact.count++] = wm.separations[i];
                    }
                }
            }
            if (p.contact.count > 0) solids.push_back(p);
        }
    }

    auto byKey = [](const Pair& x, const Pair& y) { return x.key < y.key; };
    // The standing trigger pairs are in key order already; one pair per key, so this is the full sort.
    std::sort(found.begin(), found.end(), byKey);
    std::merge(standing.begin(), standing.end(), found.begin(), found.end(), std::back_inserter(triggers), byKey);
    std::sort(solids.begin(), solids.end(), byKey);
    // One entry per collider pair: Box2D gives one contact per fixture pair.
    for (auto& p : solids) {
        if (!merged.empty() && merged.back().key == p.key) {
            Contact& into = merged.back().contact;
            for (int i = 0; i < p.contact.count && into.count < 4; ++i) {
                into.points[into.count] = p.contact.points[i];
                into.separations[into.count++] = p.contact.separations[i];
            }
            continue;
        }
        merged.push_back(p);
    }
    std::sort(begun_.begin(), begun_.end(), [](const Begun& x, const Begun& y) { return x.key < y.key; });
    for (auto& p : merged) {
        p.contact.velocityA = VelocityOf(p.a);
        p.contact.velocityB = VelocityOf(p.b);
    }
    Compare(merged, collisions_, true);
    Compare(triggers, triggers_, false);
    begun_.clear();
}

std::vector<std::uint64_t>& ContactTracker::KeysOf(Collider2D& c, bool collision) {
    return c.rt_.pairKeys[collision ? 0 : 1];
}

namespace {
void Forget(std::vector<std::uint64_t>& keys, std::uint64_t key) {
    auto it = std::find(keys.begin(), keys.end(), key);
    if (it == keys.end()) return;
    *it = keys.back();
    keys.pop_back();
}
}  // namespace

void ContactTracker::Compare(std::vector<Pair>& now, std::vector<Pair>& before, bool collision) {
    size_t i = 0, j = 0;
    while (i < now.size() || j < before.size()) {
        if (j == before.size() || (i < now.size() && now[i].key < before[j].key)) {
            Pair& p = now[i++];
            if (collision) {
                auto it = std::lower_bound(begun_.begin(), begun_.end(), p.key,
                                           [](const Begun& b, std::uint64_t k) { return b.key < k; });
                if (it != begun_.end() && it->key == p.key) {
                    p.contact.velocityA = it->velocityA;
                    p.contact.velocityB = it->velocityB;
                }
            }
            KeysOf(*p.a, collision).push_back(p.key);
            KeysOf(*p.b, collision).push_back(p.key);
            Queue(Phase::Enter, collision, p);
        } else if (i == now.size() || before[j].key < now[i].key) {
            Pair p = before[j++];
            p.contact.count = 0;
            p.contact.velocityA = VelocityOf(p.a);
            p.contact.velocityB = VelocityOf(p.b);
            Forget(KeysOf(*p.a, collision), p.key);
            Forget(KeysOf(*p.b, collision), p.key);
            Queue(Phase::Exit, collision, p);
        } else {
            Queue(Phase::Stay, collision, now[i++]);
            ++j;
        }
    }
    before.swap(now);
    now.clear();
    (collision ? collisionCount_ : triggerCount_) = static_cast<int>(before.size());
}

void ContactTracker::Queue(Phase phase, bool collision, const Pair& pair) {
    Event e;
    e.phase = phase;
    e.collision = collision;
    e.key = pair.key;
    e.a = pair.a;
    e.b = pair.b;
    e.bodyA = pair.a->rt_.rigidbody;
    e.bodyB = pair.b->rt_.rigidbody;
    e.contact = pair.contact;
    queue_.push_back(std::move(e));
}

void ContactTracker::OnColliderRemoved(Collider2D& collider, bool notify) {
    EndPairs(collider, true, notify);
    EndPairs(collider, false, notify);
    // Its pairs no longer stand: the next pass looks for them again even if it comes back
    // unchanged (a body switched off and on between two steps).
    collider.rt_.passNumber = 0;
}

// Only the collider's own pairs are looked at: leaving costs what it touches, not the scene.
void ContactTracker::EndPairs(Collider2D& collider, bool collision, bool notify) {
    std::vector<std::uint64_t>& keys = KeysOf(collider, collision);
    if (keys.empty()) return;
    std::vector<Pair>& pairs = collision ? collisions_ : triggers_;
    int& count = collision ? collisionCount_ : triggerCount_;
    std::sort(keys.begin(), keys.end());  // the order the pairs are kept in
    for (const std::uint64_t key : keys) {
        auto it = std::lower_bound(pairs.begin(), pairs.end(), key,
                                   [](const Pair& p, std::uint64_t k) { return p.key < k; });
        if (it == pairs.end() || it->key != key || it->ended) continue;
        Pair& p = *it;
        p.ended = true;
        --count;
        Forget(KeysOf(p.a == &collider ? *p.b : *p.a, collision), key);
        // Callbacks for this pair still waiting in the queue are dropped; an exit follows
        // only if its enter was delivered.
        bool enterPending = false;
        for (size_t k = dispatching_ ? next_ + 1 : 0; k < queue_.size(); ++k) {
            Event& e = queue_[k];
            if (e.key != p.key || e.collision != collision || e.cancelled) continue;
            if (e.phase == Phase::Enter) enterPending = true;
            e.cancelled = true;
        }
        if (notify && !enterPending) {
            Pair gone = p;
            gone.contact.count = 0;
            gone.contact.velocityA = VelocityOf(p.a);
            gone.contact.velocityB = VelocityOf(p.b);
            Queue(Phase::Exit, collision, gone);
        }
    }
    keys.clear();
}

void ContactTracker::Dispatch() {
    if (dispatching_) return;
    dispatching_ = true;
    for (next_ = 0; next_ < queue_.size(); ++next_) {
        if (queue_[next_].cancelled) continue;
        // Taken out: delivering may queue more. Cancelling only looks past next_.
        const Event e = std::move(queue_[next_]);
        Deliver(e);
    }
    queue_.clear();
    next_ = 0;
    dispatching_ = false;
}

void ContactTracker::Deliver(const Event& e) {
    {
        Collider2D* a = e.a.get();
        Collider2D* b = e.b.get();
        if (!a || !b) return;
        // Decided once, so both sides hear of it even if the first side's callback disables one.
        if (e.phase != Phase::Exit && (!a->isActiveAndEnabled() || !b->isActiveAndEnabled())) return;
    }
    for (int side = 0; side < 2; ++side) {
        Collider2D* self = (side == 0 ? e.a : e.b).get();
        Collider2D* other = (side == 0 ? e.b : e.a).get();
        if (!self || !other) return;
        Rigidbody2D* selfBody = (side == 0 ? e.bodyA : e.bodyB).get();
        std::vector<Behaviour*>& receivers = receivers_;  // never re-entered: Dispatch is not
        Receivers(*self, selfBody, receivers);
        if (receivers.empty()) continue;
        Collision2D collision;
        if (e.collision) {
            collision.collider = other;
            collision.otherCollider = self;
            collision.rigidbody = side == 0 ? e.bodyB : e.bodyA;
            collision.otherRigidbody = selfBody;
            // The receiver's normal points from the other collider towards it.
            const Vector2 normal = side == 0 ? -e.contact.normal : e.contact.normal;
            for (int i = 0; i < e.contact.count; ++i)
                collision.contacts.push_back({e.contact.points[i], normal, e.contact.separations[i]});
            collision.relativeVelocity = side == 0 ? e.contact.velocityB - e.contact.velocityA
                                                   : e.contact.velocityA - e.contact.velocityB;
        }
        // False when the other collider is gone: nothing more of this event is delivered.
        auto call = [&](Behaviour* b) {
            if (!b->isActiveAndEnabled()) return true;
            other = (side == 0 ? e.b : e.a).get();
            if (!other) return false;
            auto* cb = dynamic_cast<IPhysicsCallbacks*>(b);
            if (!e.collision) {
                switch (e.phase) {
                    case Phase::Enter: Guarded("OnTriggerEnter2D", b, [&] { cb->OnTriggerEnter2D(other); }); break;
                    case Phase::Stay: Guarded("OnTriggerStay2D", b, [&] { cb->OnTriggerStay2D(other); }); break;
                    case Phase::Exit: Guarded("OnTriggerExit2D", b, [&] { cb->OnTriggerExit2D(other); }); break;
                }
            } else {
                switch (e.phase) {
                    case Phase::Enter: Guarded("OnCollisionEnter2D", b, [&] { cb->OnCollisionEnter2D(collision); }); break;
                    case Phase::Stay: Guarded("OnCollisionStay2D", b, [&] { cb->OnCollisionStay2D(collision); }); break;
                    case Phase::Exit: Guarded("OnCollisionExit2D", b, [&] { cb->OnCollisionExit2D(collision); }); break;
                }
            }
            return true;
        };
        // A lone receiver is called at once; several are held weakly, as one callback may destroy the next.
        if (receivers.size() == 1) {
            if (!call(receivers.front())) return;
            continue;
        }
        const std::vector<Ref<Behaviour>> held(receivers.begin(), receivers.end());
        for (const auto& ref : held)
            if (Behaviour* b = ref.get(); b && !call(b)) return;
    }
}

}  // namespace engine
