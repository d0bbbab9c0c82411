/*
 * Builds races on levels looked up in the data tables and checks how the mission rows follow the
 * race. A counter row is driven through the race data's setters and completes during the race;
 * place and bound rows are settled by the referee step that finishes the player. The clock row
 * follows the frame and is settled at the finish too. Tests that run several races reset the
 * engine before each rebuild and then fetch the board and its rows again.
 */
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "race/support/RaceFlowFixture.h"
#include "data/GameLevelData.h"
#include "platform/core/GameObject.h"
#include "race/flow/CarManager.h"
#include "race/cars/CarMove.h"
#include "race/flow/GameController.h"
#include "race/flow/GameData.h"
#include "race/flow/MissionBoard.h"
#include "data/LevelData.h"
#include "data/MissionData.h"
#include "foundation/EnumNames.h"

namespace {
// The first time-limit level of the level table (tuned content).
int ClockLevel() {
    // The tables are searched over levels 1 to 40; 0 means no level in that range has a time
    // limit.
    for (int level = 1; level <= 40; ++level)
        if (GameLevelData::Instance().GetGameLevelModelValue(level) == GameLevelModel::LimitTime) return level;
    return 0;
}

// The first level whose missions have every kind asked for, from the shipped
// tables (the targets are content, tuned to what the road gives; the rules are
// what these tests check). 0: none.
int FirstLevelWith(std::initializer_list<MissionType> kinds) {
    for (int level = 1; level <= 40; ++level) {
        // A level without a mission list counts as an empty one, so it fails every kind asked for
        // and the search moves on.
        const auto ids = LevelData::Instance().GetMissionIdList(level).value_or(std::vector<int>{});
        // Starts true and is cleared by the first kind not found. The order of the kinds does not
        // matter, and the level may have other missions as well.
        bool all = true;
        for (MissionType kind : kinds) {
            bool found = false;
            for (int id : ids) found = found || MissionData::Instance().GetMissionType(id) == kind;
            all = all && found;
        }
        if (all) return level;
    }
    return 0;
}

class MissionBoardTest : public RaceFlowFixture {
protected:
    // Looked up on each call rather than kept, because a test may reset the engine and build
    // another race in between.
    MissionBoard* board() { return MissionBoard::Instance; }
    // The level is selected before the race is built from it, and the pause is lifted last so that
    // the race is live when the test sets its counts.
    void Race(int level) {
        SelectLevel(level);
        BuildRace();
        data()->SetIsPause(false);
    }
    // Puts the player on the line and lets one referee step judge it. Despite the name this is a
    // win only if the place allows it: cars that an earlier step took over the line stay ahead.
    void Win() {
        player()->moveLen = cars()->totalPathLen;
        cars()->RefereeStep(kStep);
    }
};

TEST_F(MissionBoardTest, BoardShowsTheLevelsMissionsAndHidesInEndless) {
    Race(1);
    const auto ids = LevelData::Instance().GetMissionIdList(1).value_or(std::vector<int>{});
    const auto nums = LevelData::Instance().GetMissionNumList(1).value_or(std::vector<int>{});
    ASSERT_EQ(ids.size(), 3u);
    ASSERT_EQ(board()->missionList.size(), 3u);
    for (size_t i = 0; i < ids.size(); ++i) {
        EXPECT_EQ(board()->missionList[i].id, ids[i]) << "in the level's order";
        EXPECT_FLOAT_EQ(board()->missionList[i].maxNum, static_cast<float>(nums[i]));
    }
    const MissionStruct* coins = board()->GetMissionByType(MissionType::Coin);
    ASSERT_NE(coins, nullptr) << "level 1 asks for coins";
    // The target is held as a float; the cast keeps decimals out of the text. A target of 20 would
    // read 0I20 at the start and 3I20 after three coins.
    const std::string target = std::to_string(static_cast<int>(coins->maxNum));
    EXPECT_EQ(coins->countText, "0I" + target);
    EXPECT_EQ(coins->desText, "Collect coins");
    EXPECT_TRUE(coins->showTrans->gameObject()->activeSelf());
    data()->SetCurCoin(3);
    EXPECT_EQ(board()->GetMissionByType(MissionType::Coin)->countText, "3I" + target);
    Engine::Get().Reset();
    SelectEndless();
    BuildRace();
    // Endless has no missions but the row objects still exist, so each of them must be switched
    // off.
    EXPECT_TRUE(board()->missionList.empty());
    for (Transform* row : board()->tranMissionList) EXPECT_FALSE(row->gameObject()->activeSelf());
}

// Counter missions complete the moment their target is reached, in a race that
// is then lost as well.
TEST_F(MissionBoardTest, CounterMissionsCompleteAtTheTarget) {
    struct Case {
        MissionType type;
        // A pointer to the setter lets one loop drive four different counters through the same
        // checks.
        void (GameData::*set)(int);
    };
    const Case cases[] = {{MissionType::Coin, &GameData::SetCurCoin},
                          {MissionType::Item, &GameData::SetItemUseCount},
                          {MissionType::SpeedUp, &GameData::SetSpeeedUpCount},
                          {MissionType::CrashCar, &GameData::SetCrashCarCount}};
    for (const Case& c : cases) {
        const int level = FirstLevelWith({c.type});
        ASSERT_GT(level, 0) << "some level asks for " << EnumName(c.type);
        Engine::Get().Reset();
        Race(level);
        // Taken after the rebuild, since the row of the previous case belonged to a race that is
        // gone. The pointer is then read across the setter calls below, so it must stay valid
        // while counts change.
        MissionStruct* m = board()->GetMissionByType(c.type);
        ASSERT_NE(m, nullptr) << level;
        const int target = static_cast<int>(m->maxNum);
        ASSERT_GT(target, 0) << level;
        (data()->*c.set)(target - 1);
        EXPECT_FALSE(m->isComplete) << EnumName(c.type) << " on level " << level;
        (data()->*c.set)(target);
        EXPECT_TRUE(m->isComplete) << EnumName(c.type) << " on level " << level;
        // Only this counter has moved, so one star and one id also show that no other mission of
        // the level completed along with it.
        EXPECT_EQ(data()->StarCount, 1);
        EXPECT_EQ(data()->completeMissionIds, std::vector<int>{m->id});
        (data()->*c.set)(target + 1);
        EXPECT_EQ(data()->StarCount, 1) << "a mission completes once";
        GameObject* mark = nullptr;
        for (auto& child : m->showTrans->gameObject()->children())
            if (child->name() == "Complete") mark = child.get();
        ASSERT_NE(mark, nullptr);
        EXPECT_TRUE(mark->activeSelf());
    }
}

// Staying within a bound is judged at a win only: at the bound is within it,
// one over is not.
TEST_F(MissionBoardTest, BoundMissionsAreJudgedAtTheFinish) {
    const int level = FirstLevelWith({MissionType::Ranking, MissionType::Crash, MissionType::BeHitByItem});
    ASSERT_GT(level, 0) << "a level with a place, a clean-driving and a dodging mission";
    Race(level);
    // The first race is built only to read the two bounds; each case then resets and races the
    // level afresh.
    const int crashBound = static_cast<int>(board()->GetMissionByType(MissionType::Crash)->maxNum);
    const int hitBound = static_cast<int>(board()->GetMissionByType(MissionType::BeHitByItem)->maxNum);
    struct Case {
        int crashes, hits;
        bool crashDone, hitDone;
    };
    // A count must stay below its bound: with a bound of 3, a count of 2 completes the mission and
    // 3 does not. The last case mixes the two outcomes to show that each mission is judged by
    // itself.
    const Case cases[] = {{crashBound - 1, hitBound - 1, true, true},
                          {crashBound, hitBound, false, false},
                          {0, hitBound, true, false}};
    for (const Case& c : cases) {
        Engine::Get().Reset();
        Race(level);
        data()->SetCrashCount(c.crashes);
        data()->SetBeHitCount(c.hits);
        EXPECT_FALSE(board()->GetMissionByType(MissionType::Crash)->isComplete) << "not during the race";
        Win();
        ASSERT_TRUE(data()->IsWin);
        EXPECT_EQ(board()->GetMissionByType(MissionType::Crash)->isComplete, c.crashDone)
            << c.crashes << " of " << crashBound;
        EXPECT_EQ(board()->GetMissionByType(MissionType::BeHitByItem)->isComplete, c.hitDone)
            << c.hits << " of " << hitBound;
        EXPECT_TRUE(board()->GetMissionByType(MissionType::Ranking)->isComplete) << "first is within any place";
        // The place mission always gives one star and each true flag adds one, so the three cases
        // expect 3, 1 and 2 stars.
        EXPECT_EQ(data()->StarCount, 1 + c.crashDone + c.hitDone);
    }
}

TEST_F(MissionBoardTest, RankMissionFailsOutsideItsPlaceAndNothingIsJudgedOnALoss) {
    Race(3);
    // No crashes would satisfy the crash mission at a win, so its staying incomplete below can
    // only come from the loss.
    data()->SetCrashCount(0);
    auto& list = cars()->carMoveList;
    list[1]->moveLen = list[2]->moveLen = cars()->totalPathLen + 10;
    // This step takes the two rivals over the line before the player gets there, which makes the
    // player third.
    cars()->RefereeStep(kStep);
    Win();  // third, the rank bound is two: lost
    EXPECT_FALSE(data()->IsWin);
    EXPECT_EQ(data()->StarCount, 0);
    // The row still records the place reached, even though the race is lost and no star is given.
    EXPECT_FLOAT_EQ(board()->GetMissionByType(MissionType::Ranking)->curNum, 3);
    EXPECT_FALSE(board()->GetMissionByType(MissionType::Crash)->isComplete);
}

TEST_F(MissionBoardTest, TimeMissionShowsTheTimeLeftAndNeedsTimeAtTheFinish) {
    Race(ClockLevel());
    MissionStruct* time = board()->GetMissionByType(MissionType::LimitTime);
    ASSERT_NE(time, nullptr);
    EXPECT_TRUE(board()->isUpdateLimitTimeCheck);
    const int limit = GameLevelData::Instance().GetUseTime(ClockLevel());  // tuned content
    // Keeps the use time set below positive: a limit of 60 gives 50.95 seconds used and 9.05 left.
    ASSERT_GT(limit, 10);
    cars()->playerUseTime = static_cast<float>(limit) - 9.05f;
    // A frame of zero length refreshes the row without using up any of the time left.
    Engine::Get().Frame(0);  // the row follows each frame
    EXPECT_EQ(time->countText, "9:05");
    Win();
    EXPECT_TRUE(time->isComplete);
    // The text is seconds and two-digit hundredths, not minutes and seconds: 61.5 reads 61:50.
    // Further decimals are dropped, so 12.345 reads 12:34.
    for (auto [seconds, text] :
         {std::pair{12.345f, "12:34"}, {9.05f, "9:05"}, {0.0f, "0:00"}, {61.5f, "61:50"}})
        EXPECT_EQ(MissionBoard::FormatTime(seconds), text);
}
}  // namespace
