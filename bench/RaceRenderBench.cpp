// A level race as the window shows it: the race scene with its looks (road,
// scenery, five karts, traffic, effects, the chase camera), running with the
// autoplay driver at 1280 x 720.
//   BM_RaceFrameGl:   whole frames on GL (SDL's offscreen driver; llvmpipe
//                     here), finished: frames per second. Goal: >= 60.
//   BM_RaceFrameCpu:  the same frames on the null device: the CPU time a frame
//                     costs outside GL (game logic, physics, animation,
//                     particles, culling, batching). Goal: < 4 ms.
#include <SDL.h>
#include <benchmark/benchmark.h>
#include <epoxy/gl.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "data/DataTables.h"
#include "foundation/GlobalConst.h"
#include "platform/core/Application.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/physics/PhysicsSystem.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/render/GlWindow.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/RenderSystem.h"
#include "platform/tween/TweenSystem.h"
#include "profile/DesCode.h"
#include "profile/PlayerData.h"
#include "profile/ProfileSeams.h"
#include "race/presentation/CarCameraFollow.h"
#include "race/flow/GameController.h"
#include "race/scenes/RaceScenes.h"

namespace {
constexpr float kFrame = 1.0f / 60;

class RaceScene {
public:
    RaceScene() {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "mk-racerender-bench-XXXXXX").string();
        if (!mkdtemp(pattern.data())) std::abort();
        dir_ = pattern;
        oldSink_ = Log::SetSink([](const LogRecord&) {});
        Application::SetPersistentDataPath(dir_);
        Application::SetResourcesPath(MK_SHIPPED_RESOURCES_BENCH);
        PlayerPrefs::Reload();
        PlayerPrefs::SetString(DesCode::kPasswordPrefsKey, "b3nchk3y");
        DataTables::UnloadAll();
        DataTables::InstallSeams();
        ProfileSeams::Install();
        PhysicsSystem::Install();
        TweenSystem::Install();
    }
    ~RaceScene() {
        Engine::Get().Reset();
        RaceScenes::withLooks = false;
        RaceScenes::autoplay = false;
        PlayerData::DestroyInstanceForTests();
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
        Log::SetSink(std::move(oldSink_));
    }
    // Level 1 under way: the grid has left and the camera follows.
    void Build() {
        Engine::Get().Reset();
        GlobalConst::ResetForTests();
        Random::InitState(42);
        PlayerData::Instance().SetGameMode("Level");
        PlayerData::Instance().SetSelectedLevel(1);
        RaceScenes::withLooks = true;
        RaceScenes::autoplay = true;
        RaceScenes::BuildGameScene();
        Engine::Get().Frame(kFrame);
        CarCameraFollow::Instance->isStartRun = true;
        CarCameraFollow::Instance->SetupStartPos();
        GameController::Instance->StartGo();
        for (int i = 0; i < 120; ++i) Engine::Get().Frame(kFrame);
    }

private:
    std::string dir_;
    Log::Sink oldSink_;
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
    RenderSettings::Reset();
}
// A fixed count keeps every measured frame inside the race (10 s of it).
BENCHMARK(BM_RaceFrameCpu)->Unit(benchmark::kMillisecond)->Iterations(600);

void BM_RaceFrameGl(benchmark::State& state) {
    if (SDL_WasInit(SDL_INIT_VIDEO)) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    WindowOptions o;
    o.width = 1280;
    o.height = 720;
    o.vsync = false;
    std::string error;
    std::unique_ptr<GlWindow> window = GlWindow::Create(o, &error);
    if (!window) {
        state.SkipWithError(("no GL context: " + error).c_str());
        return;
    }
    RenderSystem::Install(window.get());
    {
        RaceScene race;
        race.Build();
        for (auto _ : state) {
            Engine::Get().Frame(kFrame);
            glFinish();  // the frame's GPU work counts
            window->Present();
        }
        Report(state);
    }
    RenderSystem::Uninstall();
    window.reset();
    RenderSettings::Reset();
}
BENCHMARK(BM_RaceFrameGl)->Unit(benchmark::kMillisecond)->Iterations(300)->UseRealTime();
}  // namespace
