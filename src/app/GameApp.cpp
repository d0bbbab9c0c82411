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
#include <thread>

#include <unistd.h>

#include "app/CursorIdleHider.h"
#include "app/FramePacer.h"
#include "app/UIContent.h"
#include "app/UIGallery.h"
#include "data/ContentReport.h"
#include "data/DataError.h"
#include "data/ModelData.h"
#include "foundation/EnumNames.h"
#include "foundation/GlobalConst.h"
#include "foundation/OlmarMain.h"
#include "platform/core/Application.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/input/Input.h"
#include "platform/input/InputSystem.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/render/GlWindow.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/Screen.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UISystem.h"
#include "platform/ui/text/TextContext.h"
#include "profile/PlayerData.h"
#include "race/scenes/HeadlessRace.h"
#include "race/scenes/LoadingPage.h"
#include "race/scenes/MenuSceneSeam.h"
#include "race/scenes/RaceUISeam.h"
#include "screens/ScreenTypes.h"
#include "ui/modules/GameUIManager.h"
#include "ui/modules/UIManager.h"
#include "ui/modules/UIModuleTypes.h"
#include "ui/scenes/ModulePreview.h"
#include "ui/scenes/SceneUI.h"
#include "ui/widgets/WidgetTypes.h"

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

// Writes the frame's screenshots (the last frame's, the --shot frames') before
// it is presented, and swaps. Runs after the render system has drawn the frame.
class FramePresenter : public EngineSystem {
public:
    explicit FramePresenter(GlWindow* window) : window_(window) {}
    void Present() override {
        for (const std::string& file : pending_) {
            std::string error;
            if (window_->SaveScreenshot(file, &error))
                Log::Info("App", "screenshot written to " + file);
            else
                Log::Error("App", "screenshot failed: " + error);
        }
        pending_.clear();
        window_->Present();
    }
    void CaptureThisFrame(const std::string& file) {
        if (!file.empty()) pending_.push_back(file);
    }

private:
    GlWindow* window_;
    std::vector<std::string> pending_;
};
}  // namespace

GameApp::GameApp(AppOptions options, double mainEnteredAt) : options_(std::move(options)) {
    if (mainEnteredAt >= 0) startup_.Mark(StartupReport::Stage::Main, mainEnteredAt);
}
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
        audio.loopClock = options_.headless;
        audio.mute = options_.mute;
        // Muted, no device is wanted: asking the system's driver only prints its complaints.
        if (options_.mute) audio.driver = "dummy";
        session.audio = audio;
    }
    const uint64_t seed = session.seed;
    session_.emplace(std::move(session));
    // The component and layout types the module layouts carry, once per process;
    // then both scenes build their UI (headless too: the same flow as in a window).
    UIModuleTypes::RegisterAll();
    WidgetTypes::RegisterAll();
    ScreenTypes::RegisterAll();
    SceneUI::Install();
    Log::Info("App", "resources " + Application::ResourcesPath() + ", data " +
                         Application::PersistentDataPath() + ", seed " + std::to_string(seed));
    InstallQuitSignals();
    Mark(StartupReport::Stage::Session);
}

void GameApp::ShutDown() {
    // The profile and settings were saved when the loop ended; nothing here saves.
    Engine::Get().Reset();
    gallery_.reset();
    uiContent_.reset();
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
    if (!LevelExists() || !GiveHero()) {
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

bool GameApp::GiveHero() {
    if (!options_.hero) return true;
    const int id = *options_.hero;
    try {
        const ModelData& heroes = ModelData::Instance();
        if (!heroes.HasRow(id) || !heroes.GetIsUse(id)) {
            std::fprintf(stderr, "mechakart: --hero %d: there is no such hero in the character table\n", id);
            return false;
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "mechakart: --hero %d: %s\n", id, e.what());
        return false;
    }
    PlayerData& profile = PlayerData::Instance();
    profile.UpdateModelState(id);
    profile.SetSelectedModel(id);
    Log::Info("App", "racing with hero " + std::to_string(id));
    return true;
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
    // The screens run as in a window, but nobody sees their layout: a walk a second.
    UISystem::Install()->walkInterval = 60;
    StartDiagnostics();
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
    if (!HeadlessRace::failure.empty())
        std::fprintf(stderr, "mechakart: %s\n", HeadlessRace::failure.c_str());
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
    Mark(StartupReport::Stage::Video);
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
    Mark(StartupReport::Stage::Window);
    SDL_DisableScreenSaver();  // the screen never sleeps during play
    InputSystem::Install();
    Input::SetScreenSize(window->width(), window->height());
    RenderSystem* renderer = RenderSystem::Install(window.get());
    UISystem::Install();
    FramePresenter presenter(window.get());
    Engine& engine = Engine::Get();
    engine.AddSystem(&presenter, 1000);
    const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
    const Uint64 start = SDL_GetPerformanceCounter();
    engine.realtimeClock = [=] {
        return static_cast<double>(SDL_GetPerformanceCounter() - start) / frequency;
    };

    // A benchmark counts the errors logged on the way to the menu.
    Log::Sink consoleSink;
    if (options_.benchStartup)
        consoleSink = Log::SetSink([this, colour = isatty(fileno(stderr)) != 0](const LogRecord& record) {
            if (record.level == LogLevel::Error) startup_.CountError();
            std::fprintf(stderr, "%s\n", Log::Format(record, colour).c_str());
        });
    StartWindowedSession();
    // A screenshot run is a capture: fixed frames make frame K the same picture
    // on a fast and on a slow machine, as fast as the machine draws them.
    // Other runs keep to the game's frame-rate target.
    const bool fixedFrames =
        options_.frameTimeGiven || !options_.screenshot.empty() || !options_.shots.empty();
    FramePacer pacer;
    using SteadyClock = std::chrono::steady_clock;
    const auto steadyStart = SteadyClock::now();
    auto steadySeconds = [&] { return std::chrono::duration<double>(SteadyClock::now() - steadyStart).count(); };
    // A benchmark that never reaches the menu gives up after this long.
    constexpr double kStartupLimitSeconds = 30;
    int status = 0;

    Uint64 last = SDL_GetPerformanceCounter();
    bool minimized = false;
    bool mouseMoved = false;
    bool resized = false;
    std::vector<SDL_Event> scripted;
    float sinceResize = 0;  // real seconds since the window's size last changed
    CursorIdleHider cursor;
    auto handle = [&](const SDL_Event& e) {
        if (e.type == SDL_QUIT) Application::Quit();
        if (e.type == SDL_MOUSEMOTION) mouseMoved = true;
        // On the way to the background the process may be ended without notice.
        if (e.type == SDL_APP_WILLENTERBACKGROUND || e.type == SDL_APP_TERMINATING)
            SavePlayerState("going to the background");
        // F11 and Alt+Enter switch between the window and full screen.
        if (e.type == SDL_KEYDOWN && !e.key.repeat &&
            (e.key.keysym.sym == SDLK_F11 ||
             ((e.key.keysym.sym == SDLK_RETURN || e.key.keysym.sym == SDLK_KP_ENTER) &&
              (e.key.keysym.mod & KMOD_ALT))))
        {
            window->SetFullscreen(!window->fullscreen());
            Log::Info("App", window->fullscreen() ? "full screen" : "windowed");
        }
        if (e.type != SDL_WINDOWEVENT) return;
        switch (e.window.event) {
            case SDL_WINDOWEVENT_SIZE_CHANGED:
                resized = true;
                break;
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
        const float realDt = static_cast<float>(static_cast<double>(now - last) / frequency);
        float dt = fixedFrames ? options_.frameTime : realDt;
        last = now;
        // Every screen lays itself out from the screen size each frame; the art
        // and fonts follow the new height once the size has settled (a drag
        // sends many sizes, and each reload rasterises the sprites again).
        if (resized) {
            resized = false;
            if (renderer->SyncWindowSize()) {
                Input::SetScreenSize(Screen::width(), Screen::height());
                sinceResize = 0;
            }
        }
        if (uiContent_ && uiContent_->loadedHeight() != Screen::height() && (sinceResize += realDt) > 0.25f)
            uiContent_->Load(Screen::height());
        ++frame;
        const Scene* scene = SceneManager::GetActiveScene();
        const bool wasVisible = cursor.visible();
        if (cursor.Update(dt, mouseMoved, scene && scene->name() == "GameScene") != wasVisible)
            SDL_ShowCursor(cursor.visible() ? SDL_ENABLE : SDL_DISABLE);
        mouseMoved = false;
        // Scripted input takes the same way as the system's: the app's keys too (F11).
        scripted.clear();
        FeedPresses(frame, scripted);
        for (const SDL_Event& se : scripted) {
            handle(se);
            Input::ProcessEvent(se);
        }
        if (frame == options_.closeAt) {
            // Through SDL's queue, as the window manager's close button arrives: seen next frame.
            SDL_Event close{};
            close.type = SDL_WINDOWEVENT;
            close.window.event = SDL_WINDOWEVENT_CLOSE;
            close.window.windowID = SDL_GetWindowID(window->sdlWindow());
            SDL_PushEvent(&close);
        }
        if (options_.frames >= 0 && frame == options_.frames) presenter.CaptureThisFrame(options_.screenshot);
        for (const AppOptions::Shot& shot : options_.shots)
            if (shot.frame == frame) presenter.CaptureThisFrame(shot.file);
        const double began = StartupReport::SinceProcessStart();
        engine.Frame(dt);
        const double ended = StartupReport::SinceProcessStart();
        if (watchStartup_ && !startupReported_ &&
            (ObserveStartup(ended - began, began, ended) ||
             (options_.benchStartup && ended > kStartupLimitSeconds)))
        {
            status = ReportStartup();
            if (options_.benchStartup) break;
        }
        if (!fixedFrames) {
            const double wait = pacer.WaitBeforeNextFrame(steadySeconds(), Application::targetFrameRate);
            if (wait > 0) std::this_thread::sleep_for(std::chrono::duration<double>(wait));
        }
    }
    // The end of the run before the menu took input: a benchmark reports what it reached.
    if (options_.benchStartup && !startupReported_) status = ReportStartup();
    SavePlayerState(g_stop                         ? "quit signal"
                    : Application::QuitRequested() ? "window closed"
                                                   : "end of the run");
    EndWindowedSession();
    if (options_.benchStartup) Log::SetSink(consoleSink);
    SDL_ShowCursor(SDL_ENABLE);
    engine.RemoveSystem(&presenter);
    engine.realtimeClock = nullptr;
    // The world goes before the GL context it draws with.
    Engine::Get().Reset();
    gallery_.reset();
    uiContent_.reset();
    UISystem::Uninstall();
    RenderSystem::Uninstall();
    return status;
}

bool GameApp::ObserveStartup(double workSeconds, double beganAt, double endedAt) {
    using S = StartupReport::Stage;
    const bool pageShown = LoadingPage::Instance && LoadingPage::Instance->isShown();
    startup_.Frame(workSeconds, beganAt, endedAt, pageShown);
    if (pageShown) startup_.Mark(S::FirstFrame, endedAt);
    if (GlobalConst::IsReady && GlobalConst::IsUIReady) startup_.Mark(S::ModulesReady, endedAt);
    auto* menu = dynamic_cast<UIManager*>(SceneUI::CurrentManager());
    if (!menu) return false;
    if (menu->created()) startup_.Mark(S::ModulesBuilt, endedAt);
    if (startup_.Reached(S::FirstFrame) && !pageShown) startup_.Mark(S::PageDone, endedAt);
    // The menu takes input once it is the top module, on screen, with the page gone.
    UIBoxBase* mainMenu = menu->Controller(UISceneModuleType::MainInterface);
    if (pageShown || menu->curBoxType != UISceneModuleType::MainInterface || !mainMenu ||
        !mainMenu->gameObject()->activeInHierarchy())
        return false;
    startup_.Mark(S::Interactive, endedAt);
    // The report waits for the rest of the creation sequence if the menu came first.
    return startup_.Reached(S::ModulesBuilt);
}

int GameApp::ReportStartup() {
    startupReported_ = true;
    const std::string line = startup_.Line();
    Log::Info("App", line);
    Log::Info("App", startup_.FramesLine());
    if (!options_.benchStartup) return 0;
    std::printf("%s\n", line.c_str());
    std::fflush(stdout);
    const std::string failure = startup_.Failure();
    if (failure.empty()) return 0;
    std::fprintf(stderr, "mechakart: --bench startup: %s\n", failure.c_str());
    return 1;
}

void GameApp::StartWindowedSession() {
    StartDiagnostics();
    if (options_.uiGallery) {
        gallery_ = std::make_unique<UIGallery>();
        gallery_->Build();
        return;
    }
    uiContent_ = std::make_unique<UIContent>();
    uiContent_->Load(Screen::height());
    // The glyphs stay drawn in the atlas; the sizes the next scene sets new text
    // in open again.
    SceneManager::AddSceneUnloadedListener([](const std::string&) {
        if (UILabel::defaultContext) UILabel::defaultContext->fonts().CloseHandles();
    });
    SceneManager::AddSceneBuildListener([this](const std::string& scene) {
        if (uiContent_) uiContent_->SetScene(scene);
    });
    Mark(StartupReport::Stage::Content);
    if (!options_.previewModule.empty()) {
        StartModulePreview();
        return;
    }
    RaceUISeam::leaveAfterResult = !options_.stay;
    RaceUISeam::onResult = [](const RaceResult& r) {
        Log::Info("App", "race result: " + HeadlessRace::Summary(r));
    };
    GlobalConst::FirstIn = true;
    // Without a race asked for, the player starts on the main menu and chooses.
    if (!options_.levelGiven && !options_.endless && !options_.autoplay) {
        watchStartup_ = true;
        SceneManager::LoadScene("UIScene");
        return;
    }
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

void GameApp::StartDiagnostics() {
    // The log switch and the diagnostics keys (F3, F4) for the whole run.
    GameObject* diagnostics = GameObject::Create("OlmarMain");
    GameObject::DontDestroyOnLoad(diagnostics);
    auto* olmar = diagnostics->AddComponent<OlmarMain>();
    if (options_.showFps) olmar->ToggleFps();
}

void GameApp::StartModulePreview() {
    const UISceneModuleType type = EnumParse<UISceneModuleType>(options_.previewModule, false).value();
    // The menus show most modules; a race-only one is previewed over a race.
    const bool inRace = !UIManager::Creates(type) && GameUIManager::Creates(type);
    SceneUI::onBuilt = [type, inRace](GameObject* root, ModuleManager* manager) {
        if ((dynamic_cast<GameUIManager*>(manager) != nullptr) != inRace) return;
        auto* preview = root->AddComponent<ModulePreview>();
        preview->manager = manager;
        preview->type = type;
    };
    if (inRace) {
        RaceUISeam::leaveAfterResult = false;
        MenuSceneSeam::nextRace = [this](MenuSceneSeam::PlannedRace& race) {
            race.endless = options_.endless;
            race.level = options_.level;
            return true;
        };
    }
    Log::Info("App",
              "previewing module " + options_.previewModule + (inRace ? " in a race" : " in the menus"));
    GlobalConst::FirstIn = true;
    SceneManager::LoadScene("UIScene");
}

void GameApp::EndWindowedSession() {
    MenuSceneSeam::nextRace = nullptr;
    RaceUISeam::onResult = nullptr;
    RaceUISeam::leaveAfterResult = false;
}

void GameApp::FeedPresses(int frame, std::vector<SDL_Event>& out) {
    for (const AppOptions::Click& click : options_.clicks) {
        if (frame != click.frame && frame != click.frame + 1) continue;
        SDL_Event e{};
        if (frame == click.frame) {
            // The pointer gets there first, as a real mouse's would.
            e.type = SDL_MOUSEMOTION;
            e.motion.x = click.x;
            e.motion.y = click.y;
            out.push_back(e);
            e = SDL_Event{};
        }
        e.type = frame == click.frame ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
        e.button.button = SDL_BUTTON_LEFT;
        e.button.state = frame == click.frame ? SDL_PRESSED : SDL_RELEASED;
        e.button.clicks = 1;
        e.button.x = click.x;
        e.button.y = click.y;
        out.push_back(e);
    }
    for (const AppOptions::KeyPress& press : options_.presses) {
        const bool down = frame == press.from;
        const bool up = frame == press.to + 1;
        if (!down && !up) continue;
        SDL_Event e{};
        e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
        e.key.state = down ? SDL_PRESSED : SDL_RELEASED;
        e.key.keysym.sym = SDL_GetKeyFromName(press.key.c_str());
        e.key.keysym.scancode = SDL_GetScancodeFromKey(e.key.keysym.sym);
        out.push_back(e);
    }
}
