/*
 * Runs built races with the self-driving player car and checks that it steers round a slower car
 * without a crash, and that the race and scene clocks follow the pause state. Both tests select a
 * level before building the race, then call StartGo, because cars and clocks stand still until
 * then.
 */
#include <gtest/gtest.h>

#include "race/support/RaceFlowFixture.h"
#include "foundation/TimeManager.h"
#include "race/cars/AutoplayDriver.h"
#include "race/flow/CarManager.h"
#include "race/cars/CarMove.h"
#include "race/flow/GameController.h"
#include "race/flow/GameData.h"
#include "race/road/RoadPathManager.h"

namespace {
class AutoplayDriverTest : public RaceFlowFixture {};

// A slow car straight ahead in the player's lane: the driver goes round it
// instead of ramming it.
TEST_F(AutoplayDriverTest, DriverPassesASlowCarAheadWithoutRammingIt) {
    SelectLevel(15);
    BuildRace();
    ASSERT_NE(player()->GetComponent<AutoplayDriver>(), nullptr);
    GameController::Instance->StartGo();
    auto& list = cars()->carMoveList;
    RoadPathManager* road = RoadPathManager::Instance;
    // Up to speed on a clear road, the rivals parked far away.
    for (size_t i = 2; i < list.size(); ++i) list[i]->gameObject()->SetActive(false);
    CarMove* slow = list[1];
    // A top speed of 0 holds this car at 0.9 of the lap until the player is faster than 30; only
    // then is it put 40 ahead in the same lane.
    slow->maxSpeed = slow->origMaxSpeed = 0;
    slow->moveLen = road->pathLen * 0.9f;
    ASSERT_TRUE(RunUntil([&] { return player()->speed > 30; }, 30));
    slow->moveLen = player()->moveLen + 40;
    slow->xOffset = player()->xOffset;
    slow->speed = 8;
    slow->maxSpeed = 8;
    ASSERT_TRUE(RunUntil([&] { return player()->moveLen > slow->moveLen + 20; }, 20));
    EXPECT_EQ(data()->crashCount(), 0) << "it swerved rather than bounced";
}

TEST_F(AutoplayDriverTest, RaceClockAndSceneClockStandStillWhilePaused) {
    SelectLevel(10);
    BuildRace();
    RunFrames(50, kStep);
    EXPECT_FLOAT_EQ(cars()->playerUseTime, 0);
    EXPECT_FLOAT_EQ(TimeManager::Instance->RealTotaleTime(), 0);
    EXPECT_FLOAT_EQ(player()->moveLen, player()->startPosLen) << "nothing moves before the start";
    GameController::Instance->StartGo();
    RunFrames(50, kStep);
    EXPECT_NEAR(cars()->playerUseTime, 1.0f, 1e-3f);
    EXPECT_NEAR(TimeManager::Instance->RealTotaleTime(), 1.0f, 1e-3f);
    // Fifty steps make one second. The paused fifty must add nothing, so the clock reads 2 after
    // the last run and not 3.
    GameController::Instance->PauseGame();
    RunFrames(50, kStep);
    EXPECT_NEAR(cars()->playerUseTime, 1.0f, 1e-3f);
    GameController::Instance->ResumeGame();
    RunFrames(50, kStep);
    EXPECT_NEAR(cars()->playerUseTime, 2.0f, 1e-3f);
}
}  // namespace
