/*
 * Checks the on-screen diagnostics: the frame counter, the system information table and the
 * component whose toggles show and hide them. Frame times are passed to CountFrame by hand, so the
 * averages do not depend on the real clock.
 */
#include <gtest/gtest.h>

#include "foundation/OlmarMain.h"
#include "foundation/ShowFPS.h"
#include "foundation/ShowSystemInfo.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/ui/UILabel.h"
#include "support/EngineFixture.h"

namespace {
using DiagnosticsTest = EngineFixture;

TEST_F(DiagnosticsTest, FrameCounterShowsTheAverageOverItsInterval) {
    ShowFPS* fps = GameObject::Create("Fps")->AddComponent<ShowFPS>();
    fps->f_LastInterval = 0;
    // Nine quick frames and one long one inside 0.6 s: ten frames over 0.6 s,
    // not the last frame's 1 / 0.33.
    float t = 0;
    // After nine frames only 0.27 s have passed, which is under the half-second interval, so the
    // text is not refreshed.
    for (int i = 0; i < 9; ++i) EXPECT_FALSE(fps->CountFrame(t += 0.03f));
    EXPECT_TRUE(fps->CountFrame(t += 0.33f));
    EXPECT_NEAR(fps->f_Fps, 10 / 0.6f, 1e-3f);
    EXPECT_EQ(fps->i_Frames, 0);
    EXPECT_FLOAT_EQ(fps->f_LastInterval, t);
    EXPECT_EQ(fps->Text(), "FPS:16.67");
}

// At 120 frames a second the first refresh comes at frame 61, the first one past 0.5 s, then about
// every 61 frames. That gives three refreshes in two seconds; the range leaves room for float
// rounding.
TEST_F(DiagnosticsTest, FrameCounterRefreshesAtMostTwiceASecondAtHalfASecond) {
    ShowFPS* fps = GameObject::Create("Fps")->AddComponent<ShowFPS>();
    fps->f_LastInterval = 0;
    int refreshes = 0;
    for (int frame = 1; frame <= 240; ++frame) refreshes += fps->CountFrame(frame / 120.0f);
    EXPECT_LE(refreshes, 4);  // two seconds
    EXPECT_GE(refreshes, 3);
    EXPECT_NEAR(fps->f_Fps, 120, 1);
    // Exactly at the interval's end does not refresh yet.
    fps->f_LastInterval = 10;
    fps->i_Frames = 0;
    // Both 10 and 10.5 are exact as floats, so the difference is exactly 0.5 and shows that the
    // comparison is strict.
    EXPECT_FALSE(fps->CountFrame(10.5f));
}

TEST_F(DiagnosticsTest, FrameCounterLabelIsRedAndSurvivesSceneChanges) {
    GameObject* go = GameObject::Create("Fps");
    ShowFPS* fps = go->AddComponent<ShowFPS>();
    ASSERT_NE(fps->label(), nullptr);
    EXPECT_EQ(fps->label()->style().color, Color(1, 0, 0, 1));
    EXPECT_FLOAT_EQ(fps->label()->style().fontSize, 20);
    EXPECT_EQ(go->scene(), SceneManager::PersistentScene());
}

TEST_F(DiagnosticsTest, SystemInfoHasThirteenRowsInTwoColumns) {
    ShowSystemInfo* info = GameObject::Create("Info")->AddComponent<ShowSystemInfo>();
    const auto rows = info->Rows();
    ASSERT_EQ(rows.size(), 13u);
    // Rows 0 to 6 fill the column at x 500, with y running from 0 to 480.
    for (size_t i = 0; i < 7; ++i) {
        EXPECT_FLOAT_EQ(rows[i].x, 500);
        EXPECT_FLOAT_EQ(rows[i].y, 80.0f * static_cast<float>(i));
    }
    // The second column restarts at the top: row 7 has y 0 and row 12 has y 400.
    for (size_t i = 7; i < 13; ++i) {
        EXPECT_FLOAT_EQ(rows[i].x, 100);
        EXPECT_FLOAT_EQ(rows[i].y, 80.0f * static_cast<float>(i - 7));
    }
    // Searching backwards from position 0 can match only at the start, so this is a prefix test.
    EXPECT_EQ(rows[0].text.rfind("Device model:", 0), 0u);
    EXPECT_EQ(rows[8].text.rfind("Graphics API version:", 0), 0u);
    EXPECT_EQ(info->gameObject()->GetComponentsInChildren<UILabel>().size(), 13u);
}

TEST_F(DiagnosticsTest, LogSwitchFollowsTheBuildAndTheKeysToggleTheOverlays) {
    // The switch starts at the opposite value, so the check passes only if adding the component
    // really sets it.
    Log::SetEnabled(!OlmarMain::kDevelopmentBuild);
    OlmarMain* main = GameObject::Create("Main")->AddComponent<OlmarMain>();
    EXPECT_EQ(Log::Enabled(), OlmarMain::kDevelopmentBuild);
    Log::SetEnabled(true);
    EXPECT_FALSE(main->fpsShown());
    EXPECT_FALSE(main->systemInfoShown());
    main->ToggleFps();
    main->ToggleSystemInfo();
    EXPECT_TRUE(main->fpsShown());
    EXPECT_TRUE(main->systemInfoShown());
    EXPECT_NE(FindObjectOfType<ShowFPS>(), nullptr);
    main->ToggleFps();
    EXPECT_FALSE(main->fpsShown());
}
}  // namespace
