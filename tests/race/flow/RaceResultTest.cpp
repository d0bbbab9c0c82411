/*
 * Sets up finished or running races, takes a result from them with FromRace and checks what Commit
 * then writes to the player's profile. FromRace reads the race as it stands, so counts and
 * distances have to be set before it is called, and a result taken earlier does not pick up later
 * changes. The profile is compared before and after Commit for level wins, losses and endless
 * runs. Expected star awards are worked out from the level table rather than written into the
 * tests.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "race/support/RaceFlowFixture.h"
#include "profile/PlayerData.h"
#include "race/flow/CarManager.h"
#include "race/cars/CarMove.h"
#include "race/flow/GameData.h"
#include "race/flow/RaceResult.h"
#include "race/flow/MissionBoard.h"
#include "data/LevelData.h"
#include "data/RewardData.h"
#include "foundation/EnumNames.h"

namespace {
class RaceResultTest : public RaceFlowFixture {
protected:
    // Level `level` raced to a finish in first place (win) or behind everyone.
    RaceResult Finish(int level, bool win) {
        // For a loss the rivals are put past the line and judged in a referee step of their own,
        // before the player arrives. For a win that first step finds nobody at the line. The list
        // is walked from index 1 to leave the player's car alone. The result is returned
        // uncommitted, so the caller decides when the profile changes.
        SelectLevel(level);
        BuildRace();
        data()->SetIsPause(false);
        if (!win)
            for (size_t i = 1; i < cars()->carMoveList.size(); ++i)
                cars()->carMoveList[i]->moveLen = cars()->totalPathLen + 1;
        cars()->RefereeStep(kStep);
        player()->moveLen = cars()->totalPathLen;
        cars()->RefereeStep(kStep);
        return RaceResult::FromRace();
    }
};

TEST_F(RaceResultTest, CoinsRoundHalvesToEven) {
    // The coin bonus as a race really sets it: a type-2 character at its skill level.
    profile().SetSelectedModel(203);
    // The character has to be chosen before the race is built, because the bonus is read from the
    // race data right after the build.
    SelectLevel(1);
    BuildRace();
    const float bonus = data()->AddCoinPecent;
    // With a bonus of exactly 1 the rounding cases below would have no halves to round.
    ASSERT_NE(bonus, 1.0f);
    struct Case {
        int coins;
        float percent;
        int credited;
    };
    // The expected values fit a bonus of 1.1: 15 coins make 16.5 and go down to 16, while 25 make
    // 27.5 and go up to 28, each to the even neighbour. The last case would come to about 2.2
    // billion and is held at the largest int, 2147483647.
    const Case cases[] = {{15, bonus, 16}, {5, bonus, 6},    {25, bonus, 28},      {35, bonus, 38},
                          {10, bonus, 11}, {0, bonus, 0},    {5, 1.5f, 8},         {3, 1.5f, 4},
                          {7, 1.0f, 7},    {2000000000, 1.0f, 2000000000}, {2000000000, bonus, 2147483647}};
    for (const Case& c : cases)
        EXPECT_EQ(RaceResult::CreditedCoins(c.coins, c.percent), c.credited) << c.coins << " x " << c.percent;
}

// The coins and fly bombs the star awards of stars 1..stars of a level grant,
// read from its "id=count|..." cells.
std::map<ItemType, int> StarAwards(int level, int stars) {
    std::map<ItemType, int> out;
    for (int k = 1; k <= stars; ++k) {
        // A cell such as "5=10|7=2" splits into two entries. An empty cell yields none, and a
        // piece without an equals sign is skipped.
        std::stringstream cell(LevelData::Instance().GetLevelAwardStar(k, level));
        std::string entry;
        while (std::getline(cell, entry, '|')) {
            const size_t eq = entry.find('=');
            if (eq == std::string::npos) continue;
            // The reward id is translated to an item type first, so ids that share a type, within
            // a cell or across stars, add up in one entry.
            out[RewardData::Instance().GetItemType(std::stoi(entry.substr(0, eq)))] += std::stoi(entry.substr(eq + 1));
        }
    }
    return out;
}

TEST_F(RaceResultTest, AWinCreditsEarningsStarsAwardsAndTheNextLevel) {
    // Coins and bombs are compared with what the profile held before, whereas the egg and apple
    // checks further down expect a profile that starts with none.
    const int coinsBefore = profile().GetItemNum(ItemType::Coin);
    const int bombsBefore = profile().GetItemNum(ItemType::FlyBomb);
    SelectLevel(1);
    BuildRace();
    data()->SetIsPause(false);
    // Level 1 asks for coins; the player picks up exactly that many, uses no
    // prop and bumps nobody, then wins in first place.
    MissionStruct* coinMission = MissionBoard::Instance->GetMissionByType(MissionType::Coin);
    ASSERT_NE(coinMission, nullptr);
    const int raceCoins = static_cast<int>(coinMission->maxNum);
    // Reaching the target completes the coin mission during the race, ahead of those settled at
    // the finish.
    data()->SetCurCoin(raceCoins);
    data()->curEggCount = 2;
    data()->RewardDic[ItemType::Apple] = 3;
    player()->moveLen = cars()->totalPathLen;
    cars()->RefereeStep(kStep);
    RaceResult r = RaceResult::FromRace();
    ASSERT_TRUE(r.win);
    // Done: the coins, any place, and the bounds nothing came near; not done:
    // the counters left at zero.
    std::vector<int> done;
    // The expected set is built from the level's own missions, so the test follows the table if
    // the mix of kinds changes.
    for (const MissionStruct& m : MissionBoard::Instance->missionList) {
        const bool expected = m.type == MissionType::Coin || m.type == MissionType::Ranking ||
                              m.type == MissionType::Crash || m.type == MissionType::BeHitByItem;
        EXPECT_EQ(m.isComplete, expected) << EnumName(m.type);
        if (expected) done.push_back(m.id);
    }
    ASSERT_GE(done.size(), 2u);
    EXPECT_EQ(r.stars, static_cast<int>(done.size()));
    // Missions complete at different moments, so their order can differ from the board's; sorted
    // copies compare the contents alone.
    std::vector<int> got = r.missions, want = done;
    std::sort(got.begin(), got.end());
    std::sort(want.begin(), want.end());
    EXPECT_EQ(got, want);
    EXPECT_EQ(r.coins, RaceResult::CreditedCoins(raceCoins, data()->AddCoinPecent));
    r.Commit();
    // The race coins plus every award of the stars won, once each.
    auto awards = StarAwards(1, r.stars);
    // Guards the coin check below, which would prove nothing about awards if the stars paid no
    // coins.
    EXPECT_GT(awards[ItemType::Coin], 0) << "the star awards of level 1 pay coins";
    EXPECT_EQ(profile().GetItemNum(ItemType::Coin), coinsBefore + r.coins + awards[ItemType::Coin]);
    EXPECT_EQ(profile().GetItemNum(ItemType::FlyBomb), bombsBefore + awards[ItemType::FlyBomb]);
    EXPECT_EQ(profile().GetItemNum(ItemType::ColorEgg), 2 + awards[ItemType::ColorEgg]);
    EXPECT_EQ(profile().GetItemNum(ItemType::Apple), 3 + awards[ItemType::Apple]);
    EXPECT_EQ(profile().GetLevelStarState(1), r.stars);
    EXPECT_TRUE(profile().GetLevelMissionState(1, coinMission->id));
    EXPECT_EQ(profile().GetCurrentChallengeLevel(), 2);
    // The same stars again grant nothing more, and an old level does not advance.
    const int coinsAfter = profile().GetItemNum(ItemType::Coin);
    // A copy with its coins set to zero leaves the star awards as the only possible source of new
    // coins, so an unchanged balance shows they are not paid twice.
    RaceResult again = r;
    again.coins = 0;
    again.Commit();
    EXPECT_EQ(profile().GetItemNum(ItemType::Coin), coinsAfter);
    EXPECT_EQ(profile().GetCurrentChallengeLevel(), 2);
}

TEST_F(RaceResultTest, ALossCountsAFailureAndCreditsNothing) {
    const int coinsBefore = profile().GetItemNum(ItemType::Coin);
    RaceResult r = Finish(2, false);
    ASSERT_FALSE(r.win);
    data()->SetCurCoin(50);
    // The result is taken again because the first one was read before the 50 coins were set. The
    // loss now has earnings it could credit, and the balance must still not move.
    r = RaceResult::FromRace();
    r.Commit();
    EXPECT_EQ(profile().GetItemNum(ItemType::Coin), coinsBefore);
    EXPECT_EQ(profile().GetEachLevelFailCount(), 1);
    EXPECT_EQ(profile().GetCurrentChallengeLevel(), 1);
}

TEST_F(RaceResultTest, TheLastLevelStaysTheChallengeLevel) {
    // Level 40 is made the current challenge first, so a win there would push the profile on to 41
    // if the end of the list were not respected.
    profile().SetCurrentChallengeLevel(40);
    RaceResult r = Finish(40, true);
    ASSERT_TRUE(r.win);
    r.Commit();
    EXPECT_EQ(profile().GetCurrentChallengeLevel(), 40);
}

TEST_F(RaceResultTest, EndlessCreditsCoinsAndEggsAndReportsTheDistance) {
    const int coinsBefore = profile().GetItemNum(ItemType::Coin);
    SelectEndless();
    BuildRace();
    data()->SetCurCoin(21);
    data()->curEggCount = 1;
    // The distance is cut to whole metres, not rounded, so 1234.7 is reported as 1234. No referee
    // step is needed, as an endless result can be taken at any point of the run.
    player()->moveLen = 1234.7f;
    RaceResult r = RaceResult::FromRace();
    EXPECT_EQ(r.mode, "WuJing");
    EXPECT_EQ(r.distance, 1234);
    EXPECT_EQ(r.level, 0);
    r.Commit();
    EXPECT_EQ(profile().GetItemNum(ItemType::Coin),
              coinsBefore + RaceResult::CreditedCoins(21, data()->AddCoinPecent));
    EXPECT_EQ(profile().GetItemNum(ItemType::ColorEgg), 1);
    // A negative argument leaves the wall time out of the line.
    EXPECT_EQ(r.ToJson(-1).find("wallSeconds"), std::string::npos);
}

TEST_F(RaceResultTest, EndlessPaysTheDistancesJewelsAndKeepsTheBestRun) {
    SelectEndless();
    BuildRace();
    struct Run {
        float metres;
        int best;
    };
    // A shorter run keeps the best; a longer one raises it.
    const Run runs[] = {{2344.9f, 2344}, {1500, 2344}, {4439, 4439}, {4439, 4439}};
    // A running total: each run adds the jewels its own result reports, and the balance must match
    // after every commit, including the repeated 4439 run.
    int jewels = profile().GetItemNum(ItemType::Jewel);
    for (const Run& run : runs) {
        player()->moveLen = run.metres;
        RaceResult r = RaceResult::FromRace();
        // The best already includes the run being reported, before Commit stores it: the first run
        // shows 2344 straight away.
        EXPECT_EQ(r.bestDistance, run.best) << run.metres;
        EXPECT_NE(r.ToJson(-1).find("\"best\":" + std::to_string(run.best)), std::string::npos) << r.ToJson(-1);
        r.Commit();
        jewels += r.jewels;
        EXPECT_EQ(profile().GetWuJinBestDistance(), run.best) << run.metres;
        EXPECT_EQ(profile().GetItemNum(ItemType::Jewel), jewels) << run.metres;
    }
    // The player still stands at 4439 here. Without this check the loop would also pass if every
    // run paid zero jewels.
    EXPECT_GT(RaceResult::FromRace().jewels, 0) << "a 4 km run earns jewels in the shipped table";
}

TEST_F(RaceResultTest, ALevelRaceLineHasNoBestDistance) {
    RaceResult r = Finish(3, true);
    EXPECT_EQ(r.ToJson(-1).find("\"best\""), std::string::npos);
}
}  // namespace
