#pragma once
// Runs the game: sets up paths and the random seed, opens the window (or not),
// drives the engine loop and shuts everything down in order.
#include <memory>
#include <optional>
#include <vector>

#include <SDL_events.h>

#include "app/CommandLine.h"
#include "app/StartupReport.h"
#include "race/scenes/GameSession.h"

class UIGallery;
class UIContent;

class GameApp {
public:
    // `mainEnteredAt`: StartupReport::SinceProcessStart() as main began (-1: unknown).
    explicit GameApp(AppOptions options, double mainEnteredAt = -1);
    ~GameApp();
    // Process exit status.
    int Run();

private:
    int RunHeadless();
    int RunWindowed();
    // Paths, seed, signals and the session that owns the run's global state.
    void SetUp();
    int ContentReport();
    // False (with the message and usage printed) for a --level past the last level.
    bool LevelExists();
    // Gives the --hero to the profile and selects it; false (told why) when there is none.
    bool GiveHero();
    void ShutDown();
    // The windowed game: the menu scene first, then race after race.
    void StartWindowedSession();
    void EndWindowedSession();
    // --preview-module: the scene holding the module, with the module shown once built.
    void StartModulePreview();
    // The start-up object with the log switch and the diagnostics keys.
    void StartDiagnostics();
    // The scripted key presses and clicks of this frame, as SDL events.
    void FeedPresses(int frame, std::vector<SDL_Event>& out);
    // After each frame of a launch on the menus, until the main menu takes input:
    // marks the stages the frame reached. True once the menu took input.
    bool ObserveStartup(double workSeconds, double beganAt, double endedAt);
    // The start-up line, logged (and with --bench startup printed); the exit status.
    int ReportStartup();
    void Mark(StartupReport::Stage stage) { startup_.Mark(stage, StartupReport::SinceProcessStart()); }
    AppOptions options_;
    std::optional<GameSession> session_;
    std::unique_ptr<UIGallery> gallery_;
    std::unique_ptr<UIContent> uiContent_;
    StartupReport startup_;
    bool watchStartup_ = false;  // this launch opens on the main menu
    bool startupReported_ = false;
};
