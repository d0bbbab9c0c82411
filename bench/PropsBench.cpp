// One race physics step in a busy prop fight: 5 racing cars with their prop
// holders, 40 traffic cars, 150 pick-ups on the road and 20 live projectiles
// (missiles and shells from the ItemPool, topped up again as they hit or run
// out, so the launches are part of the step). Budget: under 0.3 ms.
#include <benchmark/benchmark.h>

#include <array>
#include <vector>

#include "data/RoadData.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/pools/SpawnPool.h"
#include "props/PropControl.h"
#include "props/PropItems.h"
#include "props/pickups/PickupTemplates.h"
#include "race/cars/CarAssembly.h"
#include "race/cars/CarMove.h"
#include "race/flow/CarManager.h"
#include "race/flow/GameData.h"
#include "race/road/RoadPathManager.h"
#include "race/scenes/GameSession.h"

namespace {
// Times one fixed physics step of a race that is put together by hand inside a GameSession rather
// than loaded as a scene. The road and the managers come first, then racers, traffic and pick-ups,
// and a zero-length frame settles them before timing starts. Each timed pass then advances the
// engine, counts the projectiles still alive and refills them through the racers' prop holders.
constexpr int kRacers = 5, kTraffic = 40, kPickups = 150, kProjectiles = 20;

void BM_PropFightStep(benchmark::State& state) {
    GameSessionOptions options;
    options.resourcesPath = MK_SHIPPED_RESOURCES_BENCH;
    options.seed = 11;
    GameSession session(options);
    Engine& engine = Engine::Get();

    GameObject* roadObject = GameObject::Create("RoadPath");
    roadObject->SetActive(false);
    auto* road = roadObject->AddComponent<RoadPathManager>();
    road->isTest = true;
    // The path comes from the table's points and is published through Instance by hand, on an
    // object left inactive.
    road->BuildFromPoints(RoadData::Instance().GetPointList(1));
    RoadPathManager::Instance = road;

    GameObject* manager = GameObject::Create("Manager");
    auto* data = manager->AddComponent<GameData>();
    auto* cars = manager->AddComponent<CarManager>();
    cars->totalPathLen = 1e9f;
    data->SpeedUpTime = 3;
    data->ShieldTime = 4;
    data->MissileVertigoTime = data->TurtleShellVertigoTime = 1.5f;
    PropItems::EnsureItemPool();

    const int models[] = {101, 201, 301, 401, 501};
    std::array<PropControl*, kRacers> props{};
    for (int i = 0; i < kRacers; ++i) {
        CarMove* car = CarAssembly::Build("Car", models[i], i == 0 ? CarType::PlayerCar : CarType::OpponentCar);
        // The racers start staggered: index 0 at length 0 and offset -12, index 4 at length 56 and
        // offset 12.
        car->startPosLen = 14.0f * i;
        car->xOffset = -12.0f + 6.0f * i;
        car->StartRun();
        // All the lists grow in the same pass, so one index means the same racer in each of them
        // and in props. Traffic cars are not added to them.
        cars->carMoveList.push_back(car);
        cars->propConList.push_back(car->propCon);
        cars->carModelList.push_back(GameObject::Create("Kart", car->transform())->transform());
        cars->mechaModelList.push_back(GameObject::Create("Robot", car->transform())->transform());
        props[static_cast<size_t>(i)] = car->propCon;
    }
    for (int i = 0; i < kTraffic; ++i) {
        CarMove* car = CarAssembly::Build("NormalCar", 0, CarType::NormalCar);
        // Traffic spreads from 5% of the path (i = 0) to 92.75% (i = 39).
        car->startPosLen = road->pathLen * (0.05f + 0.9f * static_cast<float>(i) / kTraffic);
        car->xOffset = Random::Range(-12.0f, 12.0f);
        car->StartRun();
    }
    const char* pickups[] = {"SmallCoin", "BigCoin", "RandomProp"};
    for (int i = 0; i < kPickups; ++i) {
        GameObject* item = PickupTemplates::Build(pickups[i % 3], nullptr, false);
        // A template that yields null is skipped, so the road may hold fewer than 150 pick-ups.
        if (!item) continue;
        const float len = road->pathLen * static_cast<float>(i) / kPickups;
        item->transform()->SetPosition(road->GetPointByLen(len, Random::Range(-12.0f, 12.0f)));
    }
    data->SetIsPause(false);
    engine.Frame(0);

    SpawnPool* pool = PropItems::ItemPool();
    int shooter = 0;
    auto live = [pool] {
        return pool->SpawnedCount(PropItems::kMissile) + pool->SpawnedCount(PropItems::kGreenShell);
    };
    auto topUp = [&] {
        // The live count is read once, so the loop ends even if a launch spawns nothing. With 17
        // alive, n runs 17, 18, 19: missile, shell, missile. The shooter index carries over
        // between calls, rotating launches over all five racers.
        for (int n = live(); n < kProjectiles; ++n) {
            PropControl* p = props[static_cast<size_t>(shooter++ % kRacers)];
            if (n % 2)
                p->StartMissile(1);
            else
                p->StartGreenTurtleShell();
        }
    };
    topUp();
    long steps = 0, projectileSteps = 0;
    for (auto _ : state) {
        engine.Frame(Time::fixedDeltaTime());  // exactly one physics step
        // Counted before the refill, so the average shows what survives a step and can fall below
        // 20.
        projectileSteps += live();
        ++steps;
        topUp();
    }
    state.counters["liveProjectiles"] = static_cast<double>(projectileSteps) / static_cast<double>(steps);
}
BENCHMARK(BM_PropFightStep)->Unit(benchmark::kMicrosecond);
}  // namespace
