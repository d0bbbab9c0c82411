// `mechakart --bench startup` in an offscreen window: one line of figures once
// the main menu takes input, then the exit (skipped where no GL window can be
// made, except in CI).
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include "GameProcess.h"
#include "platform/prefs/PlayerPrefs.h"
#include "profile/PlayerData.h"
#include "race/scenes/GameSession.h"

namespace {
// "startup main=8 session=30 ... errors=0" as key -> number.
std::map<std::string, double> Figures(const std::string& out) {
    std::map<std::string, double> figures;
    const size_t at = out.find("startup main=");
    if (at == std::string::npos) return figures;
    std::istringstream line(out.substr(at, out.find('\n', at) - at));
    std::string word;
    line >> word;
    while (line >> word) {
        const size_t eq = word.find('=');
        if (eq != std::string::npos) figures[word.substr(0, eq)] = std::stod(word.substr(eq + 1));
    }
    return figures;
}

bool NoWindowHere(int status, const GameProcess& game) {
    return status != 0 && !std::getenv("CI") && game.err().find("Run 'mechakart --headless'") != std::string::npos;
}

TEST(StartupBenchTest, TheLaunchReachesTheMenuStageByStage) {
    TempFolder data("mk-startup");
    GameProcess game({"--bench", "startup", "--mute", "--window", "640x360", "--data-dir", data.path(),
                      "--resources", MK_SHIPPED_RESOURCES},
                     OffscreenWindowEnv());
    const int status = game.Wait();
    if (NoWindowHere(status, game)) GTEST_SKIP() << "no offscreen GL window here: " << game.err();
    ASSERT_EQ(status, 0) << game.err();
    auto f = Figures(game.out());
    ASSERT_FALSE(f.empty()) << game.out();
    const char* order[] = {"main",          "session",       "video",     "window",     "content",
                           "first_frame",   "modules_ready", "page_done", "interactive"};
    for (size_t i = 1; i < std::size(order); ++i)
        EXPECT_LE(f[order[i - 1]], f[order[i]]) << order[i - 1] << " then " << order[i] << "\n" << game.out();
    EXPECT_GE(f["main"], 0);
    EXPECT_LE(f["modules_built"], f["interactive"]);
    // The menu's first modules are built one per frame after the page is up:
    // the ready flags cannot come with the first frame.
    EXPECT_GT(f["modules_ready"], f["first_frame"]) << game.out();
    // The bar counts one step a frame for 60 frames, then holds 0.2 s.
    EXPECT_GE(f["page_frames"], 61) << game.out();
    // The frame-rate cap holds the page's frames to 30 a second, never faster.
    EXPECT_LE(f["page_fps"], 31) << game.out();
    EXPECT_EQ(f["errors"], 0) << game.err();
}

// A returning player (challenge level 3, not signed in today) reaches a menu
// that takes input: the arrival's sign-in has no screen yet and must not take
// the input layer (the menu never took input: the run gave up and failed).
TEST(StartupBenchTest, AReturningPlayerReachesTheMenu) {
    TempFolder data("mk-startup-returning");
    {
        GameSessionOptions options;
        options.resourcesPath = MK_SHIPPED_RESOURCES;
        options.dataPath = data.path();
        GameSession session(options);
        // Levels 1 and 2 won, level 3 next.
        PlayerData::Instance().SetLevelStarState({3, 2});
        PlayerData::Instance().SetCurrentChallengeLevel(3);
        ASSERT_TRUE(PlayerData::Instance().SaveData());
        ASSERT_TRUE(PlayerPrefs::Save());
    }
    GameProcess game({"--bench", "startup", "--mute", "--window", "640x360", "--data-dir", data.path(),
                      "--resources", MK_SHIPPED_RESOURCES},
                     OffscreenWindowEnv());
    const int status = game.Wait();
    if (NoWindowHere(status, game)) GTEST_SKIP() << "no offscreen GL window here: " << game.err();
    EXPECT_EQ(status, 0) << game.err();
    EXPECT_GT(Figures(game.out())["interactive"], 0) << game.out();
    EXPECT_NE(game.err().find("no SignIn screen"), std::string::npos) << game.err();
}

TEST(StartupBenchTest, ErrorsOnTheWayFailTheRun) {
#ifdef MK_RELEASE
    GTEST_SKIP() << "a release build logs nothing, so it counts no errors";
#endif
    namespace fs = std::filesystem;
    TempFolder resources("mk-startup-broken");
    TempFolder data("mk-startup-broken-data");
    fs::copy(MK_SHIPPED_RESOURCES, resources.path(),
             fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    std::ofstream(fs::path(resources.path()) / "UI" / "Fonts" / "Fonts.json", std::ios::trunc) << "{";
    GameProcess game({"--bench", "startup", "--mute", "--window", "640x360", "--data-dir", data.path(),
                      "--resources", resources.path()},
                     OffscreenWindowEnv());
    const int status = game.Wait();
    if (NoWindowHere(status, game) && game.out().empty())
        GTEST_SKIP() << "no offscreen GL window here: " << game.err();
    EXPECT_EQ(status, 1) << game.err();
    EXPECT_GT(Figures(game.out())["errors"], 0) << game.out();
    EXPECT_NE(game.err().find("mechakart: --bench startup: "), std::string::npos) << game.err();
}
}  // namespace
