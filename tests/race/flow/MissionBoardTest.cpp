/*
 * Checks the mission list of a race: what its rows show, when a mission completes and how many
 * stars that gives. Tests build a real level, then drive the counters through the setters of
 * GameData or place cars at the finish, without running the race. Counter missions are judged as
 * the value changes, while rank, bound and time missions wait for the referee step that sees the
 * player finish.
 */
#include <gtest/gtest.h>

#include "race/support/RaceFlowFixture.h"
#include "platform/core/GameObject.h"
#include "race/flow/CarManager.h"
#include "race/cars/CarMove.h"
#include "race/flow/GameController.h"
#include "race/flow/GameData.h"
#include "race/flow/MissionBoard.h"

namespace {
class MissionBoardTest : public RaceFlowFixture {
protected:
    MissionBoard* board() { return MissionBoard::Instance; }
    // The level has to be selected before the race is built from it. The pause is lifted directly,
    // without StartGo.
    void Race(int level) {
        SelectLevel(level);
        BuildRace();
        data()->SetIsPause(false);
    }
    // Puts the player on the line and runs one referee step to notice it. It is a win only if the
    // rank is good enough, so cars that finished earlier can turn it into a loss.
    void Win() {
        player()->moveLen = cars()->totalPathLen;
        cars()->RefereeStep(kStep);
    }
};

TEST_F(MissionBoardTest, BoardShowsTheLevelsMissionsAndHidesInEndless) {
    Race(1);  // top two, 80 coins, 2 props
    ASSERT_EQ(board()->missionList.size(), 3u);
    const MissionStruct& coins = board()->missionList[1];
    EXPECT_EQ(coins.id, 5);
    EXPECT_EQ(coins.type, MissionType::Coin);
    EXPECT_FLOAT_EQ(coins.maxNum, 80);
    EXPECT_EQ(coins.countText, "0I80");
    EXPECT_EQ(coins.desText, "Collect coins");
    EXPECT_TRUE(coins.showTrans->gameObject()->activeSelf());
    // No frame runs after the setter, so the row text must change within the call itself.
    data()->SetCurCoin(30);
    EXPECT_EQ(board()->missionList[1].countText, "30I80");
    // The first race is cleared away before the second is built; references into its board must
    // not be used after this.
    Engine::Get().Reset();
    SelectEndless();
    BuildRace();
    EXPECT_TRUE(board()->missionList.empty());
    for (Transform* row : board()->tranMissionList) EXPECT_FALSE(row->gameObject()->activeSelf());
}

// Counter missions complete the moment their target is reached, in a race that
// is then lost as well.
TEST_F(MissionBoardTest, CounterMissionsCompleteAtTheTarget) {
    struct Case {
        int level;
        MissionType type;
        // The setter is held as a member pointer, so each case can drive its own counter to one
        // below, at and one above the target.
        void (GameData::*set)(int);
        int target;
    };
    const Case cases[] = {{1, MissionType::Coin, &GameData::SetCurCoin, 80},
                          {1, MissionType::Item, &GameData::SetItemUseCount, 2},
                          {4, MissionType::SpeedUp, &GameData::SetSpeeedUpCount, 1},
                          {9, MissionType::CrashCar, &GameData::SetCrashCarCount, 5}};
    for (const Case& c : cases) {
        Engine::Get().Reset();
        Race(c.level);
        MissionStruct* m = board()->GetMissionByType(c.type);
        ASSERT_NE(m, nullptr) << c.level;
        (data()->*c.set)(c.target - 1);
        EXPECT_FALSE(m->isComplete);
        (data()->*c.set)(c.target);
        EXPECT_TRUE(m->isComplete) << EnumName(c.type);
        EXPECT_EQ(data()->StarCount, 1);
        EXPECT_EQ(data()->completeMissionIds, std::vector<int>{m->id});
        (data()->*c.set)(c.target + 1);
        EXPECT_EQ(data()->StarCount, 1) << "a mission completes once";
        GameObject* mark = nullptr;
        for (auto& child : m->showTrans->gameObject()->children())
            if (child->name() == "Complete") mark = child.get();
        ASSERT_NE(mark, nullptr);
        EXPECT_TRUE(mark->activeSelf());
    }
}

// Staying below a bound is judged at a win only.
TEST_F(MissionBoardTest, BoundMissionsAreJudgedAtTheFinish) {
    struct Case {
        int crashes, hits;
        bool crashDone, hitDone;
    };
    // The bounds are exclusive: 7 crashes and 5 hits pass, 8 and 6 do not. The last case mixes
    // them to show that each is judged alone.
    const Case cases[] = {{7, 5, true, true}, {8, 6, false, false}, {0, 6, true, false}};
    for (const Case& c : cases) {
        Engine::Get().Reset();
        Race(3);  // top two, fewer than 6 hits, fewer than 8 crashes
        data()->SetCrashCount(c.crashes);
        data()->SetBeHitCount(c.hits);
        EXPECT_FALSE(board()->GetMissionByType(MissionType::Crash)->isComplete) << "not during the race";
        Win();
        ASSERT_TRUE(data()->IsWin);
        EXPECT_EQ(board()->GetMissionByType(MissionType::Crash)->isComplete, c.crashDone);
        EXPECT_EQ(board()->GetMissionByType(MissionType::BeHitByItem)->isComplete, c.hitDone);
        EXPECT_TRUE(board()->GetMissionByType(MissionType::Ranking)->isComplete)
            << "first is within the top two";
        // Each bool adds 0 or 1 to the star for the rank, so the cases give 3, 1 and 2 stars.
        EXPECT_EQ(data()->StarCount, 1 + c.crashDone + c.hitDone);
    }
}

TEST_F(MissionBoardTest, RankMissionFailsOutsideItsPlaceAndNothingIsJudgedOnALoss) {
    Race(3);
    data()->SetCrashCount(0);
    auto& list = cars()->carMoveList;
    // Two rivals cross the line and get their own referee step first, so that the player can only
    // come third.
    list[1]->moveLen = list[2]->moveLen = cars()->totalPathLen + 10;
    cars()->RefereeStep(kStep);
    Win();  // third, the rank bound is two: lost
    EXPECT_FALSE(data()->IsWin);
    EXPECT_EQ(data()->StarCount, 0);
    EXPECT_FLOAT_EQ(board()->GetMissionByType(MissionType::Ranking)->curNum, 3);
    // With no crashes the bound itself was kept, but a lost race must not award it.
    EXPECT_FALSE(board()->GetMissionByType(MissionType::Crash)->isComplete);
}

TEST_F(MissionBoardTest, TimeMissionShowsTheTimeLeftAndNeedsTimeAtTheFinish) {
    Race(10);  // 140 s, one speed-up, 100 coins
    MissionStruct* time = board()->GetMissionByType(MissionType::LimitTime);
    ASSERT_NE(time, nullptr);
    EXPECT_TRUE(board()->isUpdateLimitTimeCheck);
    // Of the 140 seconds 9.05 are left, shown as whole seconds and hundredths: 9:05.
    cars()->playerUseTime = 140 - 9.05f;
    Engine::Get().Frame(0);  // the row follows each frame
    EXPECT_EQ(time->countText, "9:05");
    Win();
    EXPECT_TRUE(time->isComplete);
    // Hundredths are cut and not rounded, so 12.345 gives 12:34, and seconds are not turned into
    // minutes, so 61.5 gives 61:50.
    for (auto [seconds, text] :
         {std::pair{12.345f, "12:34"}, {9.05f, "9:05"}, {0.0f, "0:00"}, {61.5f, "61:50"}})
        EXPECT_EQ(MissionBoard::FormatTime(seconds), text);
}
}  // namespace
