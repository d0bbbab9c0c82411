// The headless game as a player (or a script) meets it: what it prints, what it
// exits with, and what it leaves in its data folder, run as a fresh process.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "GameProcess.h"
#include "profile/PlayerData.h"
#include "race/scenes/GameSession.h"

namespace {
namespace fs = std::filesystem;

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

int CountLinesWith(const std::string& text, const std::string& part) {
    int n = 0;
    for (const std::string& line : Lines(text)) n += line.find(part) != std::string::npos;
    return n;
}

std::vector<std::string> HeadlessArgs(const std::string& dataDir, const std::string& resources,
                                      std::vector<std::string> race) {
    std::vector<std::string> args = {"--headless", "--mute", "--seed",      "1",
                                     "--data-dir", dataDir,  "--resources", resources};
    args.insert(args.end(), race.begin(), race.end());
    return args;
}

// ---- a race whose set-up fails ----------------------------------------------

struct BrokenTable {
    const char* name;
    const char* file;     // under Data/
    const char* row;      // the row's line starts with this
    int column;           // the cell replaced (0: the id)
    const char* value;    // what it becomes
    const char* message;  // the error line names file, row and column
};

void PrintTo(const BrokenTable& c, std::ostream* os) {
    *os << c.name;
}

class SetUpFailureTest : public ::testing::TestWithParam<BrokenTable> {};

TEST_P(SetUpFailureTest, NeverRunsCommitsOrReportsAResultAndExitsWithTheError) {
    const BrokenTable& c = GetParam();
    TempFolder resources("mk-broken-resources");
    TempFolder data("mk-broken-data");
    ASSERT_TRUE(CopyResourcesWithCell(resources.path(), c.file, c.row, c.column, c.value))
        << c.file << " has no row " << c.row;

    GameProcess game(HeadlessArgs(data.path(), resources.path(), {"--autoplay", "--level", "1"}));
    const int status = game.Wait();
    EXPECT_NE(status, 0) << game.out();
    // No result of any kind, no JSON line.
    for (const char* result : {"won", "lost", "time ran out", "{\""})
        EXPECT_EQ(game.out().find(result), std::string::npos) << result << " in:\n" << game.out();
    EXPECT_EQ(CountLinesWith(game.err(), c.message), 1) << game.err();
    EXPECT_EQ(CountLinesWith(game.err(), "mechakart: level 1 cannot start: "), 1) << game.err();

    // Nothing of the race reached the profile.
    GameSessionOptions options;
    options.resourcesPath = MK_SHIPPED_RESOURCES;
    options.dataPath = data.path();
    GameSession session(options);
    PlayerData& profile = PlayerData::Instance();
    EXPECT_EQ(profile.GetLevelStarState(1), 0);
    EXPECT_EQ(profile.GetCurrentChallengeLevel(), 1);
}

INSTANTIATE_TEST_SUITE_P(BrokenRows, SetUpFailureTest,
                         ::testing::Values(BrokenTable{"RoadPointsAtOnePlace", "RoadData.txt", "1,", 1,
                                                       "5*0*5", "Data/RoadData row 1 column Content"},
                                           BrokenTable{"LapCountNotANumber", "GameLevelData.txt", "1,", 2,
                                                       "x", "Data/GameLevelData row 1 column CircleCount"}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- what a headless race prints ---------------------------------------------

struct SummaryCase {
    const char* name;
    std::vector<std::string> race;
    std::vector<std::string> shown;  // each appears in the standard output
    std::vector<std::string> never;  // none appears in either output
};

void PrintTo(const SummaryCase& c, std::ostream* os) {
    *os << c.name;
}

class HeadlessSummaryTest : public ::testing::TestWithParam<SummaryCase> {};

TEST_P(HeadlessSummaryTest, ReadsLikeAGameSummary) {
    const SummaryCase& c = GetParam();
    TempFolder data("mk-summary");
    GameProcess game(HeadlessArgs(data.path(), MK_SHIPPED_RESOURCES, c.race));
    ASSERT_EQ(game.Wait(), 0) << game.err();
    for (const std::string& part : c.shown)
        EXPECT_NE(game.out().find(part), std::string::npos) << part << " in:\n" << game.out();
    // Looks are off headless by design; a first run's new key is routine.
    std::vector<std::string> never = c.never;
    never.insert(never.end(), {"is missing; the race runs without it", "key in null."});
    for (const std::string& part : never) {
        EXPECT_EQ(game.out().find(part), std::string::npos) << part << " in:\n" << game.out();
        EXPECT_EQ(game.err().find(part), std::string::npos) << part << " in:\n" << game.err();
    }
    // The machine-read line stays last, with its fields in order.
    const std::vector<std::string> lines = Lines(game.out());
    ASSERT_FALSE(lines.empty());
    EXPECT_TRUE(std::regex_search(
        lines.back(),
        std::regex(R"(^\{"mode":"\w+","level":\d+,"win":(true|false),"rank":\d+,)"
                   R"("raceTime":[\d.]+,"coins":\d+,"eggs":\d+,"crashCars":\d+,"propsUsed":\d+,"hits":\d+,)"
                   R"("stars":\d+,)"
                   R"("missions":\[[\d,]*\],"distance":\d+,"steps":\d+)")))
        << lines.back();
    // The summary and the machine-read line tell the same race.
    std::smatch stars, coins;
    ASSERT_TRUE(std::regex_search(lines.back(), stars, std::regex(R"("stars":(\d+))")));
    ASSERT_TRUE(std::regex_search(lines.back(), coins, std::regex(R"("coins":(\d+))")));
    EXPECT_NE(game.out().find(", coins " + coins[1].str() + ","), std::string::npos) << game.out();
    if (lines.back().find(R"("mode":"WuJing")") == std::string::npos)
        EXPECT_NE(game.out().find(", stars " + stars[1].str() + "\n"), std::string::npos) << game.out();
}

INSTANTIATE_TEST_SUITE_P(
    Modes, HeadlessSummaryTest,
    ::testing::Values(SummaryCase{"RankRace",
                                  {"--autoplay", "--level", "1"},
                                  {"level 1, Rank\n", "won: 1st place in ", ", eggs ", ", crashed traffic ",
                                   ", props used ", ", hits ", ", stars ", "earned: Coin +",
                                   "level 2 unlocked\n"},
                                  {}},
                      // Against the clock a place means nothing: no "rank 5" for a win.
                      SummaryCase{"TimeLimitRace",
                                  {"--autoplay", "--level", "9"},
                                  {"level 9, LimitTime\n", "won: the distance in ", "time left "},
                                  {"place", "won  rank", "rank "}},
                      // The endless race ends when the time runs out: that is its end, not a loss.
                      SummaryCase{"EndlessRace",
                                  {"--autoplay", "--endless"},
                                  {"endless race\n", "time ran out: ", " m in ", " s, jewels "},
                                  {"lost"}}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- data folders whose names are not text -------------------------------------

struct FolderCase {
    const char* name;
    const char* via;    // "--data-dir", "XDG_DATA_HOME" or "HOME"
    const char* below;  // where the game keeps its files below the given folder
};

void PrintTo(const FolderCase& c, std::ostream* os) {
    *os << c.name;
}

class ByteFolderTest : public ::testing::TestWithParam<FolderCase> {};

// Linux folder names are bytes; "caf\xe9" (Latin-1) is not UTF-8.
TEST_P(ByteFolderTest, TheGameSavesThereAndEndsCleanly) {
    const FolderCase& c = GetParam();
    TempFolder root("mk-bytes");
    const std::string given = root.path() + "/caf\xe9";
    std::vector<std::string> args = {"--headless", "--mute",      "--seed",
                                     "1",          "--autoplay",  "--level",
                                     "1",          "--resources", MK_SHIPPED_RESOURCES};
    std::vector<std::string> env = {"XDG_DATA_HOME"};
    const std::string via = c.via;
    if (via == "--data-dir") args.insert(args.end(), {"--data-dir", given});
    if (via == "XDG_DATA_HOME") env = {"XDG_DATA_HOME=" + given};
    if (via == "HOME") env.push_back("HOME=" + given);
    GameProcess game(args, env);
    EXPECT_EQ(game.Wait(), 0) << game.err();
    EXPECT_NE(game.out().find("won: "), std::string::npos) << game.out() << game.err();
    EXPECT_EQ(game.err().find("terminate"), std::string::npos) << game.err();
    const fs::path folder = fs::path(given) / c.below;
    EXPECT_TRUE(fs::exists(folder / "prefs.json")) << folder;
    EXPECT_TRUE(fs::exists(folder / "PlayerData")) << folder;
}

INSTANTIATE_TEST_SUITE_P(Sources, ByteFolderTest,
                         ::testing::Values(FolderCase{"DataDirOption", "--data-dir", ""},
                                           FolderCase{"XdgDataHome", "XDG_DATA_HOME", "mechakart"},
                                           FolderCase{"Home", "HOME", ".local/share/mechakart"}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- options the data decides ------------------------------------------------

TEST(HeadlessOptionsTest, ALevelPastTheLastIsABadOption) {
    TempFolder data("mk-options");
    GameProcess game(HeadlessArgs(data.path(), MK_SHIPPED_RESOURCES, {"--level", "9999", "--races", "2"}));
    EXPECT_EQ(game.Wait(), 2);
    EXPECT_NE(game.err().find("mechakart: --level 9999 does not exist: the levels are 1 to "),
              std::string::npos)
        << game.err();
    EXPECT_NE(game.err().find("Usage: mechakart"), std::string::npos);
    EXPECT_EQ(game.out(), "");
}
}  // namespace
