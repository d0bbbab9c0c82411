// The race cursor's idle timer, frame by frame without a window.
#include <gtest/gtest.h>

#include <vector>

#include "app/CursorIdleHider.h"

namespace {
// One step of a script: the three arguments of Update, then the visibility it must lead to.
struct Frame {
    float dt;
    bool moved;
    bool racing;
    bool visible;  // expected after the frame
};

struct Script {
    // Also becomes the test's name suffix, so it must be unique and made of letters and digits.
    const char* name;
    std::vector<Frame> frames;
};

// GoogleTest finds this by argument lookup and prints the name in place of the raw bytes.
void PrintTo(const Script& s, std::ostream* os) {
    *os << s.name;
}

class CursorIdleHiderTest : public ::testing::TestWithParam<Script> {};

TEST_P(CursorIdleHiderTest, FollowsTheScript) {
    // One hider lives through the whole script, so each frame builds on the time gathered before
    // it.
    CursorIdleHider hider;
    EXPECT_TRUE(hider.visible());
    const auto& frames = GetParam().frames;
    for (size_t i = 0; i < frames.size(); ++i) {
        const Frame& f = frames[i];
        // Update runs first and its return value must agree with what visible() says afterwards.
        EXPECT_EQ(hider.Update(f.dt, f.moved, f.racing), f.visible) << "frame " << i;
        EXPECT_EQ(hider.visible(), f.visible) << "frame " << i;
    }
}

// The scripts straddle a three second wait: 1.0 + 1.0 + 0.9 s still shows the cursor and 0.1 s
// more hides it. After a move, 2.9 s shows it again and the next 0.2 s hides it.
INSTANTIATE_TEST_SUITE_P(
    Scripts, CursorIdleHiderTest,
    ::testing::Values(
        Script{"HidesAfterThreeStillSecondsInARace",
               {{1.0f, false, true, true}, {1.0f, false, true, true}, {0.9f, false, true, true},
                {0.1f, false, true, false}, {5.0f, false, true, false}}},
        Script{"AMoveShowsItAndRestartsTheWait",
               {{3.0f, false, true, false}, {0.016f, true, true, true}, {2.9f, false, true, true},
                {0.2f, false, true, false}}},
        Script{"NeverHidesOutsideARace", {{10.0f, false, false, true}, {10.0f, false, false, true}}},
        Script{"LeavingTheRaceShowsItAndTheNextRaceWaitsAfresh",
               {{3.0f, false, true, false}, {0.016f, false, false, true}, {2.0f, false, true, true},
                {1.0f, false, true, false}}},
        Script{"ManySmallFramesAddUp",
               {{1.5f, false, true, true}, {1.4f, false, true, true}, {0.05f, false, true, true},
                {0.05f, false, true, false}}}),
    [](const ::testing::TestParamInfo<Script>& info) { return std::string(info.param.name); });
}  // namespace
