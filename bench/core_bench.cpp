// Frame costs of the object model and routines.
#include <vector>

#include <benchmark/benchmark.h>

#include "engine/core/Engine.h"

using namespace engine;

namespace {

struct Host : Behaviour {};

Routine Ticker() {
    for (;;) co_await NextFrame();
}

// One frame in which 1,000 routines each resume once.
void BM_Resume1000Routines(benchmark::State& state) {
    Engine engine;
    auto* host = GameObject::Create("Host")->AddComponent<Host>();
    for (int i = 0; i < 1000; ++i) host->StartCoroutine(Ticker());
    for (auto _ : state) engine.Step(1.0f / 60.0f);
}
BENCHMARK(BM_Resume1000Routines)->Unit(benchmark::kMicrosecond);

// 1,000 routines waiting on a timer that has not elapsed: the per-frame check cost.
Routine Sleeper() { co_await WaitForSeconds(1e9f); }

void BM_Check1000WaitingRoutines(benchmark::State& state) {
    Engine engine;
    auto* host = GameObject::Create("Host")->AddComponent<Host>();
    for (int i = 0; i < 1000; ++i) host->StartCoroutine(Sleeper());
    for (auto _ : state) engine.Step(1.0f / 60.0f);
}
BENCHMARK(BM_Check1000WaitingRoutines)->Unit(benchmark::kMicrosecond);

struct Spinner : Behaviour {
    void Update() override { transform()->SetLocalPosition(transform()->localPosition() + Vector3(0.01f, 0, 0)); }
};

// A frame of 2,000 behaviours that each move their object.
void BM_Update2000Behaviours(benchmark::State& state) {
    Engine engine;
    for (int i = 0; i < 2000; ++i) GameObject::Create("S")->AddComponent<Spinner>();
    for (auto _ : state) engine.Step(1.0f / 60.0f);
}
BENCHMARK(BM_Update2000Behaviours)->Unit(benchmark::kMicrosecond);

// 10,000 root objects destroyed together, in creation order, and removed at the frame's end.
void BM_Teardown10000Roots(benchmark::State& state) {
    Engine engine;
    for (auto _ : state) {
        state.PauseTiming();
        std::vector<GameObject*> roots;
        for (int i = 0; i < 10000; ++i) roots.push_back(GameObject::Create("R"));
        state.ResumeTiming();
        for (GameObject* go : roots) Destroy(go);
        engine.Step(1.0f / 60.0f);
    }
}
BENCHMARK(BM_Teardown10000Roots)->Unit(benchmark::kMillisecond);

}  // namespace
