/*
 * Runs whole races through HeadlessRace::Run and checks what they leave behind. Each run returns a
 * status, fills HeadlessRace::results and prints lines, of which the fixture keeps the last for
 * messages and comparisons. The saved profile carries over from race to race unless a test clears
 * it.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "race/support/RaceFlowFixture.h"
#include "data/GameLevelData.h"
#include "platform/core/Random.h"
#include "profile/PlayerData.h"
#include "race/scenes/HeadlessRace.h"

namespace {
class AllRacesTest : public RaceFlowFixture {
protected:
    int Play(int level, bool endless, std::string* json = nullptr) {
        HeadlessRace::Options o;
        o.level = level;
        o.endless = endless;
        // Wall time differs from run to run and would break the comparison of result lines.
        o.printWallSeconds = false;
        o.maxRaceSeconds = 900;
        o.print = [&](const std::string& line) { last = line; };
        int status = HeadlessRace::Run(o);
        if (json) *json = last;
        return status;
    }
    std::string last;
};

// Every level and the endless mode reach a committed result with the autoplay driver.
TEST_F(AllRacesTest, EveryLevelAndTheEndlessModeFinish) {
    const int levels = GameLevelData::Instance().GetDataRow() - 1;  // row 0 serves the endless mode
    ASSERT_EQ(levels, 40);
    int wins = 0;
    for (int level = 1; level <= levels; ++level) {
        ASSERT_EQ(Play(level, false), 0) << "level " << level << ": " << last;
        ASSERT_EQ(HeadlessRace::results.size(), 1u);
        const RaceResult& r = HeadlessRace::results[0];
        EXPECT_EQ(r.level, level);
        EXPECT_EQ(r.mode, GameLevelData::Instance().GetGameLevelModel(level));
        EXPECT_GT(r.raceTime, 10.0f) << level;
        wins += r.win;
    }
    EXPECT_GT(wins, 0);
    ASSERT_EQ(Play(1, true), 0) << last;
    const RaceResult& r = HeadlessRace::results[0];
    EXPECT_EQ(r.mode, "WuJing");
    EXPECT_FALSE(r.win);
    EXPECT_GT(r.distance, 1000);
    EXPECT_GT(r.raceTime, 30.0f);
}

TEST_F(AllRacesTest, SameSeedAndProfileGiveTheSameResultLine) {
    for (auto [level, endless] : {std::pair{8, false}, {10, false}, {1, true}}) {
        std::string first, second;
        for (std::string* out : {&first, &second}) {
            // Both passes must begin from the same state. Without dropping the profile instance
            // and its file, the second run would start from what the first one saved.
            Engine::Get().Reset();
            PlayerData::DestroyInstanceForTests();
            std::filesystem::remove(dataDir_ + "/PlayerData");
            Random::InitState(99);
            ASSERT_EQ(Play(level, endless, out), 0) << *out;
        }
        EXPECT_EQ(first, second);
        EXPECT_EQ(first.front(), '{');
    }
}

TEST_F(AllRacesTest, RacesInARowCarryTheProfileForward) {
    HeadlessRace::Options o;
    o.level = 1;
    o.races = 2;
    o.print = [](const std::string&) {};
    ASSERT_EQ(HeadlessRace::Run(o), 0);
    ASSERT_EQ(HeadlessRace::results.size(), 2u);
    EXPECT_EQ(HeadlessRace::results[1].level, 2);
    // Reloaded from the saved file: what the races committed is there.
    PlayerData::DestroyInstanceForTests();
    // Winning both races gives 1 + (1 + 1) = 3, and winning only the first gives 2. Losing the
    // first gives 1 whatever the second result, since a win on level 2 does not advance a player
    // still on level 1.
    EXPECT_EQ(PlayerData::Instance().GetCurrentChallengeLevel(),
              1 + (HeadlessRace::results[0].win ? 1 + HeadlessRace::results[1].win : 0));
}
}  // namespace
