// One engine frame under load: 2,000 active components with Update and
// FixedUpdate, and 1,000 running timed steps. Budget: under 1 ms per frame.
#include <benchmark/benchmark.h>

#include "platform/core/Engine.h"
#include "platform/core/EngineSession.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"

namespace {
class Busy : public Component {
public:
    float value = 0;
    void Update() override { value += Time::deltaTime(); }
    void FixedUpdate() override { value *= 0.999f; }
    Coroutine IETick() {
        for (;;) {
            value += 1;
            co_await NextFrame();
        }
    }
};

void BM_EngineFrame(benchmark::State& state) {
    EngineSession session;  // a clean engine, put back at the end
    Engine& engine = Engine::Get();
    const int components = static_cast<int>(state.range(0));
    const int routines = static_cast<int>(state.range(1));
    for (int i = 0; i < components; ++i) {
        GameObject* o = GameObject::Create("Busy" + std::to_string(i));
        auto* b = o->AddComponent<Busy>();
        if (i < routines) b->StartCoroutine(b->IETick());
    }
    engine.Frame(0);  // Start everything
    for (auto _ : state) {
        // 1/60 s frames: 0 or 1 physics step each, averaging 0.83 per frame.
        engine.Frame(1.0f / 60.0f);
    }
    state.counters["steps_per_frame"] =
        benchmark::Counter(static_cast<double>(Time::fixedStepCount()) / static_cast<double>(Time::frameCount()));
}
BENCHMARK(BM_EngineFrame)->Args({2000, 1000})->Unit(benchmark::kMicrosecond);

// Fixed-step-heavy frame: 0.05 s gives two or three steps.
void BM_EngineFrameCatchUp(benchmark::State& state) {
    EngineSession session;  // a clean engine, put back at the end
    Engine& engine = Engine::Get();
    for (int i = 0; i < 2000; ++i) {
        auto* b = GameObject::Create("Busy")->AddComponent<Busy>();
        if (i < 1000) b->StartCoroutine(b->IETick());
    }
    engine.Frame(0);
    for (auto _ : state) engine.Frame(0.05f);
}
BENCHMARK(BM_EngineFrameCatchUp)->Unit(benchmark::kMicrosecond);
}  // namespace
