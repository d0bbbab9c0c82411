// A level race as the window shows it, with its display on: the race scene
// with its looks and the scene's UI (the race display with every control,
// the mission rows and the rival tip, on the shipped art and fonts), the
// autoplay driver racing at 1280 x 720.
//   BM_RaceDisplayFrameGl:  whole frames on GL (SDL's offscreen driver;
//                           llvmpipe here), finished: frames per second. Goal: >= 60.
//   BM_RaceDisplayFrameCpu: the same frames on the null device: the CPU time a
//                           frame costs outside GL, the display's refresh and
//                           its batching included. Goal: < 4 ms.
#include <benchmark/benchmark.h>
#include <epoxy/gl.h>

#include <optional>

#include "app/UIContent.h"
#include "foundation/GlobalConst.h"
#include "foundation/UISceneModuleType.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/input/Input.h"
#include "platform/render/GlWindow.h"
#include "platform/render/OffscreenGl.h"
#include "platform/render/RenderSystem.h"
#include "platform/ui/UISystem.h"
#include "profile/PlayerData.h"
#include "race/flow/GameController.h"
#include "race/presentation/CarCameraFollow.h"
#include "race/scenes/GameSession.h"
#include "race/scenes/RaceHooks.h"
#include "race/scenes/RaceScenes.h"
#include "screens/ScreenTypes.h"
#include "ui/modules/ModuleManager.h"
#include "ui/modules/UIModuleTypes.h"
#include "ui/scenes/SceneUI.h"
#include "ui/widgets/WidgetTypes.h"

namespace {
constexpr float kFrame = 1.0f / 60;
constexpr int kWidth = 1280, kHeight = 720;

class RaceWithDisplay {
public:
    RaceWithDisplay() : oldSink_(Log::SetSink([](const LogRecord&) {})), session_(Options()) {
        UIModuleTypes::RegisterAll();
        WidgetTypes::RegisterAll();
        ScreenTypes::RegisterAll();
        SceneUI::Install();
    }
    ~RaceWithDisplay() {
        Engine::Get().Reset();
        content_.reset();
        UISystem::Uninstall();
        Log::SetSink(std::move(oldSink_));
    }
    // Level 6 (every control shown) under way: the grid has left, the camera
    // follows and the display is the race's top module.
    void Build() {
        Engine::Get().Reset();
        GlobalConst::ResetForTests();
        GlobalConst::FirstIn = false;
        Random::InitState(42);
        Input::SetScreenSize(kWidth, kHeight);
        UISystem::Install();
        content_.emplace();
        content_->Load(kHeight);
        PlayerData& profile = PlayerData::Instance();
        profile.SetGameMode("Level");
        profile.SetSelectedLevel(6);
        profile.SetCurrentChallengeLevel(6);
        GlobalConst::SceneName = SceneType::GameScene;
        RaceScenes::BuildGameScene();
        ModuleManager* manager = SceneUI::CurrentManager();
        for (int i = 0; i < 200 && manager && !manager->created(); ++i) Engine::Get().Frame(kFrame);
        if (manager) manager->ShowModule(UISceneModuleType::GamePlayerUI);
        CarCameraFollow::Instance->isStartRun = true;
        CarCameraFollow::Instance->SetupStartPos();
        GameController::Instance->StartGo();
        for (int i = 0; i < 120; ++i) Engine::Get().Frame(kFrame);
        // The rival tip and a held pick-up are up, as in most of a race.
        RaceHooks::SetPropIcon("Prop_Missile");
        if (RaceHooks::showOpponentTip) RaceHooks::showOpponentTip(102, 0.4f, 35);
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
    std::optional<UIContent> content_;
};

void Report(benchmark::State& state) {
    const RenderStats& s = RenderSystem::Get()->stats();
    state.counters["draw_calls"] = s.drawCalls;
    state.counters["triangles"] = s.triangles;
    state.counters["fps"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}

void BM_RaceDisplayFrameCpu(benchmark::State& state) {
    RenderSystem::Install(nullptr)->SetScreenSize(kWidth, kHeight);
    {
        RaceWithDisplay race;
        race.Build();
        for (auto _ : state) Engine::Get().Frame(kFrame);
        Report(state);
    }
    RenderSystem::Uninstall();
}
// A fixed count keeps every measured frame inside the race (10 s of it).
BENCHMARK(BM_RaceDisplayFrameCpu)->Unit(benchmark::kMillisecond)->Iterations(600);

void BM_RaceDisplayFrameGl(benchmark::State& state) {
    OffscreenGl gl(kWidth, kHeight);
    if (!gl.ok()) {
        state.SkipWithError(("no GL context: " + gl.error()).c_str());
        return;
    }
    RaceWithDisplay race;
    race.Build();
    for (auto _ : state) {
        Engine::Get().Frame(kFrame);
        glFinish();  // the frame's GPU work counts
        gl.window()->Present();
    }
    Report(state);
}
BENCHMARK(BM_RaceDisplayFrameGl)->Unit(benchmark::kMillisecond)->Iterations(300)->UseRealTime();
}  // namespace
