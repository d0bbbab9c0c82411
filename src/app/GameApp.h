#pragma once
// Runs the game: sets up paths and the random seed, opens the window (or not),
// drives the engine loop and shuts everything down in order.
#include <memory>
#include <optional>
#include <vector>

#include <SDL_events.h>

#include "app/CommandLine.h"
#include "race/scenes/GameSession.h"

class UIGallery;
class UIContent;

class GameApp {
public:
    explicit GameApp(AppOptions options);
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
    AppOptions options_;
    std::optional<GameSession> session_;
    std::unique_ptr<UIGallery> gallery_;
    std::unique_ptr<UIContent> uiContent_;
};
