#include <gtest/gtest.h>

#include "race/support/DrivingTestBed.h"
#include "data/RoadData.h"
#include "platform/core/Random.h"
#include "race/road/RoadPathManager.h"

namespace {
class DrivingTest : public DrivingTestBed {};

// Every shipped road: five cars drive three laps through traffic and stay on
// the road's lateral limits.
TEST_F(DrivingTest, FiveCarsCompleteThreeLapsOfEveryShippedRoad) {
    std::vector<int> roads;
    for (const std::string& key : RoadData::Instance().RowKeys()) roads.push_back(std::stoi(key));
    ASSERT_GE(roads.size(), 8u);
    for (int roadId : roads) {
        Engine::Get().Reset();
        racers.clear();
        traffic.clear();
        Random::InitState(static_cast<uint64_t>(roadId));
        BuildRace(roadId, 12);
        const float distance = road->pathLen * 3;
        int step = 0;
        bool allDone = false;
        while (!allDone && step < 60000) {
            Step(step++);
            allDone = true;
            for (CarMove* car : racers) {
                ASSERT_GE(car->xOffset, car->minXOffset - 1e-3f) << "road " << roadId;
                ASSERT_LE(car->xOffset, car->maxXOffset + 1e-3f) << "road " << roadId;
                allDone = allDone && car->moveLen >= distance;
            }
        }
        EXPECT_TRUE(allDone) << "road " << roadId << " after " << step << " steps";
        Step(step);  // the finish is noted at the start of the step after the line
        for (CarMove* car : racers) {
            EXPECT_TRUE(car->isFinish) << "road " << roadId;
            EXPECT_GE(car->circleCount, 3) << "road " << roadId;
        }
    }
}

TEST_F(DrivingTest, SameSeedAndInputsGiveTheSameRaceStepForStep) {
    auto run = [this] {
        Engine::Get().Reset();
        racers.clear();
        traffic.clear();
        Random::InitState(2024);
        BuildRace(1, 12);
        std::vector<Vector3> trace;
        for (int step = 0; step < 3000; ++step) {
            Step(step);
            for (CarMove* car : racers) trace.push_back(car->transform()->position());
        }
        return trace;
    };
    std::vector<Vector3> first = run();
    std::vector<Vector3> second = run();
    ASSERT_EQ(first.size(), second.size());
    for (size_t i = 0; i < first.size(); ++i) ASSERT_EQ(first[i], second[i]) << "diverged at sample " << i;
}
}  // namespace
