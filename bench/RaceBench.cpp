// The road query and one race physics step: 5 racing cars and 40 traffic cars
// on a shipped road. Budget: the step under 50 us.
#include <benchmark/benchmark.h>

#include "data/RoadData.h"
#include "platform/core/Application.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/physics/PhysicsSystem.h"
#include "race/cars/CarAssembly.h"
#include "race/flow/CarManager.h"
#include "race/cars/CarMove.h"
#include "race/flow/GameData.h"
#include "platform/core/Time.h"
#include "race/road/RoadPathManager.h"

namespace {
// Times a lookup of a road point by distance, and an engine frame that holds one physics step with
// 45 cars. Both benchmarks reset the shared engine before and after, and take their road from
// BuildRoad, which sets the resources path before it reads the points. BuildRoad also publishes
// the road through the static RoadPathManager::Instance, so it has to run before the cars are
// assembled.
RoadPathManager* BuildRoad(int roadId) {
    Application::SetResourcesPath(MK_SHIPPED_RESOURCES_BENCH);
    GameObject* o = GameObject::Create("RoadPath");
    // Switched off before the component is added. The path is then built and published by hand
    // below.
    o->SetActive(false);
    auto* road = o->AddComponent<RoadPathManager>();
    road->isTest = true;
    road->BuildFromPoints(RoadData::Instance().GetPointList(roadId));
    RoadPathManager::Instance = road;
    return road;
}

void BM_GetPointByLen(benchmark::State& state) {
    Engine::Get().Reset();
    RoadPathManager* road = BuildRoad(1);
    float len = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(road->GetPointByLen(len, 3.5f));
        // Moves each query to another distance, so the loop does not time the same spot again and
        // again.
        len += 37.3f;
    }
    Engine::Get().Reset();
}
BENCHMARK(BM_GetPointByLen);

void BM_RaceStep(benchmark::State& state) {
    Engine& engine = Engine::Get();
    engine.Reset();
    PhysicsSystem::Install();
    // A fixed seed gives the traffic the same side offsets in every run.
    Random::InitState(7);
    RoadPathManager* road = BuildRoad(1);
    GameObject* manager = GameObject::Create("Manager");
    auto* data = manager->AddComponent<GameData>();
    // A length far beyond what the cars can cover, so the race does not run out while the loop is
    // measuring.
    manager->AddComponent<CarManager>()->totalPathLen = 1e9f;
    const int models[] = {101, 201, 301, 401, 501};
    for (int i = 0; i < 5; ++i) {
        CarMove* car = CarAssembly::Build("Car", models[i], i == 0 ? CarType::PlayerCar : CarType::OpponentCar);
        car->startPosLen = 12.0f * i;
        car->xOffset = (i % 2 ? -5.0f : 5.0f);
        car->StartRun();
    }
    for (int i = 0; i < 40; ++i) {
        CarMove* car = CarAssembly::Build("NormalCar", 0, CarType::NormalCar);
        // Spreads the traffic from 5% of the road to 0.05 + 0.9 * 39 / 40 = 92.75%, one car every
        // 2.25%.
        car->startPosLen = road->pathLen * (0.05f + 0.9f * i / 40.0f);
        car->xOffset = Random::Range(-12.0f, 12.0f);
        car->StartRun();
    }
    data->SetIsPause(false);
    // A frame of zero length lets start-up work happen before the timing begins.
    engine.Frame(0);
    for (auto _ : state) engine.Frame(Time::fixedDeltaTime());  // exactly one physics step
    engine.Reset();
}
BENCHMARK(BM_RaceStep)->Unit(benchmark::kMicrosecond);
}  // namespace
