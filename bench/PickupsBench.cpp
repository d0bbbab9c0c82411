// A whole headless level session with everything on the road: the menu, the
// loading page, the race with its pick-ups, prop boxes, traffic, the props the
// racers use and the opponents' look-ahead rays, its committed result, back to
// the menu. The same session with an empty road shows what the road costs.
// Reports simulated race seconds per wall-clock second and what the road gave.
// Budget: at least 2,000 times real time with the full road.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <string>

#include "foundation/GlobalConst.h"
#include "platform/core/Application.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "profile/PlayerData.h"
#include "race/scenes/GameSession.h"
#include "race/scenes/HeadlessRace.h"
#include "race/scenes/RoadContent.h"

namespace {
class RoadSession {
public:
    RoadSession() : oldSink_(Log::SetSink([](const LogRecord&) {})), session_(Options()) {}
    ~RoadSession() {
        RoadContent::layPickups = true;
        Log::SetSink(std::move(oldSink_));
    }
    // A fresh profile each time, so every run races the same level the same way.
    static const RaceResult* Race(int level, bool fullRoad) {
        Engine::Get().Reset();
        PlayerData::DestroyInstanceForTests();
        std::filesystem::remove(Application::PersistentDataPath() + "/PlayerData");
        GlobalConst::ResetForTests();
        Random::InitState(42);
        RoadContent::layPickups = fullRoad;
        HeadlessRace::Options options;
        options.endless = level == 0;
        options.level = level == 0 ? 1 : level;
        options.progressEvery = 0;
        options.print = [](const std::string&) {};
        if (HeadlessRace::Run(options) != 0 || HeadlessRace::results.empty()) return nullptr;
        return &HeadlessRace::results[0];
    }

private:
    static GameSessionOptions Options() {
        GameSessionOptions o;
        o.resourcesPath = MK_SHIPPED_RESOURCES_BENCH;
        o.profileKey = "r0adb3nc";
        o.autoplay = true;
        return o;
    }
    Log::Sink oldSink_;
    GameSession session_;
};

void RunSession(benchmark::State& state, bool fullRoad) {
    RoadSession session;
    const int level = static_cast<int>(state.range(0));
    double raceSeconds = 0, wallSeconds = 0;
    double coins = 0, eggs = 0, traffic = 0, props = 0;
    for (auto _ : state) {
        auto start = std::chrono::steady_clock::now();
        const RaceResult* r = RoadSession::Race(level, fullRoad);
        wallSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        if (!r) {
            state.SkipWithError("the race did not finish");
            return;
        }
        raceSeconds += r->raceTime;
        coins += r->coins;
        eggs += r->eggs;
        traffic += r->crashCars;
        props += r->propsUsed;
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["raceSecondsPerWallSecond"] = wallSeconds > 0 ? raceSeconds / wallSeconds : 0;
    state.counters["raceSeconds"] = raceSeconds / n;
    state.counters["coins"] = coins / n;
    state.counters["eggs"] = eggs / n;
    state.counters["trafficBlasted"] = traffic / n;
    state.counters["propsUsed"] = props / n;
}

void BM_HeadlessSessionFullRoad(benchmark::State& state) {
    RunSession(state, true);
}
void BM_HeadlessSessionEmptyRoad(benchmark::State& state) {
    RunSession(state, false);
}
// A rank race of coins and boxes, a traffic-heavy time race, a late race, an
// elimination race with traffic, the last level, and the endless mode (0).
BENCHMARK(BM_HeadlessSessionFullRoad)
    ->Arg(1)
    ->Arg(21)
    ->Arg(30)
    ->Arg(31)
    ->Arg(40)
    ->Arg(0)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HeadlessSessionEmptyRoad)->Arg(1)->Arg(21)->Unit(benchmark::kMillisecond);
}  // namespace
