/*
 * Checks the bookkeeping behind the start-up figures. Mark records when a stage was reached, Frame
 * adds one frame's figures and CountError counts a logged error; Failure, Line and FramesLine turn
 * these into a verdict and text. The tests feed in invented times, so the expected figures are
 * exact and no window is needed; only the last test reads the real clock. Times go in as seconds
 * and are printed as whole milliseconds.
 */
#include <gtest/gtest.h>

#include <string>

#include "app/StartupReport.h"

namespace {
using S = StartupReport::Stage;

// Every stage reached, 10 ms apart from 10 ms on.
StartupReport AllReached() {
    StartupReport report;
    // Stage i gets 10 * (i + 1) ms, so every stage prints a different number and two swapped
    // stages would show in the line.
    for (int i = 0; i < StartupReport::kStages; ++i) report.Mark(static_cast<S>(i), 0.010 * (i + 1));
    return report;
}

TEST(StartupReportTest, AFailureNamesTheFirstStageNotReached) {
    struct Case {
        const char* name;
        // Count fills a slot that leaves no stage out. Where two stages are missing, the failure
        // must name the earlier one.
        S missing[2];
        int errors;
        std::string failure;
    };
    const Case cases[] = {
        {"all reached", {S::Count, S::Count}, 0, ""},
        {"no window", {S::Window, S::Interactive}, 0, "the start-up never reached window"},
        {"page never hidden", {S::PageDone, S::Interactive}, 0, "the start-up never reached page_done"},
        {"menu never took input", {S::Interactive, S::Count}, 0, "the start-up never reached interactive"},
        {"one error", {S::Count, S::Count}, 1, "1 error logged"},
        {"errors", {S::Count, S::Count}, 3, "3 errors logged"},
    };
    for (const Case& c : cases) {
        StartupReport report;
        for (int i = 0; i < StartupReport::kStages; ++i) {
            const auto stage = static_cast<S>(i);
            // The first stage is marked at 0.0 s, which must still count as reached.
            if (stage != c.missing[0] && stage != c.missing[1]) report.Mark(stage, 0.1 * i);
        }
        for (int e = 0; e < c.errors; ++e) report.CountError();
        EXPECT_EQ(report.Failure(), c.failure) << c.name;
    }
}

TEST(StartupReportTest, TheFirstMarkOfAStageCounts) {
    StartupReport report;
    EXPECT_FALSE(report.Reached(S::FirstFrame));
    report.Mark(S::FirstFrame, 0.25);
    report.Mark(S::FirstFrame, 0.75);
    EXPECT_TRUE(report.Reached(S::FirstFrame));
    EXPECT_DOUBLE_EQ(report.At(S::FirstFrame), 0.25);
}

TEST(StartupReportTest, FramesGiveTheLongestTheHitchesAndThePagesRate) {
    StartupReport report;
    // Frame 1 builds the scene (page up), 2 to 61 count the bar at 30 fps,
    // 62 is the menu's first (page gone).
    report.Frame(0.045, 0.200, 0.245, true);
    // Only the first argument of the eighth call is long: its start and end stay 4 ms apart, so
    // the longest frame must come from that argument and not from end minus start. Frames are
    // numbered from 1 and the scene took number 1, so i == 7 is frame 9.
    for (int i = 0; i < 60; ++i) report.Frame(i == 7 ? 0.051 : 0.004, 0.245 + i / 30.0, 0.249 + i / 30.0, true);
    report.Frame(0.030, 2.300, 2.330, false);
    EXPECT_EQ(report.frames(), 62);
    EXPECT_EQ(report.pageFrames(), 61);
    EXPECT_NEAR(report.longestFrame(), 0.051, 1e-12);
    EXPECT_EQ(report.longestFrameIndex(), 9);
    EXPECT_EQ(report.slowFrames(), 1);  // 45 and 30 ms are under the 50 ms line, 51 is over
    // 61 page frames from 0.200 to 2.216.
    EXPECT_NEAR(report.pageFramesPerSecond(), 61 / (0.249 + 59 / 30.0 - 0.200), 1e-9);
}

TEST(StartupReportTest, APageRateNeedsTwoFrames) {
    StartupReport report;
    EXPECT_EQ(report.pageFramesPerSecond(), 0);
    report.Frame(0.01, 0.1, 0.11, true);
    EXPECT_EQ(report.pageFramesPerSecond(), 0);
    report.Frame(0.01, 0.2, 0.3, false);  // no page: not counted
    EXPECT_EQ(report.pageFramesPerSecond(), 0);
    report.Frame(0.01, 0.3, 0.31, true);
    // The span runs from the first page frame's start (0.1) to the last one's end (0.31). The
    // frame without the page adds nothing to the count, but its time lies within the span: 2 /
    // 0.21 is about 9.5.
    EXPECT_NEAR(report.pageFramesPerSecond(), 2 / 0.21, 1e-9);
}

TEST(StartupReportTest, TheLineGivesEveryStageInMillisecondsAndTheFrames) {
    StartupReport report = AllReached();
    // 41.6 ms prints as 42 and 4.4 ms as 4, so the figures are rounded, not cut. With a single
    // page frame the rate stays 0.0.
    report.Frame(0.0416, 0.05, 0.0916, true);
    report.Frame(0.0044, 0.0916, 0.125, false);
    report.CountError();
    EXPECT_EQ(report.Line(),
              "startup main=10 session=20 video=30 window=40 content=50 first_frame=60 modules_ready=70 "
              "modules_built=80 page_done=90 interactive=100 frames=2 page_frames=1 page_fps=0.0 "
              "longest_frame=42 longest_at=1 slow_frames=0 errors=1");
    EXPECT_EQ(report.FramesLine(), "startup frames (ms): 42 4");
    StartupReport none;
    // A stage never marked prints -1, which cannot be taken for a stage reached at 0 ms.
    EXPECT_EQ(none.Line().rfind("startup main=-1 session=-1 video=-1 window=-1 ", 0), 0u) << none.Line();
    EXPECT_NE(none.Line().find(" interactive=-1 frames=0 "), std::string::npos) << none.Line();
}

// The base is the kernel's start of the process, not the first call: by the
// time a test runs, the process has lived for more than a millisecond.
TEST(StartupReportTest, TimeCountsFromTheProcesssStart) {
    const double first = StartupReport::SinceProcessStart();
    EXPECT_GT(first, 0.001);
    // Catches a base that lies far too early, such as the clock's own zero.
    EXPECT_LT(first, 60);
    EXPECT_GE(StartupReport::SinceProcessStart(), first);
}
}  // namespace
