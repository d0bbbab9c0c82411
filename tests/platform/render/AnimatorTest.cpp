/*
 * Checks the state machine that picks animation clips, and the simpler component that plays clips
 * by name. CarController builds a small graph of states, triggers and clips, and the fixture
 * attaches it to a model whose child "Body" is the part being moved. Tests set triggers, run
 * frames and then look at the current state, the pose of the part and the list of state events.
 * The frames run here last 1/60 s, so 18 of them make 0.3 s.
 */
#include <gtest/gtest.h>

#include "platform/core/GameObject.h"
#include "platform/render/Animation.h"
#include "platform/render/Animator.h"
#include "support/EngineFixture.h"

namespace {
// A car-form controller: sitting idle, leaning on steering, a one-shot cheer.
std::shared_ptr<AnimatorController> CarController() {
    auto lean = std::make_shared<AnimationClip>("LeftMove", WrapMode::ClampForever);
    // Keys pair a time with a value: the lean reaches 15 degrees at 0.2 s, and ClampForever holds
    // it there.
    lean->AddCurve("Body", AnimatedProperty::LocalEulerAngles, {{0, {0, 0, 0}}, {0.2f, {0, 0, 15}}});
    auto sit = std::make_shared<AnimationClip>("Sitting", WrapMode::Loop);
    sit->AddCurve("Body", AnimatedProperty::LocalPosition,
                  {{0, {0, 0, 0}}, {0.5f, {0, 0.1f, 0}}, {1, {0, 0, 0}}});
    auto win = std::make_shared<AnimationClip>("Win", WrapMode::Once);
    win->AddCurve("Body", AnimatedProperty::LocalScale, {{0, {1, 1, 1}}, {0.5f, {1.2f, 1.2f, 1.2f}}});
    auto c = std::make_shared<AnimatorController>("Car");
    c->AddState("Sitting", sit);
    c->AddState("LeftMove", lean);
    c->AddState("Win", win);
    // A state without a clip, used as the resting place after the cheer.
    c->AddState("Idle");
    c->AddTransition("Sitting", "LeftMove", "LeftMoveTrigger");
    c->AddTransition("LeftMove", "Sitting", "LeftMoveBackTrigger");
    c->AddAnyStateTransition("Win", "WinTrigger");
    // Has no trigger; it fires when the clip has played through once (1.0 of its length).
    c->AddTransition("Win", "Idle", {}, true, 1.0f);
    return c;
}

class AnimatorTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        model = GameObject::Create("Model");
        body = GameObject::Create("Body", model->transform());
        animator = model->AddComponent<Animator>();
        controller = CarController();
        animator->runtimeAnimatorController = controller;
        // The hash 0 asks for every state. Enters are recorded as the positive hash and exits as
        // the negative one, so a single list shows both kind and order.
        controller->AddStateCallback(
            animator, 0,
            [this](Animator&, const AnimatorStateInfo& s, int) { events.push_back(+s.shortNameHash); },
            [this](Animator&, const AnimatorStateInfo& s, int) { events.push_back(-s.shortNameHash); });
    }
    int State() const { return animator->GetCurrentAnimatorStateInfo().shortNameHash; }
    static int H(const char* n) { return Animator::StringToHash(n); }

    GameObject* model = nullptr;
    GameObject* body = nullptr;
    Animator* animator = nullptr;
    std::shared_ptr<AnimatorController> controller;
    std::vector<int> events;
};

TEST_F(AnimatorTest, StartsInTheEntryStateAndFollowsTriggers) {
    RunFrames(1);
    EXPECT_EQ(State(), H("Sitting"));
    EXPECT_EQ(events, std::vector<int>{H("Sitting")});
    animator->SetTrigger("LeftMoveTrigger");
    RunFrames(1);
    EXPECT_EQ(State(), H("LeftMove"));
    EXPECT_FALSE(animator->IsTriggerSet("LeftMoveTrigger"));  // used up
    // Half a second, well past the clip's end at 0.2 s.
    RunFrames(30);
    EXPECT_NEAR(body->transform()->localEulerAngles().z, 15, 1e-3);  // held at the clip's end
    // The old state's exit is reported before the new state's enter.
    EXPECT_EQ(events, (std::vector<int>{H("Sitting"), -H("Sitting"), H("LeftMove")}));
}

TEST_F(AnimatorTest, UnusedTriggersWaitUntilResetAndResetClearsThem) {
    RunFrames(1);
    // No transition from Sitting takes this one: it stays set...
    animator->SetTrigger("LeftMoveBackTrigger");
    RunFrames(3);
    EXPECT_TRUE(animator->IsTriggerSet("LeftMoveBackTrigger"));
    // ...and would bounce the lean straight back, which is why callers reset it first.
    animator->ResetTrigger("LeftMoveBackTrigger");
    animator->SetTrigger("LeftMoveTrigger");
    RunFrames(2);
    EXPECT_EQ(State(), H("LeftMove"));
}

TEST_F(AnimatorTest, AnyStateTriggerAndClipEndTransitions) {
    RunFrames(1);
    animator->SetTrigger("WinTrigger");
    RunFrames(1);
    EXPECT_EQ(State(), H("Win"));
    RunFrames(20);
    // After 20 frames the scale is about 1 + 0.2 * 0.33 / 0.5 = 1.13.
    EXPECT_GT(body->transform()->localScale().x, 1.1f);
    RunFrames(15);  // past the half-second clip
    EXPECT_EQ(State(), H("Idle"));
    EXPECT_EQ(events.back(), H("Idle"));
    // Any-state does not re-enter the state it is already in.
    animator->SetTrigger("WinTrigger");
    RunFrames(1);
    EXPECT_EQ(State(), H("Win"));
    events.clear();
    animator->SetTrigger("WinTrigger");
    RunFrames(1);
    // A re-entry would have left an exit and an enter here.
    EXPECT_TRUE(events.empty());
}

TEST_F(AnimatorTest, InactiveObjectsIgnoreCallsAndRestartFromEntry) {
    RunFrames(1);
    animator->SetTrigger("LeftMoveTrigger");
    RunFrames(1);
    ASSERT_EQ(State(), H("LeftMove"));
    RunFrames(20);
    // Switching off in the middle of the lean undoes the pose at once, without waiting for a
    // frame.
    model->SetActive(false);
    // Parts go back to their pose from before the animation.
    EXPECT_NEAR(body->transform()->localEulerAngles().z, 0, 1e-3);
    animator->SetTrigger("WinTrigger");
    // Triggers set while the object is inactive are dropped, not saved up. Otherwise the model
    // would jump to Win after reactivation.
    EXPECT_FALSE(animator->IsTriggerSet("WinTrigger"));
    model->SetActive(true);
    events.clear();
    RunFrames(1);
    EXPECT_EQ(State(), H("Sitting"));
    EXPECT_EQ(events, std::vector<int>{H("Sitting")});
}

TEST_F(AnimatorTest, CallbacksFilterByStateAndEndWithTheirOwner) {
    GameObject* listener = GameObject::Create("Listener");
    auto* owner = listener->AddComponent<Animator>();  // any component serves as an owner
    int winEnters = 0;
    controller->AddStateCallback(
        owner, H("Win"),
        [&](Animator& a, const AnimatorStateInfo& s, int) {
            EXPECT_EQ(&a, animator);
            EXPECT_TRUE(s.IsName("Win"));
            ++winEnters;
        },
        nullptr);
    RunFrames(1);
    animator->SetTrigger("WinTrigger");
    RunFrames(1);
    EXPECT_EQ(winEnters, 1);
    GameObject::DestroyImmediate(listener);
    // Leaves Win first, because an any-state transition does not re-enter the current state.
    // Without this the count would stay at 1 even if the callback were still alive.
    animator->Play("Sitting");
    animator->SetTrigger("WinTrigger");
    RunFrames(1);
    EXPECT_EQ(winEnters, 1);
}

TEST_F(AnimatorTest, BadTransitionsAreRefusedWithAWarning) {
    EXPECT_FALSE(controller->AddTransition("Sitting", "Nowhere", "X"));
    // With neither a trigger nor an exit at the clip's end, nothing would say when to take this
    // transition.
    EXPECT_FALSE(controller->AddTransition("Sitting", "Win"));
    EXPECT_TRUE(LogContains("unknown state"));
    EXPECT_TRUE(LogContains("no condition"));
    EXPECT_EQ(Animator::StringToHash("ShowTrigger1"), Animator::StringToHash("ShowTrigger1"));
    EXPECT_NE(Animator::StringToHash("ShowTrigger1"), Animator::StringToHash("ShowTrigger2"));
}

using AnimationTest = EngineFixture;

TEST_F(AnimationTest, PlaysNamedClipsOnceAndReturnsToTheFirstFrame) {
    GameObject* hammer = GameObject::Create("Hammer");
    auto* anim = hammer->AddComponent<Animation>();
    auto smash = std::make_shared<AnimationClip>("SmashEgg", WrapMode::Once);
    smash->AddCurve("", AnimatedProperty::LocalEulerAngles,
                    {{0, {0, 0, 0}}, {0.3f, {0, 0, -80}}, {0.5f, {0, 0, 0}}});
    anim->AddClip(smash, "SmashEgg");
    EXPECT_FALSE(anim->Play("Spin"));
    EXPECT_TRUE(LogContains("'Spin' not found"));
    ASSERT_TRUE(anim->Play("SmashEgg"));
    EXPECT_TRUE(anim->IsPlaying("SmashEgg"));
    RunFrames(18);  // 0.3 s
    // Angles are read back in the range 0 to 360, so -80 appears as 280.
    EXPECT_NEAR(hammer->transform()->localEulerAngles().z, 280, 0.5);
    // 38 frames in total, about 0.63 s, which is past the clip's end at 0.5 s.
    RunFrames(20);
    EXPECT_FALSE(anim->isPlaying());
    EXPECT_NEAR(hammer->transform()->localEulerAngles().z, 0, 1e-3);
    // Looping clips run until stopped.
    auto swing = std::make_shared<AnimationClip>("Swing", WrapMode::Loop);
    swing->AddCurve("", AnimatedProperty::LocalPosition, {{0, {0, 0, 0}}, {0.25f, {1, 0, 0}}});
    anim->AddClip(swing, "Swing");
    anim->Play("Swing");
    // One second covers the quarter-second clip four times, so a clip that played once would have
    // ended by now.
    RunFrames(60);
    EXPECT_TRUE(anim->IsPlaying("Swing"));
    anim->Stop("Swing");
    EXPECT_FALSE(anim->isPlaying());
}
}  // namespace
