// The widgets that move: the press animation, the pulse and the sliding notice.
#include <gtest/gtest.h>

#include "WidgetFixture.h"
#include "platform/core/Application.h"
#include "platform/prefs/PlayerPrefs.h"
#include "profile/DesCode.h"
#include "profile/PlayerData.h"
#include "platform/ui/UILabel.h"
#include "ui/widgets/BreathingEffect.h"
#include "ui/widgets/ButtonTween.h"
#include "ui/widgets/ShowLabel.h"

namespace {
constexpr float kFrame = 0.05f;

class AnimatedWidgetsTest : public WidgetFixture {
protected:
    void Frames(int n) { RunFrames(n, kFrame); }
};

TEST_F(AnimatedWidgetsTest, PressGrowsTheButtonAndReleaseTakesItBack) {
    UIButton* button = MakeButton("Play", {0, 0});
    button->transform()->SetLocalScale({2, 2, 2});
    auto* tween = button->gameObject()->AddComponent<ButtonTween>();
    tween->onDownScale = {3, 3, 3};
    tween->tweenDuration = 0.1f;
    tween->deltaTime = 0.025f;  // four frames
    EXPECT_EQ(tween->onUpScale, Vector3(2, 2, 2));
    EXPECT_FLOAT_EQ(button->pressScale, 1);  // the button's own press scale is off

    Frame({Mouse(SDL_MOUSEBUTTONDOWN, {0, 0})});  // the press, and the first step
    EXPECT_TRUE(tween->internalTweenInProgress);
    Frame();
    EXPECT_FLOAT_EQ(button->transform()->localScale().x, 2.5f);
    for (int i = 0; i < 2; ++i) Frame();
    EXPECT_FALSE(tween->internalTweenInProgress);
    EXPECT_EQ(button->transform()->localScale(), Vector3(3, 3, 3));
    for (int i = 0; i < 3; ++i) Frame();
    EXPECT_EQ(button->transform()->localScale(), Vector3(3, 3, 3));  // held down: stays
    Frame({Mouse(SDL_MOUSEBUTTONUP, {0, 0})});
    for (int i = 0; i < 4; ++i) Frame();
    EXPECT_EQ(button->transform()->localScale(), Vector3(2, 2, 2));
}

TEST_F(AnimatedWidgetsTest, AButtonThatMayNotBeHeldSpringsBackAndZeroDurationJumps) {
    UIButton* button = MakeButton("Play", {0, 0});
    auto* tween = button->gameObject()->AddComponent<ButtonTween>();
    tween->canButtonBeHeldDown = false;
    tween->deltaTime = 0.05f;  // two frames each way
    tween->Press();
    Frames(2);
    EXPECT_EQ(button->transform()->localScale(), Vector3(1.1f, 1.1f, 1.1f));
    EXPECT_TRUE(tween->internalTweenInProgress);  // already on its way back
    Frames(2);
    EXPECT_EQ(button->transform()->localScale(), Vector3(1, 1, 1));

    tween->tweenDuration = 0;
    tween->Press();
    EXPECT_EQ(button->transform()->localScale(), Vector3(1.1f, 1.1f, 1.1f));
    tween->Release();
    EXPECT_EQ(button->transform()->localScale(), Vector3(1, 1, 1));

    // A disabled button does not animate; enabling puts the rest scale back.
    button->SetInteractable(false);
    tween->Press();
    EXPECT_EQ(button->transform()->localScale(), Vector3(1, 1, 1));
    button->transform()->SetLocalScale({5, 5, 5});
    button->gameObject()->SetActive(false);
    button->gameObject()->SetActive(true);
    EXPECT_EQ(button->transform()->localScale(), Vector3(1, 1, 1));
}

TEST_F(AnimatedWidgetsTest, PulsingStartsHalfASecondAfterShowingAndStopsWhenHidden) {
    bool allowed = true;
    BreathingEffect::allowed = [&] { return allowed; };
    GameObject* go = Node("Reward");
    auto* pulse = go->AddComponent<BreathingEffect>();
    pulse->ScaleValue = 0.2f;
    pulse->ScaleDuration = 0.5f;
    Frames(1);
    EXPECT_EQ(pulse->effectedScale, Vector3(1.2f, 1.2f, 1.2f));
    Frames(8);  // 0.45 s: still waiting
    EXPECT_FALSE(pulse->pulsing());
    Frames(8);
    EXPECT_TRUE(pulse->pulsing());
    const float grown = go->transform()->localScale().x;
    EXPECT_GT(grown, 1.0f);
    EXPECT_LE(grown, 1.2f + 1e-4f);
    Frames(14);  // past the top: it comes back down
    EXPECT_LT(go->transform()->localScale().x, 1.2f - 1e-3f);
    go->SetActive(false);
    EXPECT_FALSE(pulse->pulsing());

    // With the switch off (or in the review version) nothing pulses.
    allowed = false;
    go->transform()->SetLocalScale({1, 1, 1});
    go->SetActive(true);
    Frames(30);
    EXPECT_FALSE(pulse->pulsing());
    EXPECT_EQ(go->transform()->localScale(), Vector3(1, 1, 1));
}

TEST_F(AnimatedWidgetsTest, TheBreathingSwitchAndTheReviewPayVersionDecide) {
    struct Case {
        const char* name;
        int payVersion;
        bool switchOn, want;
    };
    // A private profile from the test fixtures, as the profile tests use.
    Application::SetResourcesPath(FixturePath("profile"));
    PlayerPrefs::SetString(DesCode::kPasswordPrefsKey, "12345678");
    PlayerData::Hooks::Reset();
    PlayerData::DestroyInstanceForTests();
    const Case cases[] = {{"switch on", 0, true, true}, {"switch off", 0, false, false},
                          {"review version", BreathingEffect::kShenHePayVersion, true, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PlayerData::Hooks::PayVersionType = [&c] { return c.payVersion; };
        PlayerData::Instance().SetPlayBreathingEffectState(c.switchOn);
        EXPECT_EQ(BreathingEffect::Allowed(), c.want);
    }
    PlayerData::Hooks::Reset();
    PlayerData::DestroyInstanceForTests();
}

TEST_F(AnimatedWidgetsTest, TheNoticeSlidesInPausesSlidesOutAndGoesBack) {
    GameObject* go = Node("Notice");
    go->AddComponent<UILabel>();
    auto* notice = go->AddComponent<ShowLabel>();
    int returned = 0;
    ShowLabel::returnToPool = [&](ShowLabel* s) {
        EXPECT_EQ(s, notice);
        ++returned;
    };
    go->SetActive(false);
    notice->Show("Lap 2/3");
    EXPECT_TRUE(go->activeSelf());
    EXPECT_EQ(notice->coutText->text(), "Lap 2/3");
    EXPECT_FLOAT_EQ(go->transform()->localPosition().x, -600);
    Frames(4);  // 0.2 s into the bounce in
    EXPECT_GT(go->transform()->localPosition().x, -600);
    EXPECT_LT(go->transform()->localPosition().x, 0);
    Frames(8);  // 0.6 s: resting in the middle
    EXPECT_NEAR(go->transform()->localPosition().x, 0, 1e-3f);
    Frames(12);  // 1.2 s: the pause is over
    Frames(4);   // 1.4 s: leaving
    EXPECT_GT(go->transform()->localPosition().x, 0);
    EXPECT_TRUE(go->activeSelf());
    EXPECT_EQ(returned, 0);
    Frames(6);  // past 1.6 s
    EXPECT_FALSE(go->activeSelf());
    EXPECT_EQ(returned, 1);
    EXPECT_FALSE(notice->showing());

    // Shown again from the pool, it starts over.
    notice->Show("Final lap");
    EXPECT_FLOAT_EQ(go->transform()->localPosition().x, -600);
    Frames(40);
    EXPECT_EQ(returned, 2);
}
}  // namespace
