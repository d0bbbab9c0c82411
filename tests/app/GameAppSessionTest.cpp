// The game's session owner between runs: a run in a process that has already
// played gives the same race, to the step, as a fresh process. Leftover hooks,
// Instance pointers, flags, tables or templates of the first run would show up
// here as a different result line.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <iostream>
#include <memory>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/GameApp.h"
#include "platform/core/EngineSession.h"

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
    void TearDown() override {
        std::error_code ec;
        for (const std::string& d : dirs_) std::filesystem::remove_all(d, ec);
    }
    std::string FreshDataDir() {
        dirs_.push_back(EngineSession::MakeTempFolder("mk-app-session"));
        return dirs_.back();
    }
    // The game in this process, its standard output captured.
    std::string InProcess(std::vector<std::string> args) {
        args.insert(args.end(), {"--data-dir", FreshDataDir()});
        ParseResult parsed = ParseCommandLine(args);
        EXPECT_EQ(parsed.error, "");
        std::ostringstream out;
        std::streambuf* old = std::cout.rdbuf(out.rdbuf());
        const int status = GameApp(parsed.options).Run();
        std::cout.rdbuf(old);
        EXPECT_EQ(status, 0) << out.str();
        return out.str();
    }
    // The game as a fresh process.
    std::string FreshProcess(std::vector<std::string> args) {
        std::string command = MK_MECHAKART;
        args.insert(args.end(), {"--data-dir", FreshDataDir()});
        for (const std::string& a : args) command += " '" + a + "'";
        command += " 2>/dev/null";
        std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
        EXPECT_TRUE(pipe) << command;
        std::string out;
        char buffer[4096];
        while (pipe && fgets(buffer, sizeof buffer, pipe.get())) out += buffer;
        return out;
    }
    std::vector<std::string> dirs_;
};

TEST_F(GameAppSessionTest, TwoRacesInOneProcessMatchTwoFreshProcesses) {
    const std::vector<std::string> first = {"--headless", "--autoplay", "--mute", "--level", "1", "--seed", "1"};
    const std::vector<std::string> second = {"--headless", "--autoplay", "--mute", "--endless", "--seed", "1"};
    const std::vector<std::string> inFirst = ResultLines(InProcess(first));
    const std::vector<std::string> inSecond = ResultLines(InProcess(second));
    const std::vector<std::string> freshFirst = ResultLines(FreshProcess(first));
    const std::vector<std::string> freshSecond = ResultLines(FreshProcess(second));
    ASSERT_EQ(freshFirst.size(), 1u);
    ASSERT_EQ(freshSecond.size(), 1u);
    EXPECT_EQ(inFirst, freshFirst);
    EXPECT_EQ(inSecond, freshSecond);
    EXPECT_NE(freshFirst, freshSecond) << "two different races";
}
}  // namespace
