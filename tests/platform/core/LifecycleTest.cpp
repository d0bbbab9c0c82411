/*
 * Pins down the order and timing of component callbacks. Many tests attach recorders that append
 * entries such as "Road.Start" to a shared journal, drive the engine with RunFrames and compare
 * the journal's order or content; others count Update calls. Some clear the journal after a first
 * frame, so that the start-up callbacks do not mix with what is measured. Where a check follows
 * SetActive or SetParent with no frame in between, the callback must come from within that call,
 * while destruction waits for the end of the frame.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "support/EngineFixture.h"
#include "Recorder.h"

namespace {
class LifecycleTest : public EngineFixture {
protected:
    // The recorders and scene lambdas write here through a pointer. gtest builds a new fixture for
    // each test, so it starts empty.
    Journal journal;
    // Entries with the given suffix, in order.
    std::vector<std::string> Only(const std::string& hook) const {
        std::vector<std::string> out;
        // Pass the hook with its dot: "Update" alone would also match "Late.LateUpdate", while
        // ".Update" does not. The size test comes first because the subtraction after it is
        // unsigned and would wrap for an entry shorter than the suffix.
        for (auto& e : journal)
            if (e.size() > hook.size() && e.compare(e.size() - hook.size(), hook.size(), hook) == 0) out.push_back(e);
        return out;
    }
    size_t IndexOf(const std::string& entry) const {
        // A missing entry gives journal.size(), one past the last valid index, so callers can test
        // for presence by comparing with the size.
        return static_cast<size_t>(std::find(journal.begin(), journal.end(), entry) - journal.begin());
    }
};

// Builds two objects whose Awake looks for the other's registration, as the race
// start does (the road builds in Awake, the racers use it in Start).
TEST_F(LifecycleTest, SceneLoadRunsEveryAwakeBeforeAnyStart) {
    SceneManager::Register("Track", SceneDefinition{{}, [this] {
                                                        for (const char* n : {"Road", "Cars", "Referee"}) {
                                                            GameObject* o = GameObject::Create(n);
                                                            o->AddComponent<Recorder>(&journal, n);
                                                        }
                                                    }});
    SceneManager::LoadScene("Track");
    RunFrames(1);
    // firstStart begins past the end so that std::min can only lower it, while lastAwake is
    // overwritten until the last match. The two counts of 3 below show that both were really
    // found.
    size_t lastAwake = 0, firstStart = journal.size();
    for (size_t i = 0; i < journal.size(); ++i) {
        if (journal[i].ends_with(".Awake")) lastAwake = i;
        if (journal[i].ends_with(".Start")) firstStart = std::min(firstStart, i);
    }
    EXPECT_EQ(Only(".Awake").size(), 3u);
    EXPECT_EQ(Only(".Start").size(), 3u);
    EXPECT_LT(lastAwake, firstStart);
    // Callbacks of one kind follow creation order.
    EXPECT_EQ(Only(".Start"), (std::vector<std::string>{"Road.Start", "Cars.Start", "Referee.Start"}));
    // Awake then OnEnable per component, Start before the first Update.
    EXPECT_LT(IndexOf("Road.Awake"), IndexOf("Road.OnEnable"));
    EXPECT_LT(IndexOf("Road.Start"), IndexOf("Road.Update"));
}

// Caches the old scene filled are let go between its teardown and the new
// scene's build, so the two scenes' memory never adds up.
TEST_F(LifecycleTest, SceneSwitchListenersRunBetweenTheOldTeardownAndTheNewBuild) {
    // `scene` is captured by value and points to a string literal, so the build callback can still
    // use it after this loop has ended.
    for (const char* scene : {"Menu", "Race"})
        SceneManager::Register(scene, SceneDefinition{{}, [this, scene] {
                                                          journal.push_back(std::string("build ") + scene);
                                                          GameObject::Create(scene)->AddComponent<Recorder>(
                                                              &journal, scene);
                                                      }});
    SceneManager::AddSceneUnloadedListener([this](const std::string& old) {
        // Each scene builds one object named after itself, so failing to find the old scene's name
        // shows that its teardown is done. The answer goes into the entry's text, which lets one
        // lookup of "unloaded Menu (gone)" check both the call and its timing.
        const bool gone = GameObject::Find(old) == nullptr;
        journal.push_back("unloaded " + old + (gone ? " (gone)" : " (still there)"));
    });
    // What the new scene looks up as it is made (its atlas pages) is set just before its build.
    SceneManager::AddSceneBuildListener([this](const std::string& next) { journal.push_back("building " + next); });
    SceneManager::LoadScene("Menu");
    RunFrames(1);
    EXPECT_EQ(std::count_if(journal.begin(), journal.end(), [](auto& e) { return e.starts_with("unloaded"); }), 0)
        << "nothing was unloaded on the first load";
    EXPECT_LT(IndexOf("building Menu"), IndexOf("build Menu"));
    SceneManager::LoadScene("Race");
    RunFrames(1);
    // The order expected from here is Menu.OnDestroy, unloaded Menu, building Race, build Race.
    // Presence is asserted first, since a missing entry has no place to compare.
    const size_t unloaded = IndexOf("unloaded Menu (gone)");
    ASSERT_LT(unloaded, journal.size());
    EXPECT_LT(IndexOf("Menu.OnDestroy"), unloaded);
    EXPECT_LT(unloaded, IndexOf("building Race"));
    EXPECT_LT(IndexOf("building Race"), IndexOf("build Race"));
}

class Spawner : public Component {
public:
    // Set by the test after AddComponent returns, which is early enough because it is first read
    // in Update.
    Journal* journal = nullptr;
    bool spawned = false;
    void Update() override {
        if (spawned) return;
        spawned = true;
        GameObject* o = GameObject::Create("Late");
        o->AddComponent<Recorder>(journal, "Late");
        // Written last, so finding it behind Late.Awake and Late.OnEnable shows that both ran
        // inside AddComponent.
        journal->push_back("spawned");
    }
};

TEST_F(LifecycleTest, ObjectCreatedMidFrameStartsBeforeItsFirstUpdate) {
    GameObject::Create("Spawner")->AddComponent<Spawner>()->journal = &journal;
    RunFrames(1);
    // Awake and OnEnable at once; no Update or LateUpdate in the frame of creation.
    EXPECT_EQ(journal, (Journal{"Late.Awake", "Late.OnEnable", "spawned"}));
    journal.clear();
    RunFrames(1, 0.001f);  // too short for a physics step
    EXPECT_EQ(journal, (Journal{"Late.Start", "Late.Update", "Late.LateUpdate"}));
}

TEST_F(LifecycleTest, InactiveObjectAwakesOnFirstActivation) {
    GameObject* parent = GameObject::Create("Parent");
    parent->SetActive(false);
    GameObject* child = GameObject::Create("Child", parent->transform());
    child->AddComponent<Recorder>(&journal, "Child");
    RunFrames(2);
    EXPECT_TRUE(journal.empty());
    parent->SetActive(true);
    // No frame has run since SetActive, so both entries were written during that call.
    EXPECT_EQ(journal, (Journal{"Child.Awake", "Child.OnEnable"}));
    parent->SetActive(false);
    parent->SetActive(true);
    // Going off and on again repeats OnEnable and OnDisable but not Awake, which belongs to the
    // first activation alone.
    EXPECT_EQ(Only(".Awake").size(), 1u);
    EXPECT_EQ(Only(".OnEnable").size(), 2u);
    EXPECT_EQ(Only(".OnDisable").size(), 1u);
}

TEST_F(LifecycleTest, DisabledComponentSkipsUpdatesButKeepsItsObject) {
    GameObject* o = GameObject::Create("O");
    auto* r = o->AddComponent<Recorder>(&journal, "R");
    RunFrames(1);
    journal.clear();
    r->SetEnabled(false);
    RunFrames(3);
    // Three frames add nothing after the single OnDisable, so no update hook reached the disabled
    // recorder.
    EXPECT_EQ(journal, (Journal{"R.OnDisable"}));
    r->SetEnabled(true);
    EXPECT_EQ(journal.back(), "R.OnEnable");
}

TEST_F(LifecycleTest, DestroyedObjectHandleReadsNullAfterTheFrame) {
    GameObject* o = GameObject::Create("Victim");
    auto* r = o->AddComponent<Recorder>(&journal, "V");
    Ref<GameObject> objectRef(o);
    Ref<Recorder> componentRef(r);
    RunFrames(1);
    GameObject::Destroy(o);
    // Deferred: still usable until the end of the frame.
    EXPECT_TRUE(objectRef);
    EXPECT_TRUE(componentRef);
    RunFrames(1);
    // Only the refs can be asked now: they turn null with the object, whereas the raw pointers `o`
    // and `r` keep their old addresses.
    EXPECT_FALSE(objectRef);
    EXPECT_FALSE(componentRef);
    EXPECT_EQ(objectRef.get(), nullptr);
    EXPECT_LT(IndexOf("V.OnDisable"), IndexOf("V.OnDestroy"));
    EXPECT_EQ(GameObject::Find("Victim"), nullptr);
}

// Destroys every other sibling while the loop iterates Updates.
class Culler : public Component {
public:
    std::vector<GameObject*> victims;
    void Update() override {
        for (GameObject* v : victims) GameObject::Destroy(v);
        // Without this the next frame would pass pointers to objects already gone to Destroy.
        victims.clear();
    }
};

class Counter : public Component {
public:
    int updates = 0;
    void Update() override { ++updates; }
};

TEST_F(LifecycleTest, DestroyDuringIterationIsDeferredToTheEndOfTheFrame) {
    // Created first, so with equal execution order its Update comes before those of the counters,
    // and the victims are marked while the pass still has them ahead.
    auto* culler = GameObject::Create("Culler")->AddComponent<Culler>();
    std::vector<Ref<Counter>> counters;
    for (int i = 0; i < 6; ++i) {
        GameObject* o = GameObject::Create("C" + std::to_string(i));
        counters.emplace_back(o->AddComponent<Counter>());
        if (i % 2 == 0) culler->victims.push_back(o);
    }
    RunFrames(1);
    // The culler ran first; its victims still got this frame's Update.
    int alive = 0;
    // Objects 0, 2 and 4 were destroyed and their refs read null; 1, 3 and 5 remain with one
    // update each.
    for (auto& c : counters)
        if (c) {
            ++alive;
            EXPECT_EQ(c->updates, 1);
        }
    EXPECT_EQ(alive, 3);
    RunFrames(1);
    for (auto& c : counters) {
        if (c) {
            EXPECT_EQ(c->updates, 2);
        }
    }
}

class Thrower : public Component {
public:
    int updates = 0;
    void Update() override {
        // Counted before the throw, so the count shows each call although none of them returns
        // normally.
        ++updates;
        throw std::runtime_error("boom");
    }
};

TEST_F(LifecycleTest, ExceptionInOneUpdateLeavesTheOthersAndTheNextFrameRunning) {
    // The thrower sits between two counters: `after` shows that the pass went on past the
    // exception, and the thrower's own count of 2 that it is still called in the next frame.
    auto* before = GameObject::Create("Before")->AddComponent<Counter>();
    auto* thrower = GameObject::Create("Bad")->AddComponent<Thrower>();
    auto* after = GameObject::Create("After")->AddComponent<Counter>();
    RunFrames(2);
    EXPECT_EQ(before->updates, 2);
    EXPECT_EQ(thrower->updates, 2);
    EXPECT_EQ(after->updates, 2);
    EXPECT_TRUE(LogContains("Thrower.Update on '/Bad': boom"));
}

TEST_F(LifecycleTest, ExecutionOrderRunsLowerFirstThenCreationOrder) {
    struct Ordered : Recorder {
        // Set during construction, so the order is already in place when AddComponent returns.
        Ordered(Journal* j, std::string l, int order) : Recorder(j, std::move(l)) { executionOrder = order; }
    };
    GameObject::Create("A")->AddComponent<Ordered>(&journal, "late", 10);
    GameObject::Create("B")->AddComponent<Ordered>(&journal, "first", -5);
    GameObject::Create("C")->AddComponent<Ordered>(&journal, "mid", 0);
    GameObject::Create("D")->AddComponent<Ordered>(&journal, "mid2", 0);
    RunFrames(1, 0.001f);
    journal.clear();
    RunFrames(1, 0.001f);
    // Created as 10, -5, 0, 0: the lower order wins, and the two zeros keep their creation order.
    EXPECT_EQ(Only(".Update"), (std::vector<std::string>{"first.Update", "mid.Update", "mid2.Update", "late.Update"}));
}

TEST_F(LifecycleTest, FindsByNamePathTagAndType) {
    GameObject* ui = GameObject::Create("UICanvas");
    GameObject* buttons = GameObject::Create("Buttons", ui->transform());
    GameObject* level = GameObject::Create("LevelGameButton", buttons->transform());
    GameObject* finger = GameObject::Create("FingerGuide", level->transform());
    finger->SetActive(false);
    finger->AddComponent<Counter>();
    level->SetTag("Item");

    EXPECT_EQ(GameObject::Find("LevelGameButton"), level);
    EXPECT_EQ(GameObject::Find("UICanvas/Buttons/LevelGameButton"), level);
    EXPECT_EQ(GameObject::Find("FingerGuide"), nullptr);  // inactive objects are not found globally
    // A search from a transform takes a path relative to it and, unlike the global one, reaches
    // inactive objects.
    EXPECT_EQ(ui->transform()->Find("Buttons/LevelGameButton/FingerGuide"), finger->transform());
    EXPECT_EQ(GameObject::FindWithTag("Item"), level);
    // Inactive objects are left out of type searches unless the argument is true.
    EXPECT_EQ(ui->GetComponentInChildren<Counter>(), nullptr);
    EXPECT_NE(ui->GetComponentInChildren<Counter>(true), nullptr);
    EXPECT_EQ(FindObjectOfType<Counter>(), nullptr);
    EXPECT_NE(FindObjectOfType<Counter>(true), nullptr);
    // The search upwards begins at the object itself, so it finds finger's own Counter.
    EXPECT_EQ(finger->GetComponentInParent<Counter>(), finger->GetComponent<Counter>());
}

TEST_F(LifecycleTest, ReparentUnderInactiveParentDisables) {
    GameObject* hidden = GameObject::Create("Pool");
    hidden->SetActive(false);
    GameObject* o = GameObject::Create("Coin");
    o->AddComponent<Recorder>(&journal, "Coin");
    o->transform()->SetParent(hidden->transform());
    EXPECT_FALSE(o->activeInHierarchy());
    // The object's own switch is untouched; only the inactive parent turns it off. That is why
    // moving it back to the root is enough to enable it again.
    EXPECT_TRUE(o->activeSelf());
    EXPECT_EQ(journal.back(), "Coin.OnDisable");
    o->transform()->SetParent(nullptr);
    EXPECT_TRUE(o->activeInHierarchy());
    EXPECT_EQ(journal.back(), "Coin.OnEnable");
}
}  // namespace
