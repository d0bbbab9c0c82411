/*
 * Plays level 1 to its end through HeadlessRace::Run, then checks the status, the single stored
 * result and the printed text. The print callback gathers the output in `lines`, which the checks
 * on the progress lines and the closing JSON line read.
 */
#include <gtest/gtest.h>

#include "race/support/RaceFlowFixture.h"
#include "data/GameLevelData.h"
#include "platform/core/Random.h"
#include "profile/PlayerData.h"
#include "race/scenes/HeadlessRace.h"

namespace {
class HeadlessRaceTest : public RaceFlowFixture {
protected:
    HeadlessRace::Options Quiet(int level, bool endless = false) {
        HeadlessRace::Options o;
        o.level = level;
        o.endless = endless;
        o.print = [this](const std::string& line) { lines.push_back(line); };
        o.printWallSeconds = false;
        return o;
    }
    std::vector<std::string> lines;
};

TEST_F(HeadlessRaceTest, ALevelRaceGoesFromTheMenuToACommittedResultAndBack) {
    auto options = Quiet(1);
    options.maxRaceSeconds = 400;
    int status = HeadlessRace::Run(options);
    std::string all;
    for (auto& l : lines) all += l + "\n";
    // Log entries of levels other than Info join the failure text, so a bad status is reported
    // with what was logged on the way.
    for (auto& r : logs)
        if (r.level != LogLevel::Info) all += r.tag + ": " + r.message + "\n";
    ASSERT_EQ(status, 0) << all;
    ASSERT_EQ(HeadlessRace::results.size(), 1u);
    const RaceResult& r = HeadlessRace::results[0];
    EXPECT_EQ(r.mode, "Rank");
    EXPECT_EQ(r.level, 1);
    EXPECT_GT(r.raceTime, 30.0f);
    EXPECT_GE(r.rank, 1);
    EXPECT_LE(r.rank, 3);
    EXPECT_GT(r.steps, 0);
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.back().front(), '{');
    EXPECT_NE(lines.back().find("\"mode\":\"Rank\""), std::string::npos);
    bool progress = false;
    // rfind with position 0 is a prefix test: "lap " further along a line does not count.
    for (const std::string& l : lines) progress = progress || l.rfind("lap ", 0) == 0;
    EXPECT_TRUE(progress) << "no progress line";
}
}  // namespace
