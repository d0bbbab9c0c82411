// A level race as the window shows it: the race scene with its looks (road,
// scenery, five karts, traffic, effects, the chase camera), running with the
// autoplay driver at 1280 x 720.
//   BM_RaceFrameGl:   whole frames on GL (SDL's offscreen driver; llvmpipe
//                     here), finished: frames per second. Goal: >= 60.
//   BM_RaceFrameCpu:  the same frames on the null device: the CPU time a frame
//                     costs outside GL (game logic, physics, animation,
//                     particles, culling, batching). Goal: < 4 ms.
#include <benchmark/benchmark.h>
#include <epoxy/gl.h>

#include <string>

#include "foundation/GlobalConst.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/render/GlWindow.h"
#include "platform/render/OffscreenGl.h"
#include "platform/render/RenderSystem.h"
#include "profile/PlayerData.h"
#include "race/flow/GameController.h"
#include "race/presentation/CarCameraFollow.h"
#include "race/scenes/GameSession.h"
#include "race/scenes/RaceScenes.h"

namespace {
constexpr float kFrame = 1.0f / 60;

class RaceScene {
public:
    RaceScene() : oldSink_(Log::SetSink([](const LogRecord&) {})), session_(Options()) {}
    ~RaceScene() { Log::SetSink(std::move(oldSink_)); }
    // Level 1 under way: the grid has left and the camera follows.
    void Build() {
        Engine::Get().Reset();
        GlobalConst::ResetForTests();
        Random::InitState(42);
        PlayerData::Instance().SetGameMode("Level");
        PlayerData::Instance().SetSelectedLevel(1);
        RaceScenes::BuildGameScene();
        Engine::Get().Frame(kFrame);
        CarCameraFollow::Instance->isStartRun = true;
        CarCameraFollow::Instance->SetupStartPos();
        GameController::Instance->StartGo();
        for (int i = 0; i < 120; ++i) Engine::Get().Frame(kFrame);
    }

private:
    static GameSessionOptions Options() {
        GameSessionOptions o;
        o.resourcesPath = MK_SHIPPED_RESOURCES_BENCH;
        o.profileKey = "b3nchk3y";
        o.withLooks = true;
        o.autoplay = true;
        return o;
    }
    Log::Sink oldSink_;
    GameSession session_;
};

void Report(benchmark::State& state) {
    const RenderStats& s = RenderSystem::Get()->stats();
    state.counters["draw_calls"] = s.drawCalls;
    state.counters["triangles"] = s.triangles;
    state.counters["fps"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}

void BM_RaceFrameCpu(benchmark::State& state) {
    RenderSystem::Install(nullptr)->SetScreenSize(1280, 720);
    {
        RaceScene race;
        race.Build();
        for (auto _ : state) Engine::Get().Frame(kFrame);
        Report(state);
    }
    RenderSystem::Uninstall();
}
// A fixed count keeps every measured frame inside the race (10 s of it).
BENCHMARK(BM_RaceFrameCpu)->Unit(benchmark::kMillisecond)->Iterations(600);

void BM_RaceFrameGl(benchmark::State& state) {
    OffscreenGl gl(1280, 720);
    if (!gl.ok()) {
        state.SkipWithError(("no GL context: " + gl.error()).c_str());
        return;
    }
    RaceScene race;
    race.Build();
    for (auto _ : state) {
        Engine::Get().Frame(kFrame);
        glFinish();  // the frame's GPU work counts
        gl.window()->Present();
    }
    Report(state);
}
BENCHMARK(BM_RaceFrameGl)->Unit(benchmark::kMillisecond)->Iterations(300)->UseRealTime();
}  // namespace
