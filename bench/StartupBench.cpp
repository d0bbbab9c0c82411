// The game's own share of the launch, without a window: from a new session to
// the menu scene's modules, on the null device at 1280 x 720 with the shipped
// art (rasterised once, outside the timing) and fonts.
//   BM_MenuSceneToReady:  session, the types registered, the scene built and
//                         its frames run until the ready flags hold (the menu's
//                         first six modules).
//   BM_MenuSceneAllModules: the same to the end of the creation sequence.
// Counters: frames run, and the longest frame's work in milliseconds (the
// build runs one module a frame; a long frame is a hitch on the loading page).
// The frame-driven loading page and the frame-rate cap are not in these
// figures: `mechakart --bench startup` (scripts/startup-bench.sh) measures the
// whole launch in a window.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <optional>

#include "foundation/GlobalConst.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/input/Input.h"
#include "platform/render/RenderSystem.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UISystem.h"
#include "platform/ui/art/SpriteAtlasLibrary.h"
#include "platform/ui/text/TextContext.h"
#include "race/scenes/GameSession.h"
#include "screens/ScreenTypes.h"
#include "ui/modules/ModuleManager.h"
#include "ui/modules/UIModuleGlobals.h"
#include "ui/modules/UIModuleTypes.h"
#include "ui/scenes/SceneUI.h"
#include "ui/widgets/WidgetTypes.h"

namespace {
SpriteAtlasLibrary& ShippedAtlas() {
    static SpriteAtlasLibrary atlas;
    static const bool loaded = atlas.LoadShipped(1.0f);
    (void)loaded;
    return atlas;
}

// Runs one launch of the menu scene until `done` holds; returns the frames and
// the longest frame's seconds.
template <class Done>
void MenuLaunch(benchmark::State& state, Done done) {
    Log::SetEnabled(false);
    ShippedAtlas();
    int frames = 0;
    double longest = 0;
    for (auto _ : state) {
        std::optional<GameSession> session;
        GameSessionOptions options;
        options.resourcesPath = MK_SHIPPED_RESOURCES_BENCH;
        options.profileKey = "startup-bench-key";
        // The menu plays its music and button sounds: silently, on no device.
        AudioOpenOptions audio;
        audio.headless = true;
        audio.mute = true;
        options.audio = audio;
        session.emplace(options);
        UIModuleTypes::RegisterAll();
        WidgetTypes::RegisterAll();
        ScreenTypes::RegisterAll();
        SceneUI::Install();
        RenderSystem::Install(nullptr)->SetScreenSize(1280, 720);
        Input::Reset();
        Input::SetScreenSize(1280, 720);
        UISystem::Install();
        SpriteAtlasLibrary::SetActive(&ShippedAtlas());
        auto text = std::make_unique<TextContext>();
        text->fonts().LoadShipped();
        UILabel::defaultContext = text.get();
        GlobalConst::FirstIn = true;
        SceneManager::LoadScene("UIScene");
        frames = 0;
        longest = 0;
        for (; frames < 300 && !done(); ++frames) {
            const auto start = std::chrono::steady_clock::now();
            Input::NewFrame();
            Engine::Get().Frame(1.0f / 30);
            longest = std::max(longest, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        }
        if (!done()) state.SkipWithError("the menu scene never got there");
        state.PauseTiming();
        Engine::Get().Reset();
        UISystem::Uninstall();
        RenderSystem::Uninstall();
        SpriteAtlasLibrary::SetActive(nullptr);
        UILabel::defaultContext = nullptr;
        text.reset();
        session.reset();
        UIModuleGlobals::Reset();
        state.ResumeTiming();
    }
    state.counters["frames"] = frames;
    state.counters["longest_frame_ms"] = longest * 1000;
}

void BM_MenuSceneToReady(benchmark::State& state) {
    MenuLaunch(state, [] { return GlobalConst::IsReady && GlobalConst::IsUIReady; });
}
BENCHMARK(BM_MenuSceneToReady)->Unit(benchmark::kMillisecond);

void BM_MenuSceneAllModules(benchmark::State& state) {
    MenuLaunch(state, [] {
        ModuleManager* manager = SceneUI::CurrentManager();
        return manager && manager->created();
    });
}
BENCHMARK(BM_MenuSceneAllModules)->Unit(benchmark::kMillisecond);
}  // namespace
