// Frame cost of the tween pass.
#include <benchmark/benchmark.h>

#include "engine/core/Engine.h"
#include "engine/tween/TweenSystem.h"
#include "engine/tween/Tweens.h"

using namespace engine;

namespace {

// One tween pass over 10,000 running world-position move tweens (each on its own root object).
void BM_Advance10000MoveTweens(benchmark::State& state) {
    Engine engine;
    for (int i = 0; i < 10000; ++i) {
        Transform* t = GameObject::Create("Mover")->transform();
        tweens::Move(t, Vector3(static_cast<float>(i), 1, 0), 1e6f).SetEase(Ease::InOutSine);
    }
    engine.Step(1.0f / 60.0f);  // first pass: start values read, tweens running
    TweenSystem& system = engine.GetSystem<TweenSystem>();
    for (auto _ : state) system.PostLateUpdate();
    state.SetItemsProcessed(state.iterations() * 10000);
}
BENCHMARK(BM_Advance10000MoveTweens)->Unit(benchmark::kMicrosecond)->Repetitions(7)->ReportAggregatesOnly(true);

}  // namespace
