/*
 * Steps the race referee by hand and checks how each kind of race is won, lost, timed out or
 * revived. Race builds a level, lifts the pause and puts the cars at distance 0; a test then sets
 * moveLen for the road and playerUseTime for the clock, and Step runs one RefereeStep. The verdict
 * is read from the race data, the car manager and the UI modules shown. The last two tests take
 * scene objects away and check what is reported, using an assert handler that throws so that the
 * message can be caught.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>

#include "race/support/RaceFlowFixture.h"
#include "data/GameLevelData.h"
#include "data/WuJingScenepathData.h"
#include "platform/core/GameObject.h"
#include "profile/PlayerData.h"
#include "props/PropControl.h"
#include "race/flow/CarManager.h"
#include "race/cars/CarMove.h"
#include "race/flow/GameController.h"
#include "race/flow/GameData.h"
#include "race/flow/MissionBoard.h"
#include "race/flow/RaceWiring.h"
#include "race/scenes/RaceHooks.h"
#include "race/scenes/RaceUISeam.h"
#include "race/road/RoadPathManager.h"

namespace {
using M = UISceneModuleType;

// The first time-limit level of the level table (tuned content).
int ClockLevel() {
    // The lowest matching level wins, and 0, which lies outside the searched range, means there is
    // none.
    for (int level = 1; level <= 40; ++level)
        if (GameLevelData::Instance().GetGameLevelModelValue(level) == GameLevelModel::LimitTime) return level;
    return 0;
}

class RefereeTest : public RaceFlowFixture {
protected:
    // The race of `level`, built and running, every car at the start line.
    void Race(int level) {
        SelectLevel(level);
        BuildRace();
        ASSERT_NE(cars(), nullptr);
        // The pause is lifted because tests read it later as the sign of a time-out, and because
        // Dead is ignored while the race is paused.
        data()->SetIsPause(false);
        for (CarMove* car : cars()->carMoveList) car->moveLen = 0;
    }
    // One referee step with nothing else moving.
    void Step() { cars()->RefereeStep(kStep); }
    bool Shown(M module) const {
        auto& s = RaceUISeam::Instance->shown;
        return std::find(s.begin(), s.end(), module) != s.end();
    }
    // A finish is recognised by the in-game hint being shown. A time-out does not show it, so a
    // dead race counts as not finished here.
    bool Finished() const { return Shown(M::HintInGame); }
    // Leaves out index 0, the player. The result is a new vector, so it keeps its cars and order
    // even if the manager's list changes.
    std::vector<CarMove*> Opponents() { return {cars()->carMoveList.begin() + 1, cars()->carMoveList.end()}; }
};

// Rank race: the player's finishing position against the rank bound.
struct RankCase {
    int minRank;
    int finishedAhead;
    bool win;
};
TEST_F(RefereeTest, RankRaceIsWonWithinTheRankBound) {
    // The player's place is the number of cars ahead plus one and wins up to and including the
    // bound: with bound 3, two ahead make third and win, three ahead make fourth and lose.
    const RankCase cases[] = {{3, 2, true}, {3, 3, false}, {5, 3, true}, {1, 0, true}, {1, 1, false}};
    for (const RankCase& c : cases) {
        Engine::Get().Reset();
        Race(15);  // five cars, one lap
        ASSERT_EQ(cars()->carMoveList.size(), 5u);
        // Replaces the bound that the level's own missions gave, so one level serves all the
        // cases.
        MissionBoard::Instance->minRank = c.minRank;
        auto opponents = Opponents();
        for (int i = 0; i < c.finishedAhead; ++i)
            opponents[static_cast<size_t>(i)]->moveLen = cars()->totalPathLen + 1;
        // This step takes the rivals into the finishing order before the player arrives, and they
        // alone must not end the race for the player.
        Step();
        EXPECT_FALSE(Finished());
        // Being exactly at the length already counts as over the line.
        player()->moveLen = cars()->totalPathLen;
        Step();
        ASSERT_TRUE(Finished()) << "bound " << c.minRank;
        EXPECT_EQ(data()->IsWin, c.win) << "bound " << c.minRank << ", " << c.finishedAhead << " ahead";
        EXPECT_EQ(cars()->finalRank, c.finishedAhead + 1);
        EXPECT_EQ(GameController::Instance->hintType,
                  c.win ? GameController::kHintWin : GameController::kHintFail);
        // At most three of the four rivals are in by now, so at least one car is still racing.
        EXPECT_FALSE(cars()->isFinish) << "a rank race runs on until every car is in";
    }
}

TEST_F(RefereeTest, RankingMissionSetsTheBoundAndABoardWithoutOneKeepsFive) {
    Race(5);  // missions: top three, drive clean, dodge
    EXPECT_EQ(MissionBoard::Instance->minRank, 3);
    GameObject* holder = GameObject::Create("Board");
    auto* fresh = holder->AddComponent<MissionBoard>();
    // Only the selection changes and no new race is built, so InitMission is seen to read its
    // missions from the selected level.
    SelectLevel(7);  // drive clean, dodge, coins: no rank mission
    fresh->InitMission();
    EXPECT_EQ(fresh->minRank, 5);
    EXPECT_EQ(fresh->missionList.size(), 3u);
}

TEST_F(RefereeTest, OpponentsStillEnterTheFinishingOrderAfterThePlayer) {
    Race(15);
    player()->moveLen = cars()->totalPathLen;
    Step();
    for (CarMove* car : Opponents()) car->moveLen = cars()->totalPathLen;
    Step();
    // The player and four rivals are all in the final order, and only now does isFinish turn true.
    EXPECT_EQ(cars()->rankFinalList.size(), 5u);
    EXPECT_TRUE(cars()->rankTempList.empty());
    EXPECT_TRUE(cars()->isFinish);
}

TEST_F(RefereeTest, DualMeetIsWonOnlyWhenFirst) {
    for (bool opponentFirst : {true, false}) {
        Engine::Get().Reset();
        Race(4);
        ASSERT_EQ(cars()->carMoveList.size(), 2u);
        CarMove* rival = cars()->carMoveList[1];
        if (opponentFirst) {
            rival->moveLen = cars()->totalPathLen;
            Step();
        }
        // The rival crossed in an earlier step, so the player stays second even 5 further on.
        // Order of arrival decides, not distance.
        player()->moveLen = cars()->totalPathLen + 5;  // even when further past the line
        Step();
        ASSERT_TRUE(Finished());
        EXPECT_EQ(data()->IsWin, !opponentFirst);
    }
}

// Weedout: who is last at each elimination, and what the race's end says.
TEST_F(RefereeTest, WeedoutEliminatesTheLastCarAndJudgesThePlayersPlace) {
    struct Case {
        int opponentsOutFirst;  // eliminations before the player is last
        bool playerOutAtTheEnd;
        bool win;
    };
    // With five cars the player's place is 5 less the rivals already out: 0 or 1 out means fifth
    // or fourth and a loss, 2 or 3 out means third or second and a win. After four the player is
    // alone and wins without being eliminated.
    const Case cases[] = {
        {0, true, false}, {1, true, false}, {2, true, true}, {3, true, true}, {4, false, true}};
    for (const Case& c : cases) {
        Engine::Get().Reset();
        Race(8);
        ASSERT_EQ(cars()->carMoveList.size(), 5u);
        std::vector<int> announced;
        RaceHooks::showWeedOut = [&](int id) { announced.push_back(id); };
        auto opponents = Opponents();
        // Distances of 100, 110, 120 and 130 make the list order the order of elimination, with
        // the player far ahead at 500.
        for (size_t i = 0; i < opponents.size(); ++i)
            opponents[i]->moveLen = 100.0f + 10.0f * static_cast<float>(i);
        player()->moveLen = 500;
        // Puts the clock on the elimination time; the step then carries it past. The limit is read
        // afresh on each call because an elimination moves it on.
        auto eliminate = [&] {
            cars()->playerUseTime = cars()->totalUseTime;
            Step();
        };
        for (int i = 0; i < c.opponentsOutFirst; ++i) {
            eliminate();
            EXPECT_FALSE(opponents[static_cast<size_t>(i)]->gameObject()->activeSelf());
        }
        if (c.playerOutAtTheEnd) {
            // Now behind every remaining car, the player is the next one out.
            player()->moveLen = 0;
            eliminate();
        }
        ASSERT_TRUE(Finished()) << c.opponentsOutFirst;
        EXPECT_EQ(data()->IsWin, c.win) << c.opponentsOutFirst;
        EXPECT_TRUE(cars()->isFinish);
        // The count leaves out the player, whose own elimination ends the race without a call to
        // this hook.
        EXPECT_EQ(static_cast<int>(announced.size()), c.opponentsOutFirst);
        for (size_t i = 0; i < announced.size(); ++i) EXPECT_EQ(announced[i], opponents[i]->carId);
    }
}

TEST_F(RefereeTest, WeedoutTieEliminatesTheEarlierCarAndWaitsForItsTime) {
    Race(8);
    auto opponents = Opponents();
    for (CarMove* car : cars()->carMoveList) car->moveLen = 300;
    opponents[1]->moveLen = opponents[2]->moveLen = 50;
    const float first = cars()->totalUseTime;
    // Each step adds kStep to the clock. The first leaves it one step short, the second reaches
    // the limit and the third is past it, so the test does not hang on an exact float comparison.
    cars()->playerUseTime = first - 2 * kStep;
    Step();
    EXPECT_TRUE(opponents[1]->gameObject()->activeSelf()) << "before its time";
    Step();
    Step();
    EXPECT_FALSE(opponents[1]->gameObject()->activeSelf());
    EXPECT_TRUE(opponents[2]->gameObject()->activeSelf());
    // The next limit is counted from the old limit, not from the clock, so the step or so of
    // overrun does not shift later eliminations.
    EXPECT_FLOAT_EQ(cars()->totalUseTime, first + cars()->weedoutTime);
    EXPECT_FLOAT_EQ(cars()->weedoutCircleCount, 2);
    EXPECT_EQ(cars()->weedoutCarList.size(), 4u);
}

TEST_F(RefereeTest, LimitTimeChecksTheDistanceBeforeTheClock) {
    struct Case {
        bool atDistance;
        float overTime;
        bool finished, dead;
    };
    // In the first case distance and time are both reached in the same step, and the finish must
    // win. The other two stop 1 short of the distance, just past and just before the limit.
    const Case cases[] = {
        {true, kStep, true, false}, {false, kStep, false, true}, {false, -kStep, false, false}};
    for (const Case& c : cases) {
        Engine::Get().Reset();
        Race(ClockLevel());
        player()->moveLen = c.atDistance ? cars()->totalPathLen : cars()->totalPathLen - 1;
        // One kStep is taken off because Step adds it again, so the referee judges the clock at
        // exactly totalUseTime + overTime.
        cars()->playerUseTime = cars()->totalUseTime + c.overTime - kStep;
        Step();
        EXPECT_EQ(Finished(), c.finished);
        if (c.finished) {
            EXPECT_TRUE(data()->IsWin);
        }
        EXPECT_EQ(data()->IsPause(), c.dead) << "a time-out freezes the race";
        EXPECT_EQ(cars()->isFinish, c.finished || c.dead);
    }
}

TEST_F(RefereeTest, TimeOutOffersTheReviveOnceAfterADelay) {
    Race(ClockLevel());
    cars()->playerUseTime = cars()->totalUseTime + 1;
    Step();
    ASSERT_TRUE(data()->IsPause());
    GameController::Instance->Dead();  // already paused: ignored
    EXPECT_FALSE(Shown(M::GameReborn));
    RunFrames(30, kStep);  // 0.6 s
    EXPECT_FALSE(Shown(M::GameReborn));
    // Thirty frames are too few and forty are enough, so the offer comes between 0.6 and 0.8
    // seconds after the time-out.
    RunFrames(10, kStep);
    EXPECT_TRUE(Shown(M::GameReborn));
    // The second Dead call above must not have queued another offer.
    EXPECT_EQ(RaceUISeam::Instance->revivesOffered, 1);
    EXPECT_TRUE(Shown(M::GameEndingScore)) << "declined without a policy";
}

TEST_F(RefereeTest, ReviveAddsTwentySecondsAndStartsASpeedUp) {
    // The revive is checked in both modes that run against a clock, a time-limit level and the
    // endless race.
    for (bool endless : {false, true}) {
        Engine::Get().Reset();
        if (endless) {
            SelectEndless();
            BuildRace();
            data()->SetIsPause(false);
        } else {
            Race(ClockLevel());
        }
        // With this policy the offer is accepted at once; without one it would count as declined
        // and lead to the ending score.
        RaceUISeam::acceptRevive = [] { return true; };
        const float limit = cars()->totalUseTime;
        cars()->playerUseTime = limit + kStep;
        Step();
        ASSERT_TRUE(data()->IsPause());
        // Forty frames cover the delay before the offer, after which the race must be running
        // again.
        RunFrames(40, kStep);
        EXPECT_FALSE(data()->IsPause());
        EXPECT_FALSE(cars()->isFinish);
        EXPECT_FLOAT_EQ(cars()->totalUseTime, limit + 20);
        EXPECT_TRUE(player()->propCon->isSpeedUp);
        EXPECT_FLOAT_EQ(player()->maxSpeed, player()->origMaxSpeed * 2.5f);
        EXPECT_EQ(data()->speeedUpCount(), 1);
        for (CarMove* rival : Opponents()) EXPECT_TRUE(rival->isLighting) << "a speed-up stuns the rivals";
        if (!endless) {
            MissionStruct* time = MissionBoard::Instance->GetMissionByType(MissionType::LimitTime);
            ASSERT_NE(time, nullptr);
            EXPECT_FLOAT_EQ(time->maxNum, limit + 20) << "the time mission measures the new limit";
        }
        // The speed-up ends after its time.
        ASSERT_TRUE(RunUntil([&] { return !player()->propCon->isSpeedUp; }, data()->SpeedUpTime + 1));
        EXPECT_FLOAT_EQ(player()->maxSpeed, player()->origMaxSpeed);
    }
}

TEST_F(RefereeTest, EndlessSegmentsRefillAShrinkingAllowance) {
    // Every row has the same figures, 60 to start, 5 less each time and never below 30, so the
    // expected times do not depend on the tuned table.
    std::string table = "ID,SceneName,PathModelName,PathId,InitTime,ReduceTime,MinTime\r\n";
    for (int id = 1; id <= 6; ++id)
        table +=
            std::to_string(id) + ",Scene_Harbour,Road_EndlessBay," + std::to_string(10 + id) + ",60,5,30\r\n";
    // The table is replaced before the endless race is selected and built, so that the race starts
    // from these rows.
    OverrideTable("WuJingScenepathData.txt", table);
    SelectEndless();
    BuildRace();
    data()->SetIsPause(false);
    EXPECT_FLOAT_EQ(cars()->totalUseTime, 60);
    const float lap = RoadPathManager::Instance->pathLen;
    EXPECT_FLOAT_EQ(cars()->totalPathLen, lap);
    // Starting from 60, six cuts of 5 reach the floor of 30 and later ones stay there. Eight
    // segments are driven on six rows, so the allowance must also hold beyond the table's end.
    const float allowances[] = {55, 50, 45, 40, 35, 30, 30, 30};
    float now = 0;
    for (float allowance : allowances) {
        // The limit is set from the moment of arrival and unused time is lost: the first segment
        // ends at 37.5 with a new limit of 92.5. From the sixth on the arrival is past the old
        // limit, 225 against 222.5, and still refills, as distance is checked before time.
        now += 37.5f;
        cars()->playerUseTime = now - kStep;
        player()->moveLen = cars()->totalPathLen;
        Step();
        EXPECT_FLOAT_EQ(cars()->totalUseTime, now + allowance) << "segment " << cars()->wujinCircleCount - 1;
    }
    // The count starts at 1 and grows with each of the eight segments, and the total length grows
    // by one lap with it.
    EXPECT_EQ(cars()->wujinCircleCount, 9);
    EXPECT_FLOAT_EQ(cars()->totalPathLen, 9 * lap);
    // The clock runs out: the race is dead and the revive offer follows.
    cars()->playerUseTime = cars()->totalUseTime;
    Step();
    EXPECT_TRUE(cars()->isFinish);
    EXPECT_TRUE(data()->IsPause());
}

TEST_F(RefereeTest, RankStaysOnceTheRaceIsWon) {
    Race(15);
    player()->moveLen = cars()->totalPathLen;
    Step();
    ASSERT_TRUE(data()->IsWin);
    EXPECT_EQ(data()->rank(), 1);
    for (CarMove* car : Opponents()) car->moveLen = cars()->totalPathLen * 2;
    // A wrong place is written while all rivals stand far beyond the player. After the next step
    // the rank must still read 1.
    data()->SetRank(5);
    Step();
    EXPECT_EQ(data()->rank(), 1);
}

// A missing scene object the race cannot run without stops a development build
// through the assert handler (here one that throws) and names the fix; a release
// build logs it and goes on; optional listeners stay quiet.
struct WiringFailure : std::runtime_error {
    using std::runtime_error::runtime_error;
};
// Throwing from the handler cuts the failing call short, which lets one test provoke several
// failures in turn. The previous handler and loud flag are kept and put back, since both are
// shared with other tests.
class MissingWiringTest : public RefereeTest {
protected:
    void SetUp() override {
        // The base fixture is set up first, so the throwing handler is in place only for the test
        // itself. TearDown undoes this in reverse.
        RefereeTest::SetUp();
        oldHandler_ = SetAssertHandler([](const char*, const char*, int, std::string_view message) {
            throw WiringFailure(std::string(message));
        });
    }
    void TearDown() override {
        SetAssertHandler(std::move(oldHandler_));
        RaceWiring::loud = oldLoud_;
        RefereeTest::TearDown();
    }
    // The message of the wiring failure `call` raises; empty when none.
    template <class F>
    std::string FailureOf(F call) {
        // Only WiringFailure is caught, so any other exception still reaches the test framework
        // and fails the test.
        try {
            call();
        } catch (const WiringFailure& e) {
            return e.what();
        }
        return {};
    }

private:
    AssertHandler oldHandler_;
    // Read when the fixture object is made, before a test body changes the flag.
    bool oldLoud_ = RaceWiring::loud;
};

TEST_F(MissingWiringTest, RequiredSceneObjectsFailThroughTheAssertHandler) {
    RaceWiring::loud = true;
    Race(15);
    // No road builder: the race has no length.
    RoadPathManager* road = RoadPathManager::Instance;
    // The shared pointer is cleared only for the next call. The check is an EXPECT, so a failure
    // does not skip the line that puts the pointer back.
    RoadPathManager::Instance = nullptr;
    EXPECT_NE(FailureOf([&] { cars()->InitGameModel(); }).find("RoadPathManager"), std::string::npos);
    // With the road back, the setup is run again: the first run was cut short by the throw, and
    // the finish below needs totalPathLen.
    RoadPathManager::Instance = road;
    // No race controller: nobody takes the finish.
    cars()->InitGameModel();
    GameController* controller = GameController::Instance;
    GameController::Instance = nullptr;
    player()->moveLen = cars()->totalPathLen;
    EXPECT_NE(FailureOf([&] { Step(); }).find("GameController"), std::string::npos);
    GameController::Instance = controller;
    // A car slot built without its movement.
    GameObject* bare = GameObject::Create("BareSlot");
    cars()->opponentCarTrans[0] = bare->transform();
    // The message must name both the missing component and the object lacking it, so that the slot
    // can be found in the scene.
    const std::string slot = FailureOf([&] { cars()->InitCarModel(); });
    EXPECT_NE(slot.find("CarMove"), std::string::npos) << slot;
    EXPECT_NE(slot.find("BareSlot"), std::string::npos) << slot;
    // Some car slots but no player car object.
    cars()->playerCarTrans = nullptr;
    // Slot 0 still holds the bare object, so the missing player car has to be reported before that
    // slot is reached.
    EXPECT_NE(FailureOf([&] { cars()->InitCarModel(); }).find("playerCarTrans"), std::string::npos);
}

TEST_F(MissingWiringTest, ReleaseBuildsLogWhatToFixAndOptionalListenersStayQuiet) {
    RaceWiring::loud = false;
    Race(15);
    RoadPathManager* road = RoadPathManager::Instance;
    RoadPathManager::Instance = nullptr;
    // An empty result means the assert handler was not called. The report goes to the log, which
    // must name the object and say what to do.
    EXPECT_EQ(FailureOf([&] { cars()->InitGameModel(); }), "");
    EXPECT_TRUE(LogContains("RoadPathManager"));
    EXPECT_TRUE(LogContains("add it to the race scene"));
    RoadPathManager::Instance = road;
    // Run again with the road in place, so that totalPathLen is valid for the finish below.
    cars()->InitGameModel();
    // Loud again: a race without its optional listeners (mission board, hint and
    // lap hooks) still runs to its finish without a word.
    RaceWiring::loud = true;
    // The log still holds the message about the road, which would spoil the last check.
    logs.clear();
    MissionBoard::Instance = nullptr;
    RaceHooks::showOpponentTip = nullptr;
    RaceHooks::hideOpponentTip = nullptr;
    player()->moveLen = cars()->totalPathLen;
    // Nothing may be raised when the finish is reached without the board and the two hint hooks.
    EXPECT_EQ(FailureOf([&] { Step(); }), "");
    // First place is within the default bound of five, so the win does not need a mission board.
    EXPECT_TRUE(data()->IsWin) << "without a board the rank bound stays five";
    EXPECT_FALSE(LogContains("missing race wiring"));
}

}  // namespace
