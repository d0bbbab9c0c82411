// A whole headless session with the autoplay driver: the menu, the loading
// page, a full level race to its committed result, back to the menu. Reports
// simulated race seconds per wall-clock second. Budget: at least 1,000 times
// real time, so that tests and tools can race every level in seconds.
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

namespace {
class Session {
public:
    Session() : oldSink_(Log::SetSink([](const LogRecord&) {})), session_(Options()) {}
    ~Session() { Log::SetSink(std::move(oldSink_)); }
    // A fresh profile each time, so every run races the same level the same way.
    static double Race(int level) {
        Engine::Get().Reset();
        PlayerData::DestroyInstanceForTests();
        std::filesystem::remove(Application::PersistentDataPath() + "/PlayerData");
        GlobalConst::ResetForTests();
        Random::InitState(42);
        HeadlessRace::Options options;
        options.level = level;
        options.progressEvery = 0;
        options.print = [](const std::string&) {};
        if (HeadlessRace::Run(options) != 0 || HeadlessRace::results.empty()) return 0;
        return HeadlessRace::results[0].raceTime;
    }

private:
    static GameSessionOptions Options() {
        GameSessionOptions o;
        o.resourcesPath = MK_SHIPPED_RESOURCES_BENCH;
        o.profileKey = "b3nchk3y";
        o.autoplay = true;
        return o;
    }
    Log::Sink oldSink_;
    GameSession session_;
};

void BM_HeadlessLevelRace(benchmark::State& state) {
    Session session;
    const int level = static_cast<int>(state.range(0));
    double raceSeconds = 0, wallSeconds = 0;
    for (auto _ : state) {
        auto start = std::chrono::steady_clock::now();
        raceSeconds += Session::Race(level);
        wallSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    state.counters["raceSecondsPerWallSecond"] = wallSeconds > 0 ? raceSeconds / wallSeconds : 0;
    state.counters["raceSeconds"] = raceSeconds / static_cast<double>(state.iterations());
}
// A three-lap rank race with two rivals, and an elimination race with four.
BENCHMARK(BM_HeadlessLevelRace)->Arg(1)->Arg(8)->Unit(benchmark::kMillisecond);
}  // namespace
