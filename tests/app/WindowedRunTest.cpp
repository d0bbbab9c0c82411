// The windowed game run briefly in an offscreen window (skipped where no GL
// window can be made, except in CI).
#include <gtest/gtest.h>

#include <SDL.h>
#include <signal.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "GameProcess.h"
#include "app/CommandLine.h"
#include "app/GameApp.h"
#include "platform/core/Log.h"
#include "profile/PlayerData.h"
#include "race/scenes/GameSession.h"

namespace {
// Muted, the game wants no sound device: asking the system's one anyway fills
// the terminal with the audio library's complaints on machines without sound.
TEST(WindowedRunTest, AMutedGameAsksForNoSoundDevice) {
    TempFolder data("mk-windowed");
    GameProcess game({"--mute", "--frames", "3", "--window", "320x240", "--data-dir", data.path(),
                      "--resources", MK_SHIPPED_RESOURCES},
                     [] {
                         std::vector<std::string> env = OffscreenWindowEnv();
                         env.push_back("SDL_AUDIODRIVER");
                         return env;
                     }());
    const int status = game.Wait();
    if (status != 0 && !std::getenv("CI") &&
        game.err().find("Run 'mechakart --headless'") != std::string::npos)
        GTEST_SKIP() << "no offscreen GL window here: " << game.err();
    ASSERT_EQ(status, 0) << game.err();
    EXPECT_NE(game.err().find("Audio: opened on driver dummy"), std::string::npos) << game.err();
    for (const char* noise : {"ALSA", "no audio device"})
        EXPECT_EQ(game.err().find(noise), std::string::npos) << game.err();
}

// F11 switches to full screen and back, as the player's keys reach the game.
TEST(WindowedRunTest, F11TogglesFullScreen) {
    TempFolder data("mk-fullscreen");
    GameProcess game({"--mute", "--frames", "12", "--window", "320x240", "--press", "F11@3", "--press", "F11@8",
                      "--data-dir", data.path(), "--resources", MK_SHIPPED_RESOURCES},
                     OffscreenWindowEnv());
    const int status = game.Wait();
    if (status != 0 && !std::getenv("CI") &&
        game.err().find("Run 'mechakart --headless'") != std::string::npos)
        GTEST_SKIP() << "no offscreen GL window here: " << game.err();
    ASSERT_EQ(status, 0) << game.err();
    const size_t on = game.err().find("App: full screen");
    ASSERT_NE(on, std::string::npos) << game.err();
    EXPECT_NE(game.err().find("App: windowed", on), std::string::npos) << game.err();
}

// A race that cannot be set up is not raced: the game goes back to the menus
// (which plan the next level) and nothing of that race reaches the profile.
TEST(WindowedRunTest, ARaceThatCannotBeSetUpGoesBackToTheMenus) {
    TempFolder resources("mk-windowed-broken");
    TempFolder data("mk-windowed-broken-data");
    ASSERT_TRUE(CopyResourcesWithCell(resources.path(), "RoadData.txt", "1,", 1, "5*0*5"));
    GameProcess game({"--autoplay", "--mute", "--level", "1", "--seed", "1", "--frame-time", "0.3",
                      "--window", "320x240", "--data-dir", data.path(), "--resources", resources.path()},
                     OffscreenWindowEnv());
    const bool next = game.WaitFor("App: level 2");
    if (!next && !std::getenv("CI") && game.err().find("Run 'mechakart --headless'") != std::string::npos)
        GTEST_SKIP() << "no offscreen GL window here: " << game.err();
    ASSERT_TRUE(next) << game.err();
    game.Signal(SIGTERM);
    EXPECT_EQ(game.Wait(), 0) << game.err();
    EXPECT_NE(game.err().find("Race: the race cannot start: Data/RoadData row 1 column Content"),
              std::string::npos)
        << game.err();
    EXPECT_EQ(game.err().find("race result"), std::string::npos) << game.err();
    GameSessionOptions options;
    options.resourcesPath = MK_SHIPPED_RESOURCES;
    options.dataPath = data.path();
    GameSession session(options);
    EXPECT_EQ(PlayerData::Instance().GetLevelStarState(1), 0);
    EXPECT_EQ(PlayerData::Instance().GetCurrentChallengeLevel(), 1);
}

// On the way to the background (or losing focus) a desktop or phone may end the
// process without another word: the profile and settings are saved right then.
TEST(WindowedRunTest, GoingToTheBackgroundOrLosingFocusSavesAtOnce) {
    TempFolder data("mk-background");
    const char* oldDriver = std::getenv("SDL_VIDEODRIVER");
    const std::string restore = oldDriver ? oldDriver : "";
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    ParseResult parsed = ParseCommandLine({"--mute", "--window", "320x240", "--frame-time", "0.05",
                                           "--data-dir", data.path(), "--resources", MK_SHIPPED_RESOURCES});
    ASSERT_EQ(parsed.error, "");
    std::vector<std::string> lines;
    // Once the window draws, the system's events are queued: background, focus
    // lost, minimised and back, then the window closing. The loop takes them in that order.
    Log::Sink old = Log::SetSink([&](const LogRecord& r) {
        lines.push_back(r.tag + ": " + r.message);
        if (r.message != "renderer installed on GL") return;
        SDL_Event e{};
        e.type = SDL_APP_WILLENTERBACKGROUND;
        SDL_PushEvent(&e);
        e = SDL_Event{};
        e.type = SDL_WINDOWEVENT;
        e.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
        SDL_PushEvent(&e);
        for (Uint8 windowEvent : {SDL_WINDOWEVENT_MINIMIZED, SDL_WINDOWEVENT_RESTORED}) {
            e = SDL_Event{};
            e.type = SDL_WINDOWEVENT;
            e.window.event = windowEvent;
            SDL_PushEvent(&e);
        }
        e = SDL_Event{};
        e.type = SDL_QUIT;
        SDL_PushEvent(&e);
    });
    const int status = GameApp(parsed.options).Run();
    Log::SetSink(old);
    if (restore.empty())
        unsetenv("SDL_VIDEODRIVER");
    else
        setenv("SDL_VIDEODRIVER", restore.c_str(), 1);
    bool windowMade = false;
    for (const std::string& l : lines) windowMade = windowMade || l == "Render: renderer installed on GL";
    if (!windowMade && !std::getenv("CI")) GTEST_SKIP() << "no offscreen GL window here";
    ASSERT_EQ(status, 0);
    std::vector<std::string> saves;
    for (const std::string& l : lines)
        if (l.rfind("App: profile and settings saved", 0) == 0) saves.push_back(l);
    const std::vector<std::string> expected = {"App: profile and settings saved (going to the background)",
                                               "App: profile and settings saved (focus lost)",
                                               "App: profile and settings saved (minimised)",
                                               "App: profile and settings saved (window closed)"};
    EXPECT_EQ(saves, expected);
}
}  // namespace
