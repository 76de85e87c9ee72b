/*
 * Gives a test a newly built engine and short helpers that assemble a scene in layers: an object
 * at a position, a collider on it, then optionally a body and a recorder on the same object. The
 * helpers take and return components, so calls nest, as in a body made straight from a new circle.
 * Stepping the engine lets physics call the recorder, which turns callbacks into text lines that a
 * test counts or orders afterwards. The scene has to be built before the steps that should see it.
 */
#pragma once
// An engine per test, helpers that build collider objects, and a behaviour that logs the
// physics callbacks it receives.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/data/ProjectSettings.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PhysicsCallbacks.h"
#include "engine/physics/Rigidbody2D.h"

namespace physics_test {

using namespace engine;

/// Logs every physics callback as "<kind> <other object's name>", e.g. "trigger-enter Zone".
class Recorder : public Behaviour, public IPhysicsCallbacks {
public:
    std::vector<std::string> log;
    // Copies of the enter events, kept because a log line holds just a name; entry n belongs to
    // the nth "collision-enter" line, so contacts and normals can be checked after the step.
    std::vector<Collision2D> collisionEnters;

    void OnTriggerEnter2D(Collider2D* o) override { Add("trigger-enter", o); }
    void OnTriggerStay2D(Collider2D* o) override { Add("trigger-stay", o); }
    void OnTriggerExit2D(Collider2D* o) override { Add("trigger-exit", o); }
    void OnCollisionEnter2D(const Collision2D& c) override {
        collisionEnters.push_back(c);
        Add("collision-enter", c.collider.get());
    }
    void OnCollisionStay2D(const Collision2D& c) override { Add("collision-stay", c.collider.get()); }
    void OnCollisionExit2D(const Collision2D& c) override { Add("collision-exit", c.collider.get()); }

    int Count(const std::string& line) const { return static_cast<int>(std::count(log.begin(), log.end(), line)); }
    /// Index of the first line equal to `line`, or -1.
    int First(const std::string& line) const {
        auto it = std::find(log.begin(), log.end(), line);
        return it == log.end() ? -1 : static_cast<int>(it - log.begin());
    }
    int Last(const std::string& line) const {
        // Searches from the back and turns the reverse position into a forward index: with 5 lines
        // and the last match at index 3, rend() - it is 4, and minus 1 gives 3.
        auto it = std::find(log.rbegin(), log.rend(), line);
        return it == log.rend() ? -1 : static_cast<int>(log.rend() - it - 1);
    }

private:
    void Add(const char* kind, Collider2D* other) {
        // A null collider is logged as "?", so the callback still leaves a line.
        log.push_back(std::string(kind) + " " + (other ? other->gameObject()->name : std::string("?")));
    }
};

class PhysicsTest : public ::testing::Test {
protected:
    void SetUp() override {
        Screen::Reset();
        ProjectSettings::Reset();
    }
    void TearDown() override { ProjectSettings::Reset(); }

    /// One frame of exactly one fixed step (0.02 s).
    void Step(int frames = 1) {
        // A frame lasts as long as a fixed step, so frame counts convert directly to time: 25
        // frames are 0.5 s and 50 are 1 s.
        for (int i = 0; i < frames; ++i) engine.Step(Time::fixedDeltaTime());
    }

    GameObject* Object(const std::string& name, Vector3 position = {0, 0, 0}, int layer = 0) {
        auto* go = GameObject::Create(name);
        // Position and layer are set before Box or Circle adds its collider, so the collider
        // starts out in its place.
        go->transform()->SetPosition(position);
        go->SetLayer(layer);
        return go;
    }
    BoxCollider2D* Box(const std::string& name, Vector3 position, Vector2 size = {1, 1}, bool trigger = false,
                       int layer = 0) {
        auto* box = Object(name, position, layer)->AddComponent<BoxCollider2D>();
        box->SetSize(size);
        box->SetIsTrigger(trigger);
        return box;
    }
    CircleCollider2D* Circle(const std::string& name, Vector3 position, float radius = 0.5f, bool trigger = false) {
        auto* c = Object(name, position)->AddComponent<CircleCollider2D>();
        c->SetRadius(radius);
        c->SetIsTrigger(trigger);
        return c;
    }
    static Rigidbody2D* Body(Component* on, RigidbodyType2D type, float gravityScale = 1) {
        auto* rb = on->gameObject()->AddComponent<Rigidbody2D>();
        rb->SetBodyType(type);
        rb->SetGravityScale(gravityScale);
        return rb;
    }
    static Recorder* Record(Component* on) { return on->gameObject()->AddComponent<Recorder>(); }
    static Vector2 XY(const Transform* t) { return Vector2(t->position()); }

    // A member, so it is constructed before SetUp runs and destroyed after TearDown.
    Engine engine;
};

}  // namespace physics_test
