#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/FramePacer.h"

namespace {
struct Call {
    double now;  // when the frame's work ended, seconds
    int fps;
    double wait;  // expected wait before the next frame
};

struct PacerCase {
    std::string name;
    std::vector<Call> calls;
};

std::ostream& operator<<(std::ostream& os, const PacerCase& c) {
    return os << c.name;
}

constexpr double kThird = 1.0 / 30;

class FramePacerTest : public testing::TestWithParam<PacerCase> {};

TEST_P(FramePacerTest, WaitsOutTheRestOfEachPeriod) {
    FramePacer pacer;
    const auto& calls = GetParam().calls;
    for (size_t i = 0; i < calls.size(); ++i)
        EXPECT_NEAR(pacer.WaitBeforeNextFrame(calls[i].now, calls[i].fps), calls[i].wait, 1e-9) << "call " << i;
}

INSTANTIATE_TEST_SUITE_P(
    Schedules, FramePacerTest,
    testing::Values(
        // Short frames: each next one starts a whole period after the one before.
        PacerCase{"ShortFramesAreHeldToThePeriod",
                  {{0.0, 30, 0}, {0.010, 30, kThird - 0.010}, {kThird + 0.010, 30, kThird - 0.010}}},
        // The schedule keeps its beat when the work varies from frame to frame.
        PacerCase{"VaryingWorkKeepsTheBeat",
                  {{0.0, 30, 0}, {0.002, 30, kThird - 0.002}, {kThird + 0.030, 30, 2 * kThird - (kThird + 0.030)}}},
        // An overrun starts the next frame at once and the beat restarts from
        // it: no burst of short frames to catch up.
        PacerCase{"AnOverrunRestartsTheSchedule",
                  {{0.0, 30, 0}, {0.100, 30, 0}, {0.110, 30, 0.100 + kThird - 0.110}}},
        PacerCase{"NoCapNeverWaits", {{0.0, 0, 0}, {0.001, 0, 0}, {0.002, -1, 0}}},
        // A new target (the background's 0, then 30 again) starts a new beat.
        PacerCase{"ANewTargetStartsANewBeat",
                  {{0.0, 30, 0}, {0.010, 30, kThird - 0.010}, {0.040, 0, 0}, {5.0, 30, 0},
                   {5.001, 30, kThird - 0.001}, {5.040, 60, 0}, {5.041, 60, 1.0 / 60 - 0.001}}}),
    [](const testing::TestParamInfo<PacerCase>& info) { return info.param.name; });
}  // namespace
