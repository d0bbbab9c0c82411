#include "app/GameApp.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <memory>

#include "app/UIGallery.h"
#include "data/ContentReport.h"
#include "data/DataError.h"
#include "data/DataTables.h"
#include "foundation/GlobalConst.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/Application.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Scene.h"
#include "platform/input/Input.h"
#include "platform/input/InputSystem.h"
#include "platform/physics/PhysicsSystem.h"
#include "platform/render/GlWindow.h"
#include "platform/render/RenderSystem.h"
#include "platform/tween/TweenSystem.h"
#include "platform/ui/UISystem.h"
#include "profile/ProfileSeams.h"
#include "race/HeadlessRace.h"
#include "race/MenuSceneSeam.h"
#include "race/RaceScenes.h"
#include "race/RaceUISeam.h"

namespace {
volatile std::sig_atomic_t g_stop = 0;
void OnSignal(int) {
    g_stop = 1;
}

std::string FindResources(const std::string& requested) {
    if (!requested.empty()) return requested;
    if (const char* env = std::getenv("MK_RESOURCES"); env && *env) return env;
    std::error_code ec;
    auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (!ec) {
        for (auto candidate :
             {exe.parent_path() / "resources", exe.parent_path().parent_path() / "resources"})
            if (std::filesystem::is_directory(candidate / "Data", ec)) return candidate.string();
    }
    return MK_DEFAULT_RESOURCES;
}

// Writes the screenshot of the last frame before it is presented, and swaps.
// Runs after the render system has drawn the frame.
class FramePresenter : public EngineSystem {
public:
    FramePresenter(GlWindow* window, std::string screenshot)
        : window_(window), screenshot_(std::move(screenshot)) {}
    void Present() override {
        if (captureNext_ && !screenshot_.empty()) {
            std::string error;
            if (window_->SaveScreenshot(screenshot_, &error))
                Log::Info("App", "screenshot written to " + screenshot_);
            else
                Log::Error("App", "screenshot failed: " + error);
            captureNext_ = false;
        }
        window_->Present();
    }
    void CaptureThisFrame() { captureNext_ = true; }

private:
    GlWindow* window_;
    std::string screenshot_;
    bool captureNext_ = false;
};
}  // namespace

GameApp::GameApp(AppOptions options) : options_(std::move(options)) {}
GameApp::~GameApp() = default;

void GameApp::SetUp() {
    Application::SetResourcesPath(FindResources(options_.resourcesDir));
    if (!options_.dataDir.empty()) Application::SetPersistentDataPath(options_.dataDir);
    uint64_t seed = options_.seed.value_or(
        static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()));
    Random::InitState(seed);
    Log::Info("App", "resources " + Application::ResourcesPath() + ", data " +
                         Application::PersistentDataPath() + ", seed " + std::to_string(seed));
    std::signal(SIGINT, OnSignal);
    std::signal(SIGTERM, OnSignal);
}

void GameApp::InstallFacilities() {
    DataTables::InstallSeams();
    ProfileSeams::Install();
    PhysicsSystem::Install();
    TweenSystem::Install();
    AudioOpenOptions audio;
    audio.headless = options_.headless;
    audio.mute = options_.mute;
    AudioSystem::Open(audio);
}

void GameApp::ShutDown() {
    // Destroying the world runs every OnDisable/OnDestroy (the profile saves there).
    Engine::Get().Reset();
    gallery_.reset();
    UISystem::Uninstall();
    RenderSystem::Uninstall();
    AudioSystem::Close();
}

int GameApp::Run() {
    SetUp();
    if (options_.contentReport) return ContentReport();
    InstallFacilities();
    int status = options_.headless ? RunHeadless() : RunWindowed();
    ShutDown();
    SDL_Quit();
    return status;
}

int GameApp::ContentReport() {
    try {
        WriteContentReport(std::cout);
        return 0;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "mechakart: %s\n", e.what());
        return 1;
    }
}

int GameApp::RunHeadless() {
    if (SDL_Init(SDL_INIT_EVENTS | SDL_INIT_TIMER) != 0) {
        std::fprintf(stderr, "mechakart: cannot start SDL: %s\n", SDL_GetError());
        return 1;
    }
    // The null device: cameras and draws are counted, not drawn.
    RenderSystem::Install(nullptr)->SetScreenSize(options_.windowWidth, options_.windowHeight);
    UISystem::Install();
    // A headless run is a demo session: the driver races, the terminal follows.
    HeadlessRace::Options race;
    race.level = options_.level;
    race.endless = options_.endless;
    race.races = options_.races;
    race.frameSeconds = options_.frameTime;
    race.print = [](const std::string& line) { std::cout << line << std::endl; };
    int frames = 0;
    bool frameLimitReached = false;
    race.stop = [&] {
        if (options_.frames >= 0 && frames++ >= options_.frames) frameLimitReached = true;
        return g_stop != 0 || Application::QuitRequested() || frameLimitReached;
    };
    int status = HeadlessRace::Run(race);
    // Stopping at --frames is what was asked for, not a failure.
    return frameLimitReached ? 0 : status;
}

int GameApp::RunWindowed() {
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER) != 0) {
        std::fprintf(stderr, "mechakart: cannot start video: %s\n", SDL_GetError());
        std::fprintf(stderr, "Run 'mechakart --headless' to play in the terminal.\n");
        return 1;
    }
    WindowOptions wo;
    wo.width = options_.windowWidth;
    wo.height = options_.windowHeight;
    wo.fullscreen = options_.fullscreen;
    std::string error;
    std::unique_ptr<GlWindow> window = GlWindow::Create(wo, &error);
    if (!window) {
        std::fprintf(stderr, "mechakart: %s\n", error.c_str());
        std::fprintf(stderr, "Run 'mechakart --headless' to play in the terminal.\n");
        return 1;
    }
    SDL_DisableScreenSaver();  // the screen never sleeps during play
    InputSystem::Install();
    Input::SetScreenSize(window->width(), window->height());
    RenderSystem::Install(window.get());
    UISystem::Install();
    FramePresenter presenter(window.get(), options_.screenshot);
    Engine& engine = Engine::Get();
    engine.AddSystem(&presenter, 1000);
    const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
    const Uint64 start = SDL_GetPerformanceCounter();
    engine.realtimeClock = [=] {
        return static_cast<double>(SDL_GetPerformanceCounter() - start) / frequency;
    };

    StartWindowedSession();
    // A screenshot run is a capture: fixed frames make frame K the same picture
    // on a fast and on a slow machine.
    const bool fixedFrames = options_.frameTimeGiven || !options_.screenshot.empty();

    Uint64 last = SDL_GetPerformanceCounter();
    bool minimized = false;
    auto handle = [&](const SDL_Event& e) {
        if (e.type == SDL_QUIT) Application::Quit();
        if (e.type != SDL_WINDOWEVENT) return;
        switch (e.window.event) {
            case SDL_WINDOWEVENT_CLOSE:
                Application::Quit();
                break;
            case SDL_WINDOWEVENT_FOCUS_LOST:
                engine.BroadcastApplicationFocus(false);
                break;
            case SDL_WINDOWEVENT_FOCUS_GAINED:
                engine.BroadcastApplicationFocus(true);
                break;
            case SDL_WINDOWEVENT_MINIMIZED:
                if (!minimized) engine.BroadcastApplicationPause(true);
                minimized = true;
                break;
            case SDL_WINDOWEVENT_RESTORED:
                if (minimized) {
                    minimized = false;
                    engine.BroadcastApplicationPause(false);
                    last = SDL_GetPerformanceCounter();  // no background time in the next frame
                }
                break;
            default:
                break;
        }
    };
    for (int frame = 0; options_.frames < 0 || frame < options_.frames;) {
        SDL_Event e;
        Input::NewFrame();
        // While minimized the loop sleeps on events: no frames, no timers.
        bool got = minimized ? SDL_WaitEventTimeout(&e, 100) : SDL_PollEvent(&e);
        while (got) {
            handle(e);
            Input::ProcessEvent(e);
            got = SDL_PollEvent(&e);
        }
        if (g_stop || Application::QuitRequested()) break;
        if (minimized) continue;
        Uint64 now = SDL_GetPerformanceCounter();
        float dt = fixedFrames ? options_.frameTime
                               : static_cast<float>(static_cast<double>(now - last) / frequency);
        last = now;
        ++frame;
        FeedPresses(frame);
        if (options_.frames >= 0 && frame == options_.frames) presenter.CaptureThisFrame();
        engine.Frame(dt);
    }
    EndWindowedSession();
    engine.RemoveSystem(&presenter);
    engine.realtimeClock = nullptr;
    // The world goes before the GL context it draws with.
    Engine::Get().Reset();
    gallery_.reset();
    UISystem::Uninstall();
    RenderSystem::Uninstall();
    return 0;
}

void GameApp::StartWindowedSession() {
    if (options_.uiGallery) {
        gallery_ = std::make_unique<UIGallery>();
        gallery_->Build();
        return;
    }
    // The race is seen: roads, scenery, cars and effects are built with it.
    RaceScenes::withLooks = true;
    RaceScenes::autoplay = options_.autoplay;
    RaceScenes::Register();
    RaceUISeam::leaveAfterResult = true;
    // Race after race: the chosen one first, then each next level (the endless
    // mode again), until the window closes.
    MenuSceneSeam::nextRace = [this, planned = 0](MenuSceneSeam::PlannedRace& race) mutable {
        race.endless = options_.endless;
        const int maxLevel = std::max(GlobalConst::MaxLevel(), 1);
        race.level = (options_.level - 1 + planned) % maxLevel + 1;
        ++planned;
        Log::Info("App", race.endless ? std::string("endless race") : "level " + std::to_string(race.level));
        return true;
    };
    GlobalConst::FirstIn = true;
    SceneManager::LoadScene("UIScene");
}

void GameApp::EndWindowedSession() {
    MenuSceneSeam::nextRace = nullptr;
    RaceUISeam::leaveAfterResult = false;
}

void GameApp::FeedPresses(int frame) {
    for (const AppOptions::KeyPress& press : options_.presses) {
        const bool down = frame == press.from;
        const bool up = frame == press.to + 1;
        if (!down && !up) continue;
        SDL_Event e{};
        e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
        e.key.state = down ? SDL_PRESSED : SDL_RELEASED;
        e.key.keysym.sym = SDL_GetKeyFromName(press.key.c_str());
        e.key.keysym.scancode = SDL_GetScancodeFromKey(e.key.keysym.sym);
        Input::ProcessEvent(e);
    }
}
