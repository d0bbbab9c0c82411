#include "platform/tween/Tweens.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "support/EngineFixture.h"

namespace {
// Frames of 1/8 s keep the time sums exact.
constexpr float kFrame = 0.125f;

class TweenTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        TweenSystem::Install();
        object = GameObject::Create("Panel");
        t = object->transform();
    }
    void Frames(int n) { RunFrames(n, kFrame); }
    GameObject* object = nullptr;
    Transform* t = nullptr;
};

TEST_F(TweenTest, MovesWithItsEaseAndCompletesOnce) {
    int completed = 0;
    Tweens::LocalMove(t, {8, 0, 0}, 1.0f)->SetEase(Ease::InQuad)->OnComplete([&] { ++completed; });
    Frames(4);
    EXPECT_FLOAT_EQ(t->localPosition().x, 8 * 0.25f);
    Frames(4);
    EXPECT_FLOAT_EQ(t->localPosition().x, 8);
    EXPECT_EQ(completed, 1);
    Frames(4);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(TweenSystem::Get().activeCount(), 0);
}

TEST_F(TweenTest, DelayHoldsTheStartAndReadsItWhenPlayingBegins) {
    Tweens::LocalMove(t, {10, 0, 0}, 0.5f)->SetEase(Ease::Linear)->SetDelay(0.5f);
    Frames(2);
    t->SetLocalPosition({2, 0, 0});  // moved by someone else during the delay
    Frames(2);
    EXPECT_FLOAT_EQ(t->localPosition().x, 2);  // the delay just ended: start read now
    Frames(2);
    EXPECT_FLOAT_EQ(t->localPosition().x, 6);
}

TEST_F(TweenTest, YoyoSixTimesEndsAtItsStartValue) {
    // The pick-up magnet's pulse: 1 to 1.8 and back, six plays.
    t->SetLocalScale({1, 1, 1});
    bool done = false;
    Tweens::Scale(t, 1.8f, 0.25f)->SetEase(Ease::Linear)->SetLoops(6, LoopType::Yoyo)->OnComplete([&] {
        done = true;
    });
    Frames(2);
    EXPECT_FLOAT_EQ(t->localScale().x, 1.8f);
    Frames(2);
    EXPECT_FLOAT_EQ(t->localScale().x, 1.0f);
    Frames(1);
    EXPECT_FLOAT_EQ(t->localScale().x, 1.4f);
    Frames(6);
    EXPECT_FALSE(done);
    Frames(1);
    EXPECT_TRUE(done);
    EXPECT_FLOAT_EQ(t->localScale().x, 1.0f);
}

TEST_F(TweenTest, RestartAndIncrementalLoopsRunForever) {
    GameObject* shell = GameObject::Create("Shell");
    GameObject* gift = GameObject::Create("Gift");
    Tweens::LocalRotate(shell->transform(), {0, 180, 0}, 0.5f, RotateMode::FastBeyond360)
        ->SetEase(Ease::Linear)
        ->SetLoops(-1, LoopType::Restart);
    Tweens::LocalRotate(gift->transform(), {0, 180, 0}, 2.0f, RotateMode::FastBeyond360)
        ->SetRelative()
        ->SetEase(Ease::Linear)
        ->SetLoops(-1, LoopType::Incremental);
    Frames(3);  // 0.375 s
    EXPECT_NEAR(shell->transform()->localEulerAngles().y, 135, 1e-3f);
    Frames(2);  // 0.625 s: the shell started over
    EXPECT_NEAR(shell->transform()->localEulerAngles().y, 45, 1e-3f);
    Frames(27);  // 4 s: the gift turned twice by 180 at an even rate
    EXPECT_NEAR(gift->transform()->localEulerAngles().y, 0, 1e-2f);
    Frames(4);  // 4.5 s
    EXPECT_NEAR(gift->transform()->localEulerAngles().y, 45, 1e-2f);
    EXPECT_EQ(TweenSystem::Get().activeCount(), 2);
}

TEST_F(TweenTest, SequenceWithIntervalInsertAndCallbacks) {
    // A sliding notice: in from the left, wait, out to the right, with a pop inserted.
    t->SetPosition({-600, 0, 0});
    std::vector<std::string> events;
    auto seq = Tweens::NewSequence();
    seq->Append(
        Tweens::Move(t, {0, 0, 0}, 0.5f)->SetEase(Ease::Linear)->OnComplete([&] { events.push_back("in"); }));
    seq->AppendInterval(0.75f);
    seq->Append(Tweens::Move(t, {600, 0, 0}, 0.5f)->SetEase(Ease::Linear));
    seq->Insert(0.25f, Tweens::Scale(t, 2.0f, 0.5f)->SetEase(Ease::Linear));
    seq->AppendCallback([&] { events.push_back("callback"); });
    seq->OnComplete([&] { events.push_back("done"); });
    EXPECT_FLOAT_EQ(seq->duration(), 1.75f);
    Frames(2);
    EXPECT_FLOAT_EQ(t->position().x, -300);
    EXPECT_FLOAT_EQ(t->localScale().x, 1.0f);  // the inserted tween has just started
    Frames(2);
    EXPECT_FLOAT_EQ(t->position().x, 0);
    EXPECT_FLOAT_EQ(t->localScale().x, 1.5f);
    EXPECT_EQ(events, std::vector<std::string>{"in"});
    Frames(6);  // 1.25 s: the pause is over, the second move starts from where the first ended
    EXPECT_FLOAT_EQ(t->position().x, 0);
    EXPECT_FLOAT_EQ(t->localScale().x, 2.0f);
    Frames(2);
    EXPECT_FLOAT_EQ(t->position().x, 300);
    Frames(2);
    EXPECT_FLOAT_EQ(t->position().x, 600);
    EXPECT_EQ(events, (std::vector<std::string>{"in", "callback", "done"}));
    EXPECT_FALSE(seq->IsActive());
}

TEST_F(TweenTest, SequenceRepeatedRestartsFromItsStart) {
    // A hand pointing: forward and back, four times.
    t->SetLocalPosition({0, 0, 0});
    auto seq = Tweens::NewSequence();
    seq->Append(Tweens::LocalMove(t, {10, 0, 0}, 0.25f)->SetEase(Ease::Linear));
    seq->Append(Tweens::LocalMove(t, {0, 0, 0}, 0.25f)->SetEase(Ease::Linear));
    seq->SetLoops(4)->SetId("HandQuence");
    std::vector<float> xs;
    for (int i = 0; i < 16; ++i) {
        Frames(1);
        xs.push_back(t->localPosition().x);
    }
    const std::vector<float> pass = {5, 10, 5, 0};
    std::vector<float> expected;
    for (int k = 0; k < 4; ++k) expected.insert(expected.end(), pass.begin(), pass.end());
    EXPECT_EQ(xs, expected);
    EXPECT_FALSE(Tweens::IsTweening("HandQuence"));
}

TEST_F(TweenTest, KillByIdStopsThoseTweensWhateverTheirTargetsState) {
    GameObject* other = GameObject::Create("Other");
    bool completed = false;
    Tweens::LocalMove(t, {8, 0, 0}, 1)->SetEase(Ease::Linear)->SetId("ShowPanel")->OnComplete([&] {
        completed = true;
    });
    Tweens::Scale(t, 3, 1)->SetEase(Ease::Linear)->SetId("ShowPanel");
    Tweens::LocalMove(other->transform(), {8, 0, 0}, 1)->SetEase(Ease::Linear)->SetId("HidePanel");
    auto pending = Tweens::Value(0, 1, 1, nullptr);
    pending->SetId("ResumeCountDown")->SetDelay(5);
    Frames(2);
    EXPECT_EQ(Tweens::Kill("ShowPanel"), 2);
    Frames(2);
    EXPECT_FLOAT_EQ(t->localPosition().x, 2);  // frozen where it was killed
    EXPECT_FLOAT_EQ(t->localScale().x, 1.5f);
    EXPECT_FALSE(completed);
    EXPECT_FLOAT_EQ(other->transform()->localPosition().x, 4);
    // Still in its delay, its target deactivated or destroyed: kill by id still finds it.
    EXPECT_EQ(Tweens::Kill("ResumeCountDown"), 1);
    EXPECT_FALSE(pending->IsActive());
    Tweens::LocalMove(other->transform(), {0, 0, 0}, 1)->SetId("DialogAni");
    GameObject::Destroy(other);
    EXPECT_EQ(Tweens::Kill("DialogAni"), 1);
    EXPECT_EQ(Tweens::Kill("NoSuchTween"), 0);
    // Kill with complete jumps to the end and runs OnComplete.
    int done = 0;
    Tweens::LocalMove(t, {-4, 0, 0}, 1)->SetId("ChangeCoinId")->OnComplete([&] { ++done; });
    EXPECT_EQ(Tweens::Kill("ChangeCoinId", true), 1);
    EXPECT_FLOAT_EQ(t->localPosition().x, -4);
    EXPECT_EQ(done, 1);
}

TEST_F(TweenTest, KillTargetStopsEveryTweenOfThatObjectOnly) {
    GameObject* other = GameObject::Create("Other");
    Tweens::LocalMove(t, {8, 0, 0}, 1);
    Tweens::Scale(t, 2, 1);
    Tweens::Value(
        0, 1, 1, [](float) {}, object);
    Tweens::Scale(other->transform(), 2, 1);
    EXPECT_EQ(Tweens::KillTarget(t), 3);
    EXPECT_EQ(TweenSystem::Get().activeCount(), 1);
    EXPECT_FALSE(TweenSystem::Get().IsTweeningTarget(object));
    EXPECT_TRUE(TweenSystem::Get().IsTweeningTarget(other));
}

TEST_F(TweenTest, GlobalPauseFreezesEveryTweenAndResumeContinues) {
    float value = 0;
    Tweens::LocalMove(t, {8, 0, 0}, 1)->SetEase(Ease::Linear);
    Tweens::Value(0, 100, 1, [&](float v) { value = v; })->SetEase(Ease::Linear)->SetUpdate(true);
    auto seq = Tweens::NewSequence();
    seq->AppendInterval(0.5f)->AppendCallback([] {});
    Frames(2);
    EXPECT_EQ(Tweens::PauseAll(), 3);
    Frames(20);
    EXPECT_FLOAT_EQ(t->localPosition().x, 2);
    EXPECT_FLOAT_EQ(value, 25);
    EXPECT_TRUE(seq->IsActive());
    // A tween made during the pause (the revive offer's panel) still plays.
    GameObject* dialog = GameObject::Create("Dialog");
    Tweens::LocalMove(dialog->transform(), {4, 0, 0}, 0.5f)->SetEase(Ease::Linear);
    Frames(2);
    EXPECT_FLOAT_EQ(dialog->transform()->localPosition().x, 2);
    EXPECT_EQ(Tweens::PlayAll(), 3);
    Frames(2);
    EXPECT_FLOAT_EQ(t->localPosition().x, 4);
    EXPECT_FLOAT_EQ(value, 50);
}

TEST_F(TweenTest, UnscaledTweensRunWhenTimeIsScaledDown) {
    float scaled = 0;
    float unscaled = 0;
    Tweens::Value(0, 1, 1, [&](float v) { scaled = v; })->SetEase(Ease::Linear);
    Tweens::Value(0, 1, 1, [&](float v) { unscaled = v; })->SetEase(Ease::Linear)->SetUpdate(true);
    Time::SetTimeScale(0.5f);
    Frames(4);
    Time::SetTimeScale(1);
    EXPECT_FLOAT_EQ(scaled, 0.25f);
    EXPECT_FLOAT_EQ(unscaled, 0.5f);
}

TEST_F(TweenTest, TweensOfDestroyedOrDeactivatedTargetsAreDroppedSafely) {
    GameObject* coin = GameObject::Create("Coin");
    GameObject* label = GameObject::Create("Label");
    GameObject* nested = GameObject::Create("Nested");
    int completions = 0;
    Tweens::LocalMove(coin->transform(), {5, 0, 0}, 1)->OnComplete([&] { ++completions; });
    Tweens::Scale(label->transform(), 2, 1)->OnComplete([&] { ++completions; });
    auto seq = Tweens::NewSequence();
    seq->Append(Tweens::LocalMove(nested->transform(), {5, 0, 0}, 0.5f));
    seq->Append(Tweens::LocalMove(t, {5, 0, 0}, 0.5f)->SetEase(Ease::Linear));
    Frames(2);
    GameObject::Destroy(coin);  // gone at the end of this frame
    label->SetActive(false);
    GameObject::Destroy(nested);
    Frames(20);
    EXPECT_EQ(completions, 0);
    EXPECT_FLOAT_EQ(t->localPosition().x, 5);  // the sequence went on without the dead part
    // Switched off a quarter of the way in (default ease OutQuad): it stays there,
    // and switching it back on does not bring the tween back.
    EXPECT_FLOAT_EQ(label->transform()->localScale().x, 1.4375f);
    label->SetActive(true);
    Frames(4);
    EXPECT_FLOAT_EQ(label->transform()->localScale().x, 1.4375f);
    EXPECT_EQ(TweenSystem::Get().activeCount(), 0);
}

TEST_F(TweenTest, RelativeSpeedBasedAndColourTweens) {
    // A coin dropping by 2 from wherever it is.
    t->SetLocalPosition({1, 3, 0});
    Tweens::LocalMove(t, {0, -2, 0}, 1)->SetRelative()->SetEase(Ease::Linear);
    // The wheel pointer turning to 90 degrees at 180 degrees per second: done in 0.5 s.
    GameObject* wheel = GameObject::Create("Wheel");
    auto turn = Tweens::LocalRotate(wheel->transform(), {0, 0, 90}, 180);
    turn->SetSpeedBased()->SetEase(Ease::Linear);
    // A sheet fading in while its colour is kept.
    Color sheet{0.2f, 0.4f, 0.6f, 0};
    Tweens::FadeTo([&] { return sheet; }, [&](Color c) { sheet = c; }, 0.8f, 0.5f, object)
        ->SetEase(Ease::Linear);
    Color tint = Color::white();
    Tweens::ColorTo([&] { return tint; }, [&](Color c) { tint = c; }, Color::black(), 1, object)
        ->SetEase(Ease::Linear);
    Frames(2);
    EXPECT_NEAR(wheel->transform()->localEulerAngles().z, 45, 1e-3f);
    EXPECT_FLOAT_EQ(sheet.a, 0.4f);
    EXPECT_FLOAT_EQ(sheet.g, 0.4f);
    Frames(2);
    EXPECT_NEAR(wheel->transform()->localEulerAngles().z, 90, 1e-3f);
    EXPECT_FALSE(turn->IsActive());
    EXPECT_FLOAT_EQ(t->localPosition().y, 2);
    EXPECT_FLOAT_EQ(tint.r, 0.5f);
    Frames(4);
    EXPECT_FLOAT_EQ(t->localPosition().y, 1);
    EXPECT_FLOAT_EQ(t->localPosition().x, 1);
    EXPECT_FLOAT_EQ(tint.b, 0);
}

TEST_F(TweenTest, ShakeStaysWithinItsStrengthFadesAndEndsWhereItStarted) {
    t->SetLocalPosition({10, 20, 0});
    const Vector3 strength{3, 3, 0};
    Tweens::ShakePosition(t, 1.0f, strength, 10, 90);
    float firstHalf = 0;
    float secondHalf = 0;
    for (int i = 0; i < 80; ++i) {
        RunFrames(1, 1.0f / 80);
        const Vector3 d = t->localPosition() - Vector3{10, 20, 0};
        EXPECT_LE(std::fabs(d.x), 3 + 1e-4f);
        EXPECT_LE(std::fabs(d.y), 3 + 1e-4f);
        EXPECT_FLOAT_EQ(d.z, 0);
        (i < 40 ? firstHalf : secondHalf) += d.magnitude();
    }
    EXPECT_GT(firstHalf, 10.0f);
    EXPECT_GT(firstHalf, secondHalf * 1.5f);
    RunFrames(1, 1.0f / 80);  // eighty 1/80 s frames sum to a hair under 1 s
    EXPECT_EQ(t->localPosition(), (Vector3{10, 20, 0}));
}

TEST_F(TweenTest, CallbacksMayKillAndStartTweens) {
    // Restart by id from inside a completion, as the count-up labels do.
    int started = 0;
    std::function<void()> again = [&] {
        Tweens::Kill("CoinCountChange");
        if (++started < 3) Tweens::Value(0, 1, 0.25f, nullptr)->SetId("CoinCountChange")->OnComplete(again);
    };
    Tweens::Value(0, 1, 0.25f, nullptr)->SetId("CoinCountChange")->OnComplete(again);
    Frames(12);
    EXPECT_EQ(started, 3);
    EXPECT_FALSE(Tweens::IsTweening("CoinCountChange"));
}

}  // namespace
