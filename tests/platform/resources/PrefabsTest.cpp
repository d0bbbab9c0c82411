/*
 * Tests building object trees from JSON templates and from registered code builders, and loading
 * the text behind them. The fixture points the resource root at the test data and registers a
 * Probe component, whose recorded label and child count show how and when it was set up. Good
 * templates are checked node by node; bad ones must return null, leave no objects behind and log a
 * message that names the trouble.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "platform/core/Application.h"
#include "platform/core/GameObject.h"
#include "platform/resources/Prefabs.h"
#include "platform/resources/Resources.h"
#include "support/EngineFixture.h"

namespace {
class Probe : public Component {
public:
    std::string label;
    // Stays at -1 until Awake runs, so a missed Awake cannot pass for a node without children.
    int childrenAtAwake = -1;
    void Awake() override { childrenAtAwake = transform()->childCount(); }
};

class PrefabsTest : public EngineFixture {
protected:
    std::string oldRoot;
    void SetUp() override {
        EngineFixture::SetUp();
        // The resource path is global to the application, so it is saved here and put back in
        // TearDown for the tests that follow.
        oldRoot = Application::ResourcesPath();
        Application::SetResourcesPath(FixturePath("platform"));
        Prefabs::RegisterComponentType("Probe", [](GameObject* o, const nlohmann::ordered_json& p) {
            auto* probe = o->AddComponent<Probe>();
            // value() falls back to "" when the label is absent but throws when it is present and
            // not text. The case with "label": 5 below relies on that.
            probe->label = p.value("label", "");
            return probe;
        });
    }
    void TearDown() override {
        Application::SetResourcesPath(oldRoot);
        EngineFixture::TearDown();
    }
};

TEST_F(PrefabsTest, JsonTemplateBuildsTheTreeWithComponentsAwakeAfterAssembly) {
    GameObject* holder = GameObject::Create("Holder");
    GameObject* gate = Prefabs::Instantiate("Templates/Gate", holder->transform());
    ASSERT_NE(gate, nullptr);
    EXPECT_EQ(gate->transform()->parent(), holder->transform());
    EXPECT_EQ(gate->tag(), "Item");
    EXPECT_EQ(gate->layer(), 9);
    EXPECT_NEAR(gate->transform()->localEulerAngles().y, 90.0f, 1e-3f);
    auto* probe = gate->GetComponent<Probe>();
    ASSERT_NE(probe, nullptr);
    EXPECT_EQ(probe->label, "root");
    EXPECT_EQ(probe->childrenAtAwake, 2);  // Awake saw the whole subtree
    Transform* right = gate->transform()->Find("Right");
    ASSERT_NE(right, nullptr);
    // An inactive child is still built, and Find still returns it.
    EXPECT_FALSE(right->gameObject()->activeSelf());
    EXPECT_EQ(gate->transform()->Find("Left")->gameObject()->GetComponent<Probe>()->label, "left");
}

TEST_F(PrefabsTest, CodeBuildersWinAndBadTemplatesAreLoggedNotThrown) {
    Prefabs::Register("Road/Test", [](Transform* parent) { return GameObject::Create("Built", parent); });
    EXPECT_EQ(Prefabs::Instantiate("Road/Test")->name(), "Built");
    Prefabs::Unregister("Road/Test");
    // With the builder gone and no template of that name, the result is null and a log line, not
    // an exception.
    EXPECT_EQ(Prefabs::Instantiate("Road/Test"), nullptr);
    EXPECT_TRUE(LogContains("no template named 'Road/Test'"));
    EXPECT_EQ(Prefabs::Instantiate("Templates/Broken"), nullptr);
    EXPECT_TRUE(LogContains("unknown component type 'Nope'"));
    EXPECT_EQ(GameObject::Find("Broken"), nullptr);
}

// A template with one bad field anywhere builds nothing at all: no object of it
// is left under the parent, and the log names the field.
TEST_F(PrefabsTest, BadFieldsAreRefusedBeforeAnythingIsBuilt) {
    std::string deep = R"({"name": "Leaf"})";
    // Each turn wraps the text so far as the only child of a new node: 80 levels around the leaf,
    // well over the limit of 64.
    for (int i = 0; i < 80; ++i) deep = R"({"name": "Level", "children": [)" + deep + "]}";
    struct Case {
        const char* name;
        std::string text;
        const char* logged;
    };
    // Numbers are picked to fall outside their type or range: 1e20 does not fit an int, 1e39
    // exceeds the largest float of about 3.4e38, and layers run from 0 to 31, so both 40 and -1
    // fail. The nested cases put the bad field after sound nodes, where a builder that checked as
    // it went would already have made objects.
    const Case cases[] = {
        {"active as text", R"({"name": "A", "active": "yes"})", "'active' must be true or false"},
        {"tag as number", R"({"name": "A", "tag": 5})", "'tag' must be text"},
        {"name as list", R"({"name": ["A"]})", "'name' must be text"},
        {"layer beyond int", R"({"name": "A", "layer": 1e20})", "'layer' must be a whole number"},
        {"layer 40", R"({"name": "A", "layer": 40})", "'layer' must be a whole number"},
        {"layer 2.5", R"({"name": "A", "layer": 2.5})", "'layer' must be a whole number"},
        {"position beyond float", R"({"name": "A", "position": [1e39, 0, 0]})", "not a number a float can hold"},
        {"scale as text", R"({"name": "A", "scale": "big"})", "'scale' must be an array of three numbers"},
        {"components as object", R"({"name": "A", "components": {"type": "Probe"}})", "'components' must be a list"},
        {"component field of the wrong type", R"({"name": "A", "components": [{"type": "Probe", "label": 5}]})",
         "component 'Probe'"},
        {"bad grandchild", R"({"name": "A", "children": [{"name": "B", "children": [{"name": "C", "layer": -1}]}]})",
         "node 'C'"},
        {"bad second child", R"({"name": "A", "children": [{"name": "B"}, {"name": "C", "active": 1}]})",
         "node 'C'"},
        {"nested too deep", deep, "nest deeper than 64"},
    };
    GameObject* holder = GameObject::Create("Holder");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Without this, a message logged by an earlier case could satisfy the checks of a later
        // one.
        logs.clear();
        EXPECT_EQ(Prefabs::InstantiateFromText(c.text, holder->transform(), "Templates/Case"), nullptr);
        EXPECT_EQ(holder->transform()->childCount(), 0);
        EXPECT_TRUE(LogContains(c.logged)) << (logs.empty() ? "no log" : logs.back().message);
        EXPECT_TRUE(LogContains("Templates/Case"));
    }
    // Layer 31 is the highest allowed, so this guards against a range check that is one too
    // strict.
    GameObject* ok = Prefabs::InstantiateFromText(
        R"({"name": "Ok", "layer": 31, "children": [{"name": "Kid", "position": [1, 2, 3]}]})", holder->transform(),
        "Templates/Ok");
    ASSERT_NE(ok, nullptr);
    EXPECT_EQ(ok->layer(), 31);
    EXPECT_EQ(ok->transform()->Find("Kid")->localPosition().y, 2.0f);
}

TEST_F(PrefabsTest, ResourcePathsCannotLeaveTheRoot) {
    // The path would lead back into the root folder itself, and is refused all the same.
    EXPECT_FALSE(Resources::LoadText("../platform/Templates/Gate.prefab.json").has_value());
    EXPECT_FALSE(Resources::LoadText("/etc/passwd").has_value());
    // The same template loads by its plain relative path, which shows that the root is set
    // properly.
    EXPECT_TRUE(Resources::LoadText("Templates/Gate.prefab").has_value());
}
}  // namespace
