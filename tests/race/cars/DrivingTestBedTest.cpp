#include <gtest/gtest.h>

#include "race/support/DrivingTestBed.h"
#include "data/DataTables.h"
#include "data/RoadData.h"
#include "platform/core/Application.h"
#include "platform/core/Random.h"
#include "race/road/RoadPathManager.h"

namespace {
class DrivingTest : public DrivingTestBed {};

// The shipped roads, read for the list of cases (the tables are unloaded again
// so that every case starts from a clean set).
std::vector<int> ShippedRoadIds() {
    const std::string old = Application::ResourcesPath();
    Application::SetResourcesPath(MK_SHIPPED_RESOURCES);
    std::vector<int> roads;
    for (const std::string& key : RoadData::Instance().RowKeys()) roads.push_back(std::stoi(key));
    DataTables::UnloadAll();
    Application::SetResourcesPath(old);
    return roads;
}

TEST(DrivingRoadsTest, EveryShippedRoadIsACase) {
    EXPECT_GE(ShippedRoadIds().size(), 8u);
}

// Every shipped road, one case each so that a parallel run spreads them: five
// cars drive three laps through traffic and stay on the road's lateral limits.
class DrivingEveryRoadTest : public DrivingTestBed, public ::testing::WithParamInterface<int> {};

TEST_P(DrivingEveryRoadTest, FiveCarsCompleteThreeLaps) {
    const int roadId = GetParam();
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
INSTANTIATE_TEST_SUITE_P(ShippedRoads, DrivingEveryRoadTest, ::testing::ValuesIn(ShippedRoadIds()),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return "road" + std::to_string(info.param);
                         });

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
