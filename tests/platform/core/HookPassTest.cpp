// A pass over one per-frame hook calls exactly the components that are enabled
// and started on an active object when the pass reaches them, in schedule
// order: one switched on ahead of the pass is still called, one switched on
// behind it waits for the next pass, one switched off ahead of it is skipped.
// The loop keeps a list per hook of the components that have it; these cases
// switch objects on and off from inside a pass, as pooled pick-ups are.
#include <gtest/gtest.h>

#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "platform/core/GameObject.h"
#include "support/EngineFixture.h"

namespace {
enum class Kind { FixedUpdate, Update, LateUpdate };
enum class Act { Deactivate, Activate, Disable, Enable, Destroy };

struct Step {
    Act act;
    std::string target;
};

class Probe : public Component {
public:
    Probe(std::vector<std::string>* journal, std::string label, int order)
        : journal_(journal), label_(std::move(label)) {
        executionOrder = order;
    }
    Kind hook = Kind::Update;
    std::vector<Step> script;  // run once, on the probe's first call of `hook` while armed
    bool armed = false;
    std::map<std::string, GameObject*>* objects = nullptr;

    void FixedUpdate() override { Called(Kind::FixedUpdate); }
    void Update() override { Called(Kind::Update); }
    void LateUpdate() override { Called(Kind::LateUpdate); }

private:
    void Called(Kind h) {
        if (h != hook) return;
        journal_->push_back(label_);
        if (!armed) return;
        armed = false;
        for (const Step& s : script) {
            GameObject* o = objects->at(s.target);
            switch (s.act) {
                case Act::Deactivate:
                    o->SetActive(false);
                    break;
                case Act::Activate:
                    o->SetActive(true);
                    break;
                case Act::Disable:
                    o->GetComponent<Probe>()->SetEnabled(false);
                    break;
                case Act::Enable:
                    o->GetComponent<Probe>()->SetEnabled(true);
                    break;
                case Act::Destroy:
                    GameObject::Destroy(o);
                    break;
            }
        }
    }
    std::vector<std::string>* journal_;
    std::string label_;
};

struct PassCase {
    const char* name;
    std::vector<int> orders;        // executionOrder of A, B, C, D (created in that order)
    std::vector<std::string> idle;  // inactive before the acting frame (they have started once)
    std::string actor;
    std::vector<Step> script;
    std::vector<std::string> acting;  // called in the acting pass
    std::vector<std::string> next;    // called in the pass after
};

const Act kOff = Act::Deactivate;
const Act kOn = Act::Activate;

const PassCase kCases[] = {
    {"OffAhead", {0, 0, 0, 0}, {}, "B", {{kOff, "C"}}, {"A", "B", "D"}, {"A", "B", "D"}},
    {"OffBehind", {0, 0, 0, 0}, {}, "C", {{kOff, "A"}}, {"A", "B", "C", "D"}, {"B", "C", "D"}},
    {"OffSelf", {0, 0, 0, 0}, {}, "B", {{kOff, "B"}}, {"A", "B", "C", "D"}, {"A", "C", "D"}},
    {"OnAhead", {0, 0, 0, 0}, {"C"}, "B", {{kOn, "C"}}, {"A", "B", "C", "D"}, {"A", "B", "C", "D"}},
    {"OnBehind", {0, 0, 0, 0}, {"A"}, "C", {{kOn, "A"}}, {"B", "C", "D"}, {"A", "B", "C", "D"}},
    {"OnBehindAndAhead", {0, 0, 0, 0}, {"A", "D"}, "B", {{kOn, "D"}, {kOn, "A"}}, {"B", "C", "D"},
     {"A", "B", "C", "D"}},
    {"OffAndOnAheadOnce", {0, 0, 0, 0}, {}, "B", {{kOff, "C"}, {kOn, "C"}, {kOff, "C"}, {kOn, "C"}},
     {"A", "B", "C", "D"}, {"A", "B", "C", "D"}},
    {"OffAndOnBehindNotAgain", {0, 0, 0, 0}, {}, "C", {{kOff, "A"}, {kOn, "A"}}, {"A", "B", "C", "D"},
     {"A", "B", "C", "D"}},
    {"OnAndOffAhead", {0, 0, 0, 0}, {"D"}, "B", {{kOn, "D"}, {kOff, "D"}}, {"A", "B", "C"}, {"A", "B", "C"}},
    {"DisableAhead", {0, 0, 0, 0}, {}, "A", {{Act::Disable, "C"}}, {"A", "B", "D"}, {"A", "B", "D"}},
    {"EnableAhead", {0, 0, 0, 0}, {}, "A", {{Act::Disable, "C"}, {Act::Enable, "C"}}, {"A", "B", "C", "D"},
     {"A", "B", "C", "D"}},
    // Destroyed objects keep working until the end of the frame.
    {"DestroyAhead", {0, 0, 0, 0}, {}, "B", {{Act::Destroy, "C"}}, {"A", "B", "C", "D"}, {"A", "B", "D"}},
    // Execution order first: D (order -5) runs before the others and switches
    // on A (order 3), which runs last.
    {"OrderedOnAhead", {3, 0, 0, -5}, {"A"}, "D", {{kOn, "A"}}, {"D", "B", "C", "A"}, {"D", "B", "C", "A"}},
    {"OrderedOnBehind", {3, 0, 0, -5}, {"D"}, "A", {{kOn, "D"}}, {"B", "C", "A"}, {"D", "B", "C", "A"}},
    {"OrderedOffAhead", {3, 0, 0, -5}, {}, "C", {{kOff, "A"}, {kOff, "B"}}, {"D", "B", "C"}, {"D", "C"}},
};

struct HookPassCase {
    PassCase pass;
    Kind hook;
};

std::vector<HookPassCase> AllCases() {
    std::vector<HookPassCase> out;
    for (Kind h : {Kind::FixedUpdate, Kind::Update, Kind::LateUpdate})
        for (const PassCase& c : kCases) out.push_back({c, h});
    return out;
}

std::string NameOf(const HookPassCase& c) {
    const char* hook = c.hook == Kind::FixedUpdate ? "FixedUpdate" : c.hook == Kind::Update ? "Update" : "LateUpdate";
    return std::string(hook) + "_" + c.pass.name;
}
std::string CaseName(const testing::TestParamInfo<HookPassCase>& info) { return NameOf(info.param); }
void PrintTo(const HookPassCase& c, std::ostream* os) { *os << NameOf(c); }

class HookPassTest : public EngineFixture, public testing::WithParamInterface<HookPassCase> {
protected:
    std::vector<std::string> journal;
    std::map<std::string, GameObject*> objects;
    // One physics step per frame.
    void Frame() { RunFrames(1, 0.02f); }
};

TEST_P(HookPassTest, CallsWhatIsOnWhenThePassReachesIt) {
    const PassCase& c = GetParam().pass;
    const char* labels[] = {"A", "B", "C", "D"};
    for (int i = 0; i < 4; ++i) {
        GameObject* o = GameObject::Create(labels[i]);
        Probe* p = o->AddComponent<Probe>(&journal, labels[i], c.orders[static_cast<size_t>(i)]);
        p->hook = GetParam().hook;
        p->objects = &objects;
        objects[labels[i]] = o;
    }
    Frame();  // everyone starts
    for (const std::string& name : c.idle) objects[name]->SetActive(false);
    Frame();
    Probe* actor = objects[c.actor]->GetComponent<Probe>();
    actor->script = c.script;
    actor->armed = true;
    journal.clear();
    Frame();
    EXPECT_EQ(journal, c.acting);
    journal.clear();
    Frame();
    EXPECT_EQ(journal, c.next);
}

INSTANTIATE_TEST_SUITE_P(Passes, HookPassTest, testing::ValuesIn(AllCases()), CaseName);

// Many pooled objects switched on and off every frame: each one that is on is
// called once per pass, in creation order, whatever it went through.
class Flicker : public Component {
public:
    std::vector<GameObject*> pool;
    int frame = 0;
    void Update() override {
        ++frame;
        for (size_t i = 0; i < pool.size(); ++i) {
            const bool on = (i * 7 + static_cast<size_t>(frame) * 3) % 5 < 2;
            pool[i]->SetActive(!on);
            pool[i]->SetActive(on);
        }
    }
};

class Counted : public Component {
public:
    std::vector<int>* calls = nullptr;
    int index = 0;
    void Update() override { calls->push_back(index); }
};

class HookPoolTest : public EngineFixture {};

TEST_F(HookPoolTest, PooledObjectsFlickeringEveryFrameAreCalledOnceInOrder) {
    auto* flicker = GameObject::Create("Flicker")->AddComponent<Flicker>();
    flicker->executionOrder = -1;
    std::vector<int> calls;
    for (int i = 0; i < 40; ++i) {
        GameObject* o = GameObject::Create("Item" + std::to_string(i));
        auto* c = o->AddComponent<Counted>();
        c->calls = &calls;
        c->index = i;
        flicker->pool.push_back(o);
    }
    RunFrames(1, 0.02f);  // all start
    for (int frame = 1; frame <= 12; ++frame) {
        calls.clear();
        RunFrames(1, 0.02f);
        std::vector<int> expected;
        for (int i = 0; i < 40; ++i)
            if ((static_cast<size_t>(i) * 7 + static_cast<size_t>(flicker->frame) * 3) % 5 < 2) expected.push_back(i);
        EXPECT_EQ(calls, expected) << "frame " << frame;
    }
}

// Which hooks a type has is read from the type: declared by itself, by a base
// between it and Component, or privately.
struct NoHooks : Component {
    void Awake() override {}
};
struct OnlyFixed : Component {
    void FixedUpdate() override {}
};
struct ThroughBase : OnlyFixed {};
struct AddsLate : ThroughBase {
    void LateUpdate() override {}
};
class PrivateUpdate : public Component {
    void Update() override {}
};
struct AllOfThem : Component {
    void FixedUpdate() override {}
    void Update() override {}
    void LateUpdate() override {}
    void OnGUI() override {}
};

TEST(HookMaskTest, ReadsTheHooksATypeDeclares) {
    EXPECT_EQ(Component::HooksOf<Component>(), 0);
    EXPECT_EQ(Component::HooksOf<NoHooks>(), 0);
    EXPECT_EQ(Component::HooksOf<OnlyFixed>(), Component::kFixedUpdate);
    EXPECT_EQ(Component::HooksOf<ThroughBase>(), Component::kFixedUpdate);
    EXPECT_EQ(Component::HooksOf<AddsLate>(), Component::kFixedUpdate | Component::kLateUpdate);
    EXPECT_EQ(Component::HooksOf<PrivateUpdate>(), Component::kUpdate);
    EXPECT_EQ(Component::HooksOf<AllOfThem>(), Component::kEveryHook);
}

// A hook a type declares through a base is called; one it lacks costs nothing.
TEST_F(HookPoolTest, AHookDeclaredByABaseIsCalled) {
    struct Base : Component {
        int fixed = 0;
        void FixedUpdate() override { ++fixed; }
    };
    struct Derived : Base {
        int late = 0;
        void LateUpdate() override { ++late; }
    };
    auto* d = GameObject::Create("D")->AddComponent<Derived>();
    RunFrames(3, 0.02f);
    EXPECT_EQ(d->fixed, 3);
    EXPECT_EQ(d->late, 3);
}

}  // namespace
