// Cost of the physics step with our trigger pass, of a point pick and of tearing a scene down.
#include <benchmark/benchmark.h>

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Physics2DSystem.h"
#include "engine/physics/PhysicsCallbacks.h"
#include "engine/physics/Rigidbody2D.h"

using namespace engine;

namespace {

/// Counts the trigger callbacks it gets (so dispatch does real work).
class Counter : public Behaviour, public IPhysicsCallbacks {
public:
    int calls = 0;
    void OnTriggerEnter2D(Collider2D*) override { ++calls; }
    void OnTriggerStay2D(Collider2D*) override { ++calls; }
    void OnTriggerExit2D(Collider2D*) override { ++calls; }
};

/// `count` colliders on a grid, 3 units apart: a quarter of them are trigger boxes each over a
/// solid circle, the other half one collider alone per cell, a third of them triggers. One
/// collider in ten is a kinematic body; twenty triggers are moved by their transform each step.
struct Scene300 {
    std::vector<Transform*> movers;
    std::vector<GameObject*> objects;  // every one made, all roots
    explicit Scene300(int count = 300) {
        const int pairedCells = count / 4, columns = count <= 300 ? 15 : 150;
        int made = 0;
        for (int cell = 0; made < count; ++cell) {
            const Vector3 at(3.0f * static_cast<float>(cell % columns), 3.0f * static_cast<float>(cell / columns), 0);
            if (cell < pairedCells) {
                auto* zone = GameObject::Create("Zone");
                objects.push_back(zone);
                zone->transform()->SetPosition(at);
                auto* box = zone->AddComponent<BoxCollider2D>();
                box->SetSize({1.5f, 1.5f});
                box->SetIsTrigger(true);
                zone->AddComponent<Counter>();
                if (movers.size() < 20) movers.push_back(zone->transform());
                auto* piece = GameObject::Create("Piece");
                objects.push_back(piece);
                piece->transform()->SetPosition(at + Vector3(0.3f, 0, 0));
                piece->AddComponent<CircleCollider2D>()->SetRadius(0.5f);
                piece->AddComponent<Counter>();
                if (cell % 5 == 0) piece->AddComponent<Rigidbody2D>()->SetBodyType(RigidbodyType2D::Kinematic);
                made += 2;
            } else {
                auto* alone = GameObject::Create("Alone");
                objects.push_back(alone);
                alone->transform()->SetPosition(at);
                auto* box = alone->AddComponent<BoxCollider2D>();
                box->SetIsTrigger(cell % 3 == 0);
                if (cell % 10 == 0) alone->AddComponent<Rigidbody2D>()->SetBodyType(RigidbodyType2D::Kinematic);
                made += 1;
            }
        }
    }
};

// One fixed step: transform sync, Box2D step, the overlap pass and the callbacks.
void BM_FixedStep300Colliders(benchmark::State& state) {
    Engine engine;
    Scene300 scene;
    Physics2DSystem& physics = engine.GetSystem<Physics2DSystem>();
    physics.FixedStep();  // bodies and fixtures built, pairs entered
    std::vector<Vector3> home;
    for (auto* m : scene.movers) home.push_back(m->position());
    float t = 0;
    for (auto _ : state) {
        t += 0.02f;
        for (size_t i = 0; i < scene.movers.size(); ++i)  // wobble inside their cells: pairs stay
            scene.movers[i]->SetPosition(home[i] + Vector3(0.05f * std::sin(t + static_cast<float>(i)), 0, 0));
        physics.FixedStep();
    }
    state.counters["triggerPairs"] = physics.contacts().triggerPairCount();
}
BENCHMARK(BM_FixedStep300Colliders)->Unit(benchmark::kMicrosecond)->Repetitions(7)->ReportAggregatesOnly(true);

// A press at a point where two colliders overlap, among 300 (zero-length ray, as the
// orthographic camera pick casts).
void BM_PointPick300Colliders(benchmark::State& state) {
    Engine engine;
    Scene300 scene;
    engine.GetSystem<Physics2DSystem>().FixedStep();
    for (auto _ : state) {
        RaycastHit2D hit = Physics2D::Raycast({3.2f, 0}, {0, 0});
        benchmark::DoNotOptimize(hit);
    }
}
BENCHMARK(BM_PointPick300Colliders)->Unit(benchmark::kMicrosecond)->Repetitions(7)->ReportAggregatesOnly(true);

// The same pick through a camera ray (what pointer callbacks use).
void BM_RayIntersectionPick300Colliders(benchmark::State& state) {
    Engine engine;
    Scene300 scene;
    engine.GetSystem<Physics2DSystem>().FixedStep();
    const Ray ray{{3.2f, 0, -10}, {0, 0, 1}};
    for (auto _ : state) {
        RaycastHit2D hit = Physics2D::GetRayIntersection(ray);
        benchmark::DoNotOptimize(hit);
    }
}
BENCHMARK(BM_RayIntersectionPick300Colliders)->Unit(benchmark::kMicrosecond)->Repetitions(7)->ReportAggregatesOnly(true);

// The same step and pick among 30,000 colliders: the cost of what did not change.
void BM_FixedStep30000Colliders(benchmark::State& state) {
    Engine engine;
    Scene300 scene(30000);
    Physics2DSystem& physics = engine.GetSystem<Physics2DSystem>();
    physics.FixedStep();
    std::vector<Vector3> home;
    for (auto* m : scene.movers) home.push_back(m->position());
    float t = 0;
    for (auto _ : state) {
        t += 0.02f;
        for (size_t i = 0; i < scene.movers.size(); ++i)
            scene.movers[i]->SetPosition(home[i] + Vector3(0.05f * std::sin(t + static_cast<float>(i)), 0, 0));
        physics.FixedStep();
    }
}
BENCHMARK(BM_FixedStep30000Colliders)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_PointPick30000Colliders(benchmark::State& state) {
    Engine engine;
    Scene300 scene(30000);
    engine.GetSystem<Physics2DSystem>().FixedStep();
    for (auto _ : state) {
        RaycastHit2D hit = Physics2D::Raycast({3.2f, 0}, {0, 0});
        benchmark::DoNotOptimize(hit);
    }
}
BENCHMARK(BM_PointPick30000Colliders)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

// Destroying the 30,000-collider scene with its pairs standing (every object, then the frame that
// removes them): each removal should cost what the collider touches, not the scene's size.
void BM_Teardown30000Colliders(benchmark::State& state) {
    Engine engine;
    for (auto _ : state) {
        state.PauseTiming();
        Scene300 scene(30000);
        engine.GetSystem<Physics2DSystem>().FixedStep();
        state.ResumeTiming();
        for (GameObject* go : scene.objects) Destroy(go);
        engine.Step(1.0f / 60.0f);
    }
}
BENCHMARK(BM_Teardown30000Colliders)->Unit(benchmark::kMillisecond)->Iterations(2)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
