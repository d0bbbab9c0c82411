/*
 * Checks the panel that slides or scales itself in and out. Each show and hide mode has a table
 * row with the pose at its far end, and the shown end is position zero with scale one. The
 * parameterised tests look at the pose right after the call, partway and after the end, and again
 * at lower quality, where the end pose must be there at once. Two further tests cover tweens
 * switched off and a show that interrupts a hide.
 */
#include <gtest/gtest.h>

#include <ostream>

#include "ModulesFixture.h"
#include "foundation/QualitySetting.h"
#include "platform/core/GameObject.h"
#include "ui/modules/UIBoxTween.h"

namespace {
// The start values are the pose the panel must jump to as soon as the show is called; it always
// ends at kShown and kOne.
struct ShowCase {
    const char* name;
    _ShowTweenMode mode;
    Vector3 startPos, startScale;
};
// The end values are the pose the panel must be left in once it is hidden and inactive.
struct HideCase {
    const char* name;
    _HideTweenMode mode;
    Vector3 endPos, endScale;
};
void PrintTo(const ShowCase& c, std::ostream* os) { *os << c.name; }
void PrintTo(const HideCase& c, std::ostream* os) { *os << c.name; }

const Vector3 kShown{0, 0, 0}, kOne{1, 1, 1};

class PanelFixture : public ModulesFixture {
protected:
    UIBoxTween* MakePanel() {
        GameObject* go = GameObject::Create("Panel");
        return go->AddComponent<UIBoxTween>();
    }
    // Compares by distance with a tolerance of 0.001, since a tween's last step need not land on
    // the exact floats.
    static void ExpectPose(Transform* t, Vector3 pos, Vector3 scale) {
        EXPECT_NEAR(Vector3::Distance(t->localPosition(), pos), 0, 1e-3f) << t->localPosition().x;
        EXPECT_NEAR(Vector3::Distance(t->localScale(), scale), 0, 1e-3f);
    }
};

class ShowModeTest : public PanelFixture, public ::testing::WithParamInterface<ShowCase> {};

TEST_P(ShowModeTest, StartsAtItsHidePoseAndEndsShown) {
    QualitySetting::deviceQualityLevel = DeviceQualityLevel::High;
    UIBoxTween* panel = MakePanel();
    panel->ShowTweenMode = GetParam().mode;
    panel->ShowUIBoxTween();
    // No frame has run yet, so the call itself must put the panel at its start pose; otherwise it
    // would flash in place for a frame.
    ExpectPose(panel->transform(), GetParam().startPos, GetParam().startScale);
    RunFrames(9);  // 0.15 s: on the way
    // Slides change the position and enlarging modes the scale, so being off in either one shows
    // that the tween is still running.
    EXPECT_TRUE(Vector3::Distance(panel->transform()->localPosition(), kShown) > 1e-3f ||
                Vector3::Distance(panel->transform()->localScale(), kOne) > 1e-3f);
    // Brings the total to 0.45 s, by which time the show must have finished.
    RunSeconds(0.3f);
    ExpectPose(panel->transform(), kShown, kOne);
}

TEST_P(ShowModeTest, BelowHighQualityIsShownAtOnce) {
    // A new panel is made for each level, so the result of one level cannot carry over to the
    // next.
    for (DeviceQualityLevel level : {DeviceQualityLevel::Middle, DeviceQualityLevel::Low}) {
        QualitySetting::deviceQualityLevel = level;
        UIBoxTween* panel = MakePanel();
        panel->ShowTweenMode = GetParam().mode;
        panel->ShowUIBoxTween();
        ExpectPose(panel->transform(), kShown, kOne);
    }
}

// The mode names give the direction of travel: LeftToRight starts at x = -1000 and moves right to
// 0. The one-axis enlarging modes keep 1 on the other screen axis, while z also starts at 0.
INSTANTIATE_TEST_SUITE_P(
    EveryMode, ShowModeTest,
    ::testing::Values(ShowCase{"LeftToRight", _ShowTweenMode::LeftToRight, {-1000, 0, 0}, kOne},
                      ShowCase{"RightToLeft", _ShowTweenMode::RightToLeft, {1000, 0, 0}, kOne},
                      ShowCase{"TopToBottom", _ShowTweenMode::TopToBottom, {0, 1000, 0}, kOne},
                      ShowCase{"BottomToTop", _ShowTweenMode::BottomToTop, {0, -1000, 0}, kOne},
                      ShowCase{"Enlarge", _ShowTweenMode::Enlarge, kShown, {0, 0, 0}},
                      ShowCase{"HorizontalEnlarge", _ShowTweenMode::HorizontalEnlarge, kShown, {0, 1, 0}},
                      ShowCase{"VerticalEnlarge", _ShowTweenMode::VerticalEnlarge, kShown, {1, 0, 0}}),
    [](const ::testing::TestParamInfo<ShowCase>& info) { return std::string(info.param.name); });

class HideModeTest : public PanelFixture, public ::testing::WithParamInterface<HideCase> {};

TEST_P(HideModeTest, EndsAtItsHidePoseAndDeactivates) {
    QualitySetting::deviceQualityLevel = DeviceQualityLevel::High;
    UIBoxTween* panel = MakePanel();
    panel->HideTweenMode = GetParam().mode;
    panel->HideUIBoxTween();
    EXPECT_TRUE(panel->gameObject()->activeSelf());
    RunFrames(9);
    // Still active after 0.15 s: the object may be switched off only when the tween ends, or the
    // movement would not be seen.
    EXPECT_TRUE(panel->gameObject()->activeSelf());
    RunSeconds(0.3f);
    EXPECT_FALSE(panel->gameObject()->activeSelf());
    ExpectPose(panel->transform(), GetParam().endPos, GetParam().endScale);
}

TEST_P(HideModeTest, BelowHighQualityIsHiddenAtOnce) {
    QualitySetting::deviceQualityLevel = DeviceQualityLevel::Middle;
    UIBoxTween* panel = MakePanel();
    panel->HideTweenMode = GetParam().mode;
    panel->HideUIBoxTween();
    EXPECT_FALSE(panel->gameObject()->activeSelf());
    ExpectPose(panel->transform(), GetParam().endPos, GetParam().endScale);
}

// The direction of travel is kept when hiding, so LeftToRight leaves towards x = +1000, the side
// opposite to where the show of that name starts.
INSTANTIATE_TEST_SUITE_P(
    EveryMode, HideModeTest,
    ::testing::Values(HideCase{"LeftToRight", _HideTweenMode::LeftToRight, {1000, 0, 0}, kOne},
                      HideCase{"RightToLeft", _HideTweenMode::RightToLeft, {-1000, 0, 0}, kOne},
                      HideCase{"TopToBottom", _HideTweenMode::TopToBottom, {0, -1000, 0}, kOne},
                      HideCase{"BottomToTop", _HideTweenMode::BottomToTop, {0, 1000, 0}, kOne},
                      HideCase{"Shrink", _HideTweenMode::Shrink, kShown, {0, 0, 0}},
                      HideCase{"HorizontalShrink", _HideTweenMode::HorizontalShrink, kShown, {0, 1, 0}},
                      HideCase{"VerticalShrink", _HideTweenMode::VerticalShrink, kShown, {1, 0, 0}}),
    [](const ::testing::TestParamInfo<HideCase>& info) { return std::string(info.param.name); });

using PanelTweenTest = PanelFixture;

TEST_F(PanelTweenTest, WithTweensOffShowAndHideTakeNoFrame) {
    // At High quality a tween would normally run, so the instant result must come from
    // TweenEnabled.
    QualitySetting::deviceQualityLevel = DeviceQualityLevel::High;
    UIBoxTween* panel = MakePanel();
    panel->TweenEnabled = false;
    // Moved off its place so that the show has something to correct; x must return from 300 to 0.
    panel->transform()->SetLocalPosition({300, 0, 0});
    panel->ShowUIBoxTween();
    ExpectPose(panel->transform(), kShown, kOne);
    panel->HideUIBoxTween();
    EXPECT_FALSE(panel->gameObject()->activeSelf());
}

TEST_F(PanelTweenTest, AShowStopsARunningHide) {
    QualitySetting::deviceQualityLevel = DeviceQualityLevel::High;
    UIBoxTween* panel = MakePanel();
    panel->HideUIBoxTween();
    // After 0.1 s the hide is still under way. The 0.5 s that follow are longer than it would have
    // needed, so a hide left running would have switched the panel off by then.
    RunFrames(6);
    panel->ShowUIBoxTween();
    RunSeconds(0.5f);
    EXPECT_TRUE(panel->gameObject()->activeSelf());  // the hide's completion never ran
    ExpectPose(panel->transform(), kShown, kOne);
}
}  // namespace
