/*
 * Checks how the state of a race becomes a reward on the player's profile. The tests build a real
 * race through the fixture, place cars by writing moveLen, and take a snapshot with
 * RaceResult::FromRace; most then apply it with Commit and read the profile back. Coins, eggs and
 * items must be in the race data before the snapshot is taken, because Commit pays out what the
 * snapshot holds.
 */
#include <gtest/gtest.h>

#include "race/support/RaceFlowFixture.h"
#include "profile/PlayerData.h"
#include "race/flow/CarManager.h"
#include "race/cars/CarMove.h"
#include "race/flow/GameData.h"
#include "race/flow/RaceResult.h"

namespace {
class RaceResultTest : public RaceFlowFixture {
protected:
    // Level `level` raced to a finish in first place (win) or behind everyone.
    RaceResult Finish(int level, bool win) {
        SelectLevel(level);
        BuildRace();
        data()->SetIsPause(false);
        if (!win)
            for (size_t i = 1; i < cars()->carMoveList.size(); ++i)
                cars()->carMoveList[i]->moveLen = cars()->totalPathLen + 1;
        // The opponents get a referee step of their own, so that they are in the finishing order
        // before the player reaches the line.
        cars()->RefereeStep(kStep);
        player()->moveLen = cars()->totalPathLen;
        cars()->RefereeStep(kStep);
        return RaceResult::FromRace();
    }
};

TEST_F(RaceResultTest, CoinsRoundHalvesToEven) {
    // The coin bonus as a race really sets it: a type-2 character at its skill level.
    profile().SetSelectedModel(203);
    SelectLevel(1);
    BuildRace();
    const float bonus = data()->AddCoinPecent;
    // With a bonus of exactly 1 the rows below would multiply by nothing and prove nothing.
    ASSERT_NE(bonus, 1.0f);
    struct Case {
        int coins;
        float percent;
        int credited;
    };
    // The bonus rows fit a factor of 1.1: 15 gives 16.5 and goes down to 16, 5 gives 5.5 and goes
    // up to 6. The fixed rows do the same: 5 x 1.5 = 7.5 becomes 8, 3 x 1.5 = 4.5 becomes 4. The
    // last row passes the int range and is held at 2147483647.
    const Case cases[] = {{15, bonus, 16}, {5, bonus, 6},    {25, bonus, 28},      {35, bonus, 38},
                          {10, bonus, 11}, {0, bonus, 0},    {5, 1.5f, 8},         {3, 1.5f, 4},
                          {7, 1.0f, 7},    {2000000000, 1.0f, 2000000000}, {2000000000, bonus, 2147483647}};
    for (const Case& c : cases)
        EXPECT_EQ(RaceResult::CreditedCoins(c.coins, c.percent), c.credited) << c.coins << " x " << c.percent;
}

TEST_F(RaceResultTest, AWinCreditsEarningsStarsAwardsAndTheNextLevel) {
    const int coinsBefore = profile().GetItemNum(ItemType::Coin);
    const int bombsBefore = profile().GetItemNum(ItemType::FlyBomb);
    SelectLevel(1);
    BuildRace();
    data()->SetIsPause(false);
    data()->SetCurCoin(80);  // completes the coin mission
    data()->curEggCount = 2;
    data()->RewardDic[ItemType::Apple] = 3;
    player()->moveLen = cars()->totalPathLen;
    cars()->RefereeStep(kStep);
    RaceResult r = RaceResult::FromRace();
    ASSERT_TRUE(r.win);
    EXPECT_EQ(r.stars, 2);  // coins, then first place at the finish
    EXPECT_EQ(r.missions, (std::vector<int>{5, 3}));
    r.Commit();
    // 80 race coins, plus the one- and two-star awards (120 and 220 coins, one fly bomb).
    EXPECT_EQ(profile().GetItemNum(ItemType::Coin), coinsBefore + 80 + 120 + 220);
    EXPECT_EQ(profile().GetItemNum(ItemType::FlyBomb), bombsBefore + 1);
    EXPECT_EQ(profile().GetItemNum(ItemType::ColorEgg), 2);
    EXPECT_EQ(profile().GetItemNum(ItemType::Apple), 3);
    EXPECT_EQ(profile().GetLevelStarState(1), 2);
    EXPECT_TRUE(profile().GetLevelMissionState(1, 5));
    EXPECT_EQ(profile().GetCurrentChallengeLevel(), 2);
    // The same stars again grant nothing more, and an old level does not advance.
    const int coinsAfter = profile().GetItemNum(ItemType::Coin);
    // The copy keeps its stars but carries no coins, so a rise in coins could come only from star
    // awards granted twice.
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
    // A second snapshot, since the first was taken before the 50 coins existed; now the loss has
    // something to withhold.
    r = RaceResult::FromRace();
    r.Commit();
    EXPECT_EQ(profile().GetItemNum(ItemType::Coin), coinsBefore);
    EXPECT_EQ(profile().GetEachLevelFailCount(), 1);
    EXPECT_EQ(profile().GetCurrentChallengeLevel(), 1);
}

TEST_F(RaceResultTest, TheLastLevelStaysTheChallengeLevel) {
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
    // The fraction is cut off, not rounded: 1234.7 is reported as 1234.
    player()->moveLen = 1234.7f;
    RaceResult r = RaceResult::FromRace();
    EXPECT_EQ(r.mode, "WuJing");
    EXPECT_EQ(r.distance, 1234);
    EXPECT_EQ(r.level, 0);
    r.Commit();
    // The expected sum goes through CreditedCoins, so it holds whatever bonus the selected
    // character brings.
    EXPECT_EQ(profile().GetItemNum(ItemType::Coin),
              coinsBefore + RaceResult::CreditedCoins(21, data()->AddCoinPecent));
    EXPECT_EQ(profile().GetItemNum(ItemType::ColorEgg), 1);
    // A negative argument leaves the wallSeconds key out of the JSON instead of writing the
    // number.
    EXPECT_EQ(r.ToJson(-1).find("wallSeconds"), std::string::npos);
}
}  // namespace
