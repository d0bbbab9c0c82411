// The count under a mission row: a position against its goal, a limit with the
// most allowed, the time left as the clock reads it, a count capped at its goal.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "screens/race/MissionCountText.h"

namespace {
struct CountCase {
    const char* name;
    MissionType type;
    float cur, max;
    bool complete;
    const char* shown;
};
void PrintTo(const CountCase& c, std::ostream* os) { *os << c.name; }

class MissionCountTextTest : public ::testing::TestWithParam<CountCase> {};

TEST_P(MissionCountTextTest, ReadsAsTheMissionMeansIt) {
    const CountCase& c = GetParam();
    EXPECT_EQ(MissionCountText::Format(c.type, c.cur, c.max, c.complete), c.shown);
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, MissionCountTextTest,
    ::testing::Values(
        // A position above the goal must not read like "4/3", as if beyond it.
        CountCase{"RankBehindGoal", MissionType::Ranking, 4, 3, false, "4th / top 3"},
        CountCase{"RankOnGoal", MissionType::Ranking, 2, 2, false, "2nd / top 2"},
        CountCase{"RankFirst", MissionType::Ranking, 1, 3, true, "1st / top 3"},
        CountCase{"RankEleventh", MissionType::Ranking, 11, 3, false, "11th / top 3"},
        CountCase{"RankNotKnownYet", MissionType::Ranking, 0, 3, false, "top 3"},
        // Kept while below the number: fewer than 6 hits allows 5.
        CountCase{"HitsNone", MissionType::BeHitByItem, 0, 6, false, "0 / max 5"},
        CountCase{"HitsOverLimit", MissionType::BeHitByItem, 7, 6, false, "7 / max 5"},
        CountCase{"CrashesSome", MissionType::Crash, 3, 9, false, "3 / max 8"},
        CountCase{"CrashesNoneAllowed", MissionType::Crash, 0, 1, false, "0 / max 0"},
        CountCase{"CoinsCounting", MissionType::Coin, 17, 60, false, "17/60"},
        CountCase{"CoinsPastGoal", MissionType::Coin, 67, 60, true, "60/60"},
        CountCase{"PropsUsed", MissionType::Item, 2, 5, false, "2/5"},
        CountCase{"SpeedUps", MissionType::SpeedUp, 3, 3, true, "3/3"},
        CountCase{"RivalsRammed", MissionType::CrashCar, 1, 4, false, "1/4"},
        // The time left reads as the race clock does.
        CountCase{"TimeLeft", MissionType::LimitTime, 75.5f, 90, false, "1:15:50"},
        CountCase{"TimeRanOut", MissionType::LimitTime, -0.4f, 90, false, "0:00:00"}),
    [](const auto& info) { return std::string(info.param.name); });
}  // namespace
