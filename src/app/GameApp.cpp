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

#include "app/CursorIdleHider.h"
#include "app/UIGallery.h"
#include "data/ContentReport.h"
#include "data/DataError.h"
#include "foundation/GlobalConst.h"
#include "platform/core/Application.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/prefs/PlayerPrefs.h"
#include "profile/PlayerData.h"
#include "platform/input/Input.h"
#include "platform/input/InputSystem.h"
#include "platform/render/GlWindow.h"
#include "platform/render/RenderSystem.h"
#include "platform/ui/UISystem.h"
#include "race/scenes/HeadlessRace.h"
#include "race/scenes/MenuSceneSeam.h"
#include "race/scenes/RaceUISeam.h"

namespace {
// Set by SIGINT and SIGTERM; the loop sees it, saves and leaves. A handler may
// do nothing else safely.
volatile std::sig_atomic_t g_stop = 0;
extern "C" void OnSignal(int) {
    g_stop = 1;
}

void InstallQuitSignals() {
    struct sigaction action {};
    action.sa_handler = OnSignal;
    sigemptyset(&action.sa_mask);
    sigaction(SIGINT, &action, nullptr);
    sigaction(SIGTERM, &action, nullptr);
}

// What the player has must survive a quit or a trip to the background: the
// profile (with the last committed result) and the preferences.
void SavePlayerState(const char* why) {
    const bool profile = PlayerData::Instance().SaveData();
    const bool prefs = PlayerPrefs::Save();
    if (profile && prefs) Log::Info("App", std::string("profile and settings saved (") + why + ")");
}

std::string FindResources(const std::string& requested) {
    if (!requested.empty()) return requested;
    if (const char* env = std::getenv("MK_RESOURCES"); env && *env) return env;
    // Next to the executable, never the working folder: an installed game
    // (<prefix>/bin/mechakart) has its resources in <prefix>/share/mechakart;
    // a build or an unpacked folder has them beside it or one level up.
    std::error_code ec;
    auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (!ec) {
        const auto bin = exe.parent_path();
        for (auto candidate : {bin.parent_path() / "share" / "mechakart" / "resources", bin / "resources",
                               bin.parent_path() / "resources"})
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
    GameSessionOptions session;
    session.resourcesPath = FindResources(options_.resourcesDir);
    session.dataPath = options_.dataDir.empty() ? Application::PersistentDataPath() : options_.dataDir;
    session.seed = options_.seed.value_or(
        static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()));
    // The race is seen in the window: roads, scenery, cars and effects are built
    // with it. A headless run is a demo: the driver always races.
    session.withLooks = !options_.headless;
    session.autoplay = options_.autoplay || options_.headless;
    if (!options_.contentReport) {
        AudioOpenOptions audio;
        audio.headless = options_.headless;
        audio.mute = options_.mute;
        // Muted, no device is wanted: asking the system's driver only prints its complaints.
        if (options_.mute) audio.driver = "dummy";
        session.audio = audio;
    }
    const uint64_t seed = session.seed;
    session_.emplace(std::move(session));
    Log::Info("App", "resources " + Application::ResourcesPath() + ", data " +
                         Application::PersistentDataPath() + ", seed " + std::to_string(seed));
    InstallQuitSignals();
}

void GameApp::ShutDown() {
    // The profile and settings were saved when the loop ended; nothing here saves.
    Engine::Get().Reset();
    gallery_.reset();
    UISystem::Uninstall();
    RenderSystem::Uninstall();
    session_.reset();  // every hook and flag of the run; the audio closes
}

int GameApp::Run() {
    SetUp();
    if (options_.contentReport) {
        const int status = ContentReport();
        session_.reset();
        return status;
    }
    if (!LevelExists()) {
        session_.reset();
        return 2;
    }
    int status = options_.headless ? RunHeadless() : RunWindowed();
    ShutDown();
    SDL_Quit();
    return status;
}

bool GameApp::LevelExists() {
    if (options_.endless) return true;
    int levels = 0;
    try {
        levels = GlobalConst::MaxLevel();
    } catch (const std::exception&) {
        return true;  // the tables cannot say: the race's set-up reports why
    }
    if (levels <= 0 || options_.level <= levels) return true;
    std::fprintf(stderr, "mechakart: --level %d does not exist: the levels are 1 to %d\n\n%s", options_.level,
                 levels, UsageText().c_str());
    return false;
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
    race.stayAfterLast = options_.stay;
    int status = HeadlessRace::Run(race);
    if (!HeadlessRace::failure.empty()) std::fprintf(stderr, "mechakart: %s\n", HeadlessRace::failure.c_str());
    SavePlayerState(g_stop ? "quit signal" : "end of the session");
    // A quit asked for by a signal is an ending, not a failure.
    if (g_stop && HeadlessRace::failure.empty()) return 0;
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
    wo.iconPath = Application::ResourcesPath() + "/Icons/mechakart-256.png";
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
    bool mouseMoved = false;
    CursorIdleHider cursor;
    auto handle = [&](const SDL_Event& e) {
        if (e.type == SDL_QUIT) Application::Quit();
        if (e.type == SDL_MOUSEMOTION) mouseMoved = true;
        // On the way to the background the process may be ended without notice.
        if (e.type == SDL_APP_WILLENTERBACKGROUND || e.type == SDL_APP_TERMINATING)
            SavePlayerState("going to the background");
        if (e.type != SDL_WINDOWEVENT) return;
        switch (e.window.event) {
            case SDL_WINDOWEVENT_CLOSE:
                Application::Quit();
                break;
            case SDL_WINDOWEVENT_FOCUS_LOST:
                engine.BroadcastApplicationFocus(false);
                SavePlayerState("focus lost");
                break;
            case SDL_WINDOWEVENT_FOCUS_GAINED:
                engine.BroadcastApplicationFocus(true);
                break;
            case SDL_WINDOWEVENT_MINIMIZED:
                if (!minimized) {
                    engine.BroadcastApplicationPause(true);
                    SavePlayerState("minimised");
                }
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
        const Scene* scene = SceneManager::GetActiveScene();
        const bool wasVisible = cursor.visible();
        if (cursor.Update(dt, mouseMoved, scene && scene->name() == "GameScene") != wasVisible)
            SDL_ShowCursor(cursor.visible() ? SDL_ENABLE : SDL_DISABLE);
        mouseMoved = false;
        FeedPresses(frame);
        if (options_.frames >= 0 && frame == options_.frames) presenter.CaptureThisFrame();
        engine.Frame(dt);
    }
    SavePlayerState(g_stop ? "quit signal" : Application::QuitRequested() ? "window closed" : "end of the run");
    EndWindowedSession();
    SDL_ShowCursor(SDL_ENABLE);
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
    RaceUISeam::leaveAfterResult = !options_.stay;
    RaceUISeam::onResult = [](const RaceResult& r) { Log::Info("App", "race result: " + HeadlessRace::Summary(r)); };
    // Race after race: the chosen one first, then each next level (the endless
    // mode again), until the window closes.
    MenuSceneSeam::nextRace = [this, planned = 0](MenuSceneSeam::PlannedRace& race) mutable {
        race.endless = options_.endless;
        const int maxLevel = std::max(GlobalConst::MaxLevel(), 1);
        race.level = (options_.level - 1 + planned) % maxLevel + 1;
        planned = (planned + 1) % maxLevel;
        Log::Info("App", race.endless ? std::string("endless race") : "level " + std::to_string(race.level));
        return true;
    };
    GlobalConst::FirstIn = true;
    SceneManager::LoadScene("UIScene");
}

void GameApp::EndWindowedSession() {
    MenuSceneSeam::nextRace = nullptr;
    RaceUISeam::onResult = nullptr;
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
