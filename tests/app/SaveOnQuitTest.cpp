// Quitting keeps what the player has: a result committed just before the game
// is told to stop (SIGTERM, SIGINT) is in the profile on disk afterwards. The
// game stays on the result screen (--stay) until the signal comes, so nothing
// else has saved it, and the test waits for the result line, not for a time.
#include <gtest/gtest.h>

#include <signal.h>

#include <cstdlib>
#include <regex>
#include <string>
#include <vector>

#include "GameProcess.h"
#include "profile/PlayerData.h"
#include "race/scenes/GameSession.h"

namespace {
struct StoredProgress {
    int levelOneStars = -1;
    int challengeLevel = -1;
};

// The profile as the next start of the game would read it from `dataDir`.
StoredProgress ReadStoredProgress(const std::string& dataDir) {
    GameSessionOptions options;
    options.resourcesPath = MK_SHIPPED_RESOURCES;
    options.dataPath = dataDir;
    GameSession session(options);
    PlayerData& profile = PlayerData::Instance();
    return {profile.GetLevelStarState(1), profile.GetCurrentChallengeLevel()};
}

struct QuitCase {
    const char* name;
    bool windowed;
    int signal;
    const char* resultMarker;  // printed once the result is committed
    int closeAt = 0;           // windowed: the close button at this frame instead of a signal
};

void PrintTo(const QuitCase& c, std::ostream* os) {
    *os << c.name;
}

class SaveOnQuitTest : public ::testing::TestWithParam<QuitCase> {};

TEST_P(SaveOnQuitTest, AResultCommittedJustBeforeTheQuitIsKept) {
    const QuitCase& c = GetParam();
    TempFolder data("mk-save-on-quit");
    std::vector<std::string> args = {
        "--autoplay", "--mute",      "--level",           "1", "--seed", "1", "--stay", "--data-dir",
        data.path(),  "--resources", MK_SHIPPED_RESOURCES};
    std::vector<std::string> env;
    if (c.windowed) {
        // Long fixed frames: the race is over in a few hundred drawn frames.
        args.insert(args.end(), {"--frame-time", "0.3", "--window", "320x240"});
        env = OffscreenWindowEnv();
    } else {
        args.push_back("--headless");
    }
    if (c.closeAt > 0) {
        // Seed 1 with fixed frames commits the result at the same frame every run,
        // well before this one; the game stays on the result until then.
        args.insert(args.end(), {"--close-at", std::to_string(c.closeAt)});
    }
    GameProcess game(args, env);
    const bool committed = game.WaitFor(c.resultMarker);
    if (!committed && c.windowed && !std::getenv("CI") && game.err().find("cannot") != std::string::npos) {
        GTEST_SKIP() << "no offscreen GL window here: " << game.err();
    }
    ASSERT_TRUE(committed) << game.out() << game.err();
    if (c.closeAt == 0) game.Signal(c.signal);
    EXPECT_EQ(game.Wait(), 0) << game.err();
    const std::string saved = c.closeAt > 0 ? "profile and settings saved (window closed)"
                                            : "profile and settings saved (quit signal)";
    EXPECT_NE(game.err().find(saved), std::string::npos) << game.err();

    // The stars the race reported are the ones on disk.
    std::smatch reported;
    const std::string said = game.out() + game.err();
    ASSERT_TRUE(std::regex_search(said, reported, std::regex(R"(won: [^\n]*, stars (\d+))"))) << said;
    const StoredProgress stored = ReadStoredProgress(data.path());
    EXPECT_GE(stored.levelOneStars, 1) << "a won race earns a star";
    EXPECT_EQ(stored.levelOneStars, std::stoi(reported[1].str())) << "the won race's stars";
    EXPECT_EQ(stored.challengeLevel, 2) << "the level the win opened";
}

INSTANTIATE_TEST_SUITE_P(Quits, SaveOnQuitTest,
                         ::testing::Values(QuitCase{"HeadlessSigterm", false, SIGTERM, "won: "},
                                           QuitCase{"HeadlessSigint", false, SIGINT, "won: "},
                                           QuitCase{"WindowSigterm", true, SIGTERM, "race result: won"},
                                           QuitCase{"WindowClosed", true, 0, "race result: won", 900}),
                         [](const auto& info) { return std::string(info.param.name); });
}  // namespace
