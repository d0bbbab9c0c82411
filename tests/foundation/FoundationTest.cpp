// Ids, time stamps, the race clock and the global flags.
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>

#include "foundation/ConvertTool.h"
#include "foundation/GlobalConst.h"
#include "foundation/IDTool.h"
#include "foundation/TimeManager.h"
#include "foundation/TimeTool.h"
#include "platform/core/GameObject.h"
#include "support/EngineFixture.h"

namespace {
// An id is the type times 100 plus the level: 1203 / 100 is 12 and 1203 % 100 is 3. An exact
// hundred such as 500 has level 0.
TEST(IDToolTest, TypeAndLevel) {
    EXPECT_EQ(IDTool::GetModelType(1203), 12);
    EXPECT_EQ(IDTool::GetModelLevel(1203), 3);
    EXPECT_EQ(IDTool::GetModelType(500), 5);
    EXPECT_EQ(IDTool::GetModelLevel(500), 0);
}

// Runs a test body in a fixed time zone and restores the old one.
class TimeZone {
public:
    explicit TimeZone(const char* tz) {
        const char* old = std::getenv("TZ");
        had_ = old != nullptr;
        // The text is copied because setenv may invalidate the pointer that getenv returned.
        if (old) old_ = old;
        setenv("TZ", tz, 1);
        // The C library applies a changed TZ only after tzset, so each change is followed by a
        // call.
        tzset();
    }
    // A variable that was absent is removed again rather than set to "", because an empty TZ means
    // UTC and not the system's zone.
    ~TimeZone() {
        if (had_)
            setenv("TZ", old_.c_str(), 1);
        else
            unsetenv("TZ");
        tzset();
    }

private:
    bool had_ = false;
    std::string old_;
};

TEST(TimeToolTest, EpochInLocalTime) {
    // The sign in a POSIX zone is reversed, so "CST-8" is UTC+8 and second 0 falls at 08:00 on 1
    // January 1970.
    TimeZone tz("CST-8");  // eight hours east of UTC
    LocalDateTime t = TimeTool::TimestampToDateTime("0");
    EXPECT_EQ(t.year, 1970);
    EXPECT_EQ(t.month, 1);
    EXPECT_EQ(t.day, 1);
    EXPECT_EQ(t.hour, 8);
    EXPECT_EQ(t.minute, 0);
}

TEST(TimeToolTest, SecondsAndBadText) {
    TimeZone tz("UTC0");
    // 86461 is 86400 + 60 + 1, one day, one minute and one second after the epoch. The outer
    // spaces are ignored.
    LocalDateTime t = TimeTool::TimestampToDateTime(" 86461 ");
    EXPECT_EQ(t.day, 2);
    EXPECT_EQ(t.hour, 0);
    EXPECT_EQ(t.minute, 1);
    EXPECT_EQ(t.second, 1);
    // This is 23:59:59 on 2 January, the last second that still counts as the same day.
    EXPECT_TRUE(t.SameDay(TimeTool::FromUnixSeconds(86400 + 86399)));
    EXPECT_THROW(TimeTool::TimestampToDateTime("12.5"), ConvertError);
    EXPECT_THROW(TimeTool::TimestampToDateTime(""), ConvertError);
    EXPECT_THROW(TimeTool::TimestampToDateTime("99999999999999"), ConvertError);  // ticks overflow 64 bits
}

class TimeManagerTest : public EngineFixture {
protected:
    // The hook is static and a test's lambda may capture its locals by reference, so it has to be
    // cleared before more frames run in another test.
    void TearDown() override {
        TimeManager::isPaused = nullptr;
        EngineFixture::TearDown();
    }
};

TEST_F(TimeManagerTest, CountsOnlyUnpausedFrames) {
    bool paused = false;
    TimeManager::isPaused = [&] { return paused; };
    auto* clock = GameObject::Create("Clock")->AddComponent<TimeManager>();
    EXPECT_EQ(TimeManager::Instance, clock);
    // Ten frames of 0.1 s give 1.0. The ten paused frames add nothing, and five more bring the
    // clock to 1.5. The tolerance covers the rounding of repeated float additions.
    RunFrames(10, 0.1f);
    EXPECT_NEAR(clock->RealTotaleTime(), 1.0f, 1e-4);
    paused = true;
    RunFrames(10, 0.1f);
    EXPECT_NEAR(clock->RealTotaleTime(), 1.0f, 1e-4);
    paused = false;
    RunFrames(5, 0.1f);
    EXPECT_NEAR(clock->RealTotaleTime(), 1.5f, 1e-4);
}

TEST_F(TimeManagerTest, ANewRaceSceneStartsAtZero) {
    auto* first = GameObject::Create("Clock")->AddComponent<TimeManager>();
    RunFrames(3, 0.1f);
    // Destroying the clock must clear Instance, or later callers would hold a dead component. The
    // 0.3 s it counted are not passed on to the next clock.
    GameObject::DestroyImmediate(first->gameObject());
    EXPECT_EQ(TimeManager::Instance, nullptr);
    auto* second = GameObject::Create("Clock")->AddComponent<TimeManager>();
    EXPECT_EQ(second->RealTotaleTime(), 0.0f);
}

// GlobalConst keeps its values and its seams in statics, so both are put back after each test.
class GlobalConstTest : public ::testing::Test {
protected:
    void TearDown() override {
        GlobalConst::seams = {};
        GlobalConst::ResetForTests();
    }
};

TEST_F(GlobalConstTest, StartValues) {
    EXPECT_TRUE(GlobalConst::FirstIn);
    EXPECT_FALSE(GlobalConst::IsSignIn);
    EXPECT_EQ(GlobalConst::SceneName, SceneType::UIScene);
    EXPECT_FLOAT_EQ(GlobalConst::PlayTime, 0.4f);
    EXPECT_EQ(GlobalConst::LeftHidePos.x, -1000.0f);
    EXPECT_EQ(GlobalConst::BottomHidePos.y, -1000.0f);
    EXPECT_FLOAT_EQ(GlobalConst::lanes[0], -0.74f);
    EXPECT_FLOAT_EQ(GlobalConst::lanes[4], 0.74f);
}

TEST_F(GlobalConstTest, EndlessUnlockLevelByPayVersion) {
    // With no seam set the level falls back to 8. Pay versions 2, 3 and 6 open the mode at level 1
    // and the other listed ones at 8.
    EXPECT_EQ(GlobalConst::UnlockWujinLevel(), 8);  // no platform settings yet
    const std::pair<int, int> cases[] = {{0, 8}, {1, 8}, {2, 1}, {3, 1}, {4, 8}, {5, 8}, {6, 1}, {7, 8}};
    for (auto [pay, level] : cases) {
        // The init-capture makes a copy, because before C++20 a lambda cannot capture a structured
        // binding by name.
        GlobalConst::seams.payVersionType = [pay = pay] { return pay; };
        EXPECT_EQ(GlobalConst::UnlockWujinLevel(), level) << "pay version " << pay;
    }
}

TEST_F(GlobalConstTest, GuideFlagsNeedTheirStepAndChallengeLevel) {
    // Without the seams both guides are off.
    EXPECT_FALSE(GlobalConst::LeftRoleGuideEnabled());
    EXPECT_FALSE(GlobalConst::StartGameGuideEnabled());
    int challenge = 4;
    bool stepOpen = true, newPlayer = true;
    GlobalConst::seams.currentChallengeLevel = [&] { return challenge; };
    // Only step 14 is answered with true, so a query for any other step would make the next check
    // fail.
    GlobalConst::seams.uiGuideOpen = [&](int step) { return step == 14 && stepOpen; };
    GlobalConst::seams.isNewPlayer = [&] { return newPlayer; };
    EXPECT_TRUE(GlobalConst::LeftRoleGuideEnabled());
    EXPECT_FALSE(GlobalConst::StartGameGuideEnabled());
    stepOpen = false;
    EXPECT_FALSE(GlobalConst::LeftRoleGuideEnabled());
    // The step is still closed here, so the start guide depends on the challenge level and on
    // being a new player, not on an open step.
    challenge = 1;
    EXPECT_TRUE(GlobalConst::StartGameGuideEnabled());
    newPlayer = false;
    EXPECT_FALSE(GlobalConst::StartGameGuideEnabled());
}

TEST_F(GlobalConstTest, MaxLevelWithoutTheTablesIsZeroAndLogged) {
    std::vector<LogRecord> logs;
    auto old = Log::SetSink([&](const LogRecord& r) { logs.push_back(r); });
    EXPECT_EQ(GlobalConst::MaxLevel(), 0);
    // The sink writes to a local vector, so the old one is restored before the ASSERT, which could
    // leave the test early.
    Log::SetSink(old);
    ASSERT_EQ(logs.size(), 1u);
    GlobalConst::seams.levelCount = [] { return 40; };
    EXPECT_EQ(GlobalConst::MaxLevel(), 40);
}
}  // namespace
