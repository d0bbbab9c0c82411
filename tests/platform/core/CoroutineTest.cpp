/*
 * Pins down when timed steps resume, end and survive, by running frames of known length and
 * comparing the results with exact frame and fixed-step numbers. Waiter offers one small coroutine
 * for each kind of wait and notes its progress as text, or counts ticks through a pointer.
 * CoroutineTest runs one frame before each test, so steps started in the test body begin between
 * frames 1 and 2, and the expected numbers rest on that. The later tests cover scene changes and
 * background loading, which advance by the same frames.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "support/EngineFixture.h"

namespace {
// Notes the frame and fixed step at which each wait resumes.
class Waiter : public Component {
public:
    std::vector<std::string> events;
    bool flag = false;

    // Writes an entry as name@frame/step: "frame@2/2" means the wait resumed in frame 2 after two
    // fixed steps in total. The two numbers part company once the time scale is not 1.
    void Mark(const std::string& what) {
        events.push_back(what + "@" + std::to_string(Time::frameCount()) + "/" + std::to_string(Time::fixedStepCount()));
    }
    Coroutine IEFrame() {
        Mark("start");
        co_await NextFrame();
        Mark("frame");
        co_await NextFrame();
        Mark("frame");
    }
    Coroutine IESeconds(float s) {
        co_await WaitForSeconds(s);
        Mark("seconds");
    }
    Coroutine IERealtime(float s) {
        co_await WaitForSecondsRealtime(s);
        Mark("realtime");
    }
    Coroutine IEUntil() {
        co_await WaitUntil([this] { return flag; });
        Mark("until");
    }
    Coroutine IEFixed() {
        co_await WaitForFixedUpdate();
        Mark("fixed");
        co_await WaitForFixedUpdate();
        Mark("fixed");
    }
    Coroutine IEEndOfFrame() {
        co_await WaitForEndOfFrame();
        Mark("eof");
        co_await WaitForEndOfFrame();
        Mark("eof");
    }
    // The first tick comes at the start, before any wait, so after n further frames the count is n
    // + 1. The counter belongs to the caller and must stay valid while frames run.
    Coroutine IELoop(int* ticks) {
        for (;;) {
            ++*ticks;
            co_await NextFrame();
        }
    }
    Coroutine IEInner() {
        Mark("inner-start");
        co_await NextFrame();
        Mark("inner-end");
    }
    Coroutine IEOuter() {
        // Awaiting another coroutine makes it a nested step. The outer one resumes in the frame in
        // which the inner one ends, without losing a frame in between.
        co_await IEInner();
        Mark("outer-after");
    }
    Coroutine IEThrow() {
        // The wait puts the throw inside a later frame, away from the StartCoroutine call, so it
        // is the frame loop that has to deal with it.
        co_await NextFrame();
        throw std::runtime_error("step failed");
    }
};

class CoroutineTest : public EngineFixture {
protected:
    Waiter* waiter = nullptr;
    void SetUp() override {
        EngineFixture::SetUp();
        waiter = GameObject::Create("Waiter")->AddComponent<Waiter>();
        // Frame 1: Start; 0.02 s per frame gives exactly one physics step per frame.
        RunFrames(1, 0.02f);
    }
};

// Started between frames 1 and 2 (as if from frame 1's Update).
TEST_F(CoroutineTest, EachWaitKindResumesAtTheRightFrameAndStep) {
    struct Case {
        const char* label;
        Coroutine (Waiter::*make)();
        int frames;
        std::vector<std::string> expected;
    };
    const std::vector<Case> cases = {
        {"frame", &Waiter::IEFrame, 3, {"start@1/1", "frame@2/2", "frame@3/3"}},
        // Fixed waits resume right after the next step's physics.
        {"fixed", &Waiter::IEFixed, 3, {"fixed@2/2", "fixed@3/3"}},
        // End of frame: started after frame 1 ended, so frames 2 and 3.
        {"eof", &Waiter::IEEndOfFrame, 2, {"eof@2/2", "eof@3/3"}},
    };
    for (const Case& c : cases) {
        waiter->events.clear();
        waiter->StartCoroutine(c.label, (waiter->*c.make)());
        RunFrames(c.frames, 0.02f);
        EXPECT_EQ(waiter->events, c.expected) << c.label;
        // The reset starts the frame and step counts again, so each case can expect its numbers
        // from 1/1 on. It also removes the old object, which is why waiter must be created anew
        // and given its first frame.
        Engine::Get().Reset();
        waiter = GameObject::Create("Waiter")->AddComponent<Waiter>();
        RunFrames(1, 0.02f);
    }
}

TEST_F(CoroutineTest, WaitForSecondsUsesScaledTimeAndRealtimeTheClock) {
    // Started at t = 0.02; 0.05 s later is t = 0.07, reached in frame 4 (t = 0.08).
    waiter->StartCoroutine(waiter->IESeconds(0.05f));
    waiter->StartCoroutine(waiter->IERealtime(0.05f));
    // Fixed steps follow scaled time as well. Frames 2 to 4 add 0.01 s each and reach 0.05 s,
    // which allows only the second step (0.04 s), hence realtime@4/2. The third step falls at 0.06
    // s, hence seconds@6/3.
    Time::SetTimeScale(0.5f);  // scaled time now runs at half speed
    RunFrames(3, 0.02f);        // t = 0.05 scaled, 0.08 real
    EXPECT_EQ(waiter->events, (std::vector<std::string>{"realtime@4/2"}));
    RunFrames(2, 0.02f);  // t = 0.07 scaled
    EXPECT_EQ(waiter->events.back(), "seconds@6/3");
}

TEST_F(CoroutineTest, WaitUntilPollsEachFrame) {
    waiter->StartCoroutine(waiter->IEUntil());
    RunFrames(3, 0.02f);
    EXPECT_TRUE(waiter->events.empty());
    // Set between frames 4 and 5. Nothing resumes at the moment of the change; the condition is
    // seen at the next poll, in frame 5.
    waiter->flag = true;
    RunFrames(1, 0.02f);
    EXPECT_EQ(waiter->events, (std::vector<std::string>{"until@5/5"}));
}

TEST_F(CoroutineTest, NestedStepRunsToItsEndBeforeTheOuterGoesOn) {
    waiter->StartCoroutine(waiter->IEOuter());
    RunFrames(1, 0.02f);
    EXPECT_EQ(waiter->events, (std::vector<std::string>{"inner-start@1/1", "inner-end@2/2", "outer-after@2/2"}));
}

TEST_F(CoroutineTest, StopByNameStopsOnlyStepsStartedUnderThatName) {
    int named = 0, unnamed = 0, other = 0;
    waiter->StartCoroutine("IEStartShield", waiter->IELoop(&named));
    waiter->StartCoroutine(waiter->IELoop(&unnamed));
    waiter->StartCoroutine("ShakeCamera", waiter->IELoop(&other));
    RunFrames(2, 0.02f);
    waiter->StopCoroutine("IEStartShield");
    RunFrames(2, 0.02f);
    // The two loops that were not stopped tick once at the start and once in each of frames 2 to
    // 5, which makes 5.
    EXPECT_EQ(named, 3);  // the start, then frames 2 and 3
    EXPECT_EQ(unnamed, 5);
    EXPECT_EQ(other, 5);
    // Restart under the same name after a stop.
    waiter->StopCoroutine("ShakeCamera");
    waiter->StartCoroutine("ShakeCamera", waiter->IELoop(&other));
    RunFrames(1, 0.02f);
    // The restart adds one tick at once and one in frame 6, 5 + 2 = 7. If the stopped loop were
    // still alive, it would add another and give 8.
    EXPECT_EQ(other, 7);
    // The unnamed loop and the restarted ShakeCamera; stopped steps no longer count.
    EXPECT_EQ(waiter->RunningCoroutineCount(), 2);
}

TEST_F(CoroutineTest, DeactivationEndsTimedStepsButNotInvokes) {
    int ticks = 0, invoked = 0, repeated = 0;
    waiter->StartCoroutine(waiter->IELoop(&ticks));
    waiter->Invoke("PlayModelAnim", 0.05f, [&] { ++invoked; });
    waiter->InvokeRepeating("StrengthRecoverCountDown", 0.0f, 0.04f, [&] { ++repeated; });
    RunFrames(1, 0.02f);
    // Happens after frame 2 at t = 0.04, when the loop has ticked at its start and once more. The
    // Invoke set at t = 0.02 is due at 0.07 and so fires in the frame at 0.08, on an object that
    // is already inactive.
    waiter->gameObject()->SetActive(false);
    EXPECT_EQ(waiter->RunningCoroutineCount(), 0);
    RunFrames(5, 0.02f);  // t from 0.04 to 0.14
    EXPECT_EQ(ticks, 2);
    EXPECT_EQ(invoked, 1);
    EXPECT_EQ(repeated, 4);  // the next frame (t 0.04), then t 0.06, 0.10, 0.14
    EXPECT_FALSE(waiter->IsInvoking("PlayModelAnim"));
    EXPECT_TRUE(waiter->IsInvoking("StrengthRecoverCountDown"));
    // A step cannot start on an inactive object.
    EXPECT_FALSE(waiter->StartCoroutine(waiter->IELoop(&ticks)).IsRunning());
    EXPECT_TRUE(LogContains("is inactive"));
    // Three more frames reach t = 0.20, past the next repeat at 0.18, so an unchanged count shows
    // that the cancel worked.
    waiter->CancelInvoke("StrengthRecoverCountDown");
    RunFrames(3, 0.02f);
    EXPECT_EQ(repeated, 4);
}

TEST_F(CoroutineTest, DestroyEndsStepsAndInvokes) {
    int ticks = 0, invoked = 0;
    CoroutineHandle h = waiter->StartCoroutine(waiter->IELoop(&ticks));
    waiter->Invoke("Later", 0.1f, [&] { ++invoked; });
    GameObject::Destroy(waiter->gameObject());
    // The Invoke would be due at t = 0.12, and ten frames lead to 0.22, so a count of 0 means it
    // was dropped and not merely late. The waiter pointer must not be used from here on; the
    // handle can still be asked.
    RunFrames(10, 0.02f);
    EXPECT_FALSE(h.IsRunning());
    EXPECT_EQ(invoked, 0);
    EXPECT_EQ(ticks, 2);  // the start, and frame 2 before the destroy took effect
}

TEST_F(CoroutineTest, ExceptionEndsOnlyTheFailingStep) {
    int ticks = 0;
    waiter->StartCoroutine(waiter->IELoop(&ticks));
    CoroutineHandle bad = waiter->StartCoroutine("IEThrow", waiter->IEThrow());
    RunFrames(3, 0.02f);
    EXPECT_FALSE(bad.IsRunning());
    // The start plus frames 2 to 4. The other loop keeps ticking in and after frame 2, in which
    // the failing step throws, although both belong to the same component.
    EXPECT_EQ(ticks, 4);
    EXPECT_TRUE(LogContains("timed step 'IEThrow'"));
    EXPECT_TRUE(LogContains("step failed"));
}

// Stops the coroutine from within its own body. Its frame cannot be torn down while it is
// executing, so the stop has to wait until the body next suspends.
class SelfStopper : public Component {
public:
    int after = 0;
    Coroutine IERun() {
        co_await NextFrame();
        StopCoroutine("IERun");
        ++after;  // runs on to the next wait, then ends
        co_await NextFrame();
        ++after;
    }
};

TEST_F(CoroutineTest, AStepMayStopItself) {
    auto* s = GameObject::Create("S")->AddComponent<SelfStopper>();
    s->StartCoroutine("IERun", s->IERun());
    // Frame 2 raises the counter to 1. The second increment would come in frame 3, so the
    // remaining frames give a stop that failed time to show itself.
    RunFrames(3, 0.02f);
    EXPECT_EQ(s->after, 1);
    EXPECT_EQ(s->RunningCoroutineCount(), 0);
}

TEST_F(CoroutineTest, SceneChangeKeepsPersistentObjectsAndTheirSteps) {
    struct Disabled : Component {
        bool* flag;
        explicit Disabled(bool* f) : flag(f) {}
        void OnDisable() override { *flag = true; }
    };
    bool sceneObjectDisabled = false;
    // The scene has no preload steps, yet the load still spends one frame at progress 0.9 before
    // the switch in the next.
    SceneManager::Register("Next", SceneDefinition{{}, [] { GameObject::Create("NewSceneObject"); }});
    GameObject* sceneObject = GameObject::Create("Old");
    sceneObject->AddComponent<Disabled>(&sceneObjectDisabled);
    // Ref turns false once its object is destroyed, so it can be tested after the switch, when the
    // plain pointer must no longer be used.
    Ref<GameObject> oldRef(sceneObject);
    GameObject::DontDestroyOnLoad(waiter->gameObject());
    int ticks = 0;
    waiter->StartCoroutine("IELoop", waiter->IELoop(&ticks));

    auto op = SceneManager::LoadSceneAsync("Next");
    ASSERT_TRUE(op);
    RunFrames(1, 0.02f);
    EXPECT_FALSE(op->isDone());
    EXPECT_FLOAT_EQ(op->progress(), 0.9f);
    RunFrames(1, 0.02f);
    EXPECT_TRUE(op->isDone());
    EXPECT_EQ(SceneManager::GetActiveScene()->name(), "Next");
    EXPECT_FALSE(oldRef);
    EXPECT_TRUE(sceneObjectDisabled);
    EXPECT_NE(GameObject::Find("NewSceneObject"), nullptr);
    EXPECT_EQ(GameObject::Find("Waiter"), waiter->gameObject());
    RunFrames(2, 0.02f);
    // One tick at the start and one in each of the four frames run since, so the switch did not
    // cost the persistent object's step a frame.
    EXPECT_EQ(ticks, 5);
    EXPECT_EQ(waiter->RunningCoroutineCount(), 1);
}
}  // namespace

namespace {
// An EOF wait started before the frame's end resumes in that same frame.
class EofInUpdate : public Component {
public:
    std::vector<int> frames;
    bool started = false;
    Coroutine IEEof() {
        co_await WaitForEndOfFrame();
        frames.push_back(Time::frameCount());
    }
    void Update() override {
        // The flag limits this to a single start; without it each frame would add another entry.
        // The object is created after frame 1, so its first Update falls in frame 2.
        if (!started) StartCoroutine(IEEof());
        started = true;
    }
};

TEST_F(CoroutineTest, EndOfFrameWaitStartedInUpdateResumesThatFrame) {
    auto* c = GameObject::Create("E")->AddComponent<EofInUpdate>();
    // The second frame would reveal a resume that came one frame late, as 3 in place of 2, or one
    // that came twice.
    RunFrames(2, 0.02f);
    EXPECT_EQ(c->frames, (std::vector<int>{2}));
}
}  // namespace

namespace {
// Uses the plain engine fixture, as these tests need no Waiter and read progress from the load
// operation.
class SceneLoadTest : public EngineFixture {};

// Progress climbs one preload step per frame and the switch follows the last.
TEST_F(SceneLoadTest, BackgroundLoadRunsEachPreloadStepThenSwitches) {
    for (int steps : {1, 3, 7}) {
        // Clears the scene built in the previous round, so that finding "Built" below proves that
        // this round's switch took place.
        Engine::Get().Reset();
        int ran = 0;
        SceneDefinition def;
        for (int i = 0; i < steps; ++i) def.preload.push_back([&ran] { ++ran; });
        def.build = [] { GameObject::Create("Built"); };
        SceneManager::Register("Steps", def);
        auto op = SceneManager::LoadSceneAsync("Steps");
        float last = 0;
        for (int frame = 1; frame <= steps; ++frame) {
            RunFrames(1);
            EXPECT_EQ(ran, frame);
            // Starting from 0, the progress must rise in every frame, even the first, and may not
            // pass 0.9 while the switch is outstanding. With 3 steps, ran goes 1, 2, 3 and the
            // fourth frame switches.
            EXPECT_GT(op->progress(), last);
            EXPECT_LE(op->progress(), 0.9f);
            last = op->progress();
            EXPECT_FALSE(op->isDone());
        }
        RunFrames(1);
        EXPECT_TRUE(op->isDone()) << steps << " steps";
        EXPECT_FLOAT_EQ(op->progress(), 1.0f);
        EXPECT_NE(GameObject::Find("Built"), nullptr);
    }
}
}  // namespace
