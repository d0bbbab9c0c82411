// The game's session owner between runs: a run in a process that has already
// played gives the same race, to the step, as a fresh process. Leftover hooks,
// Instance pointers, flags, tables or templates of the first run would show up
// here as a different result line.
#include <gtest/gtest.h>

#include <iostream>
#include <memory>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "GameProcess.h"
#include "app/CommandLine.h"
#include "app/GameApp.h"

namespace {
// The JSON result lines of a run's output, without the wall-clock field.
std::vector<std::string> ResultLines(const std::string& output) {
    static const std::regex wall(R"(,?"wallSeconds":[^,}]*)");
    std::vector<std::string> lines;
    std::istringstream in(output);
    for (std::string line; std::getline(in, line);)
        if (!line.empty() && line.front() == '{') lines.push_back(std::regex_replace(line, wall, ""));
    return lines;
}

class GameAppSessionTest : public ::testing::Test {
protected:
    std::string FreshDataDir() {
        folders_.push_back(std::make_unique<TempFolder>("mk-app-session"));
        return folders_.back()->path();
    }
    // The game in this process, its standard output captured.
    std::string InProcess(std::vector<std::string> args, int expectedStatus = 0) {
        args.insert(args.end(), {"--data-dir", FreshDataDir()});
        ParseResult parsed = ParseCommandLine(args);
        EXPECT_EQ(parsed.error, "");
        std::ostringstream out;
        std::streambuf* old = std::cout.rdbuf(out.rdbuf());
        const int status = GameApp(parsed.options).Run();
        std::cout.rdbuf(old);
        EXPECT_EQ(status, expectedStatus) << out.str();
        return out.str();
    }
    // The game as a fresh process.
    std::string FreshProcess(std::vector<std::string> args) {
        args.insert(args.end(), {"--data-dir", FreshDataDir()});
        GameProcess game(args);
        EXPECT_EQ(game.Wait(), 0) << game.err();
        return game.out();
    }
    std::vector<std::unique_ptr<TempFolder>> folders_;
};

// A race whose set-up fails on a broken table, then level 1, the endless mode
// and level 1 again: each line must be a fresh process's, so nothing the runs
// before left (the set-up error, a profile, tables, hooks, flags, templates)
// reaches the next.
TEST_F(GameAppSessionTest, TwoRacesInOneProcessMatchTwoFreshProcesses) {
    const std::vector<std::string> level = {"--headless", "--autoplay", "--mute", "--level", "1", "--seed", "1"};
    const std::vector<std::string> endless = {"--headless", "--autoplay", "--mute", "--endless", "--seed", "1"};
    TempFolder broken("mk-app-session-broken");
    ASSERT_TRUE(CopyResourcesWithCell(broken.path(), "GameLevelData.txt", "1,", 2, "x"));
    std::vector<std::string> failing = level;
    failing.insert(failing.end(), {"--resources", broken.path()});
    EXPECT_TRUE(ResultLines(InProcess(failing, 1)).empty());
    const std::vector<std::string> inFirst = ResultLines(InProcess(level));
    const std::vector<std::string> inSecond = ResultLines(InProcess(endless));
    const std::vector<std::string> inThird = ResultLines(InProcess(level));
    const std::vector<std::string> freshLevel = ResultLines(FreshProcess(level));
    const std::vector<std::string> freshEndless = ResultLines(FreshProcess(endless));
    ASSERT_EQ(freshLevel.size(), 1u);
    ASSERT_EQ(freshEndless.size(), 1u);
    EXPECT_EQ(inFirst, freshLevel);
    EXPECT_EQ(inSecond, freshEndless);
    EXPECT_EQ(inThird, freshLevel);
    EXPECT_NE(freshLevel, freshEndless) << "two different races";
}
}  // namespace
