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
    int childrenAtAwake = -1;
    void Awake() override { childrenAtAwake = transform()->childCount(); }
};

class PrefabsTest : public EngineFixture {
protected:
    std::string oldRoot;
    void SetUp() override {
        EngineFixture::SetUp();
        oldRoot = Application::ResourcesPath();
        Application::SetResourcesPath(FixturePath("platform"));
        Prefabs::RegisterComponentType("Probe", [](GameObject* o, const nlohmann::ordered_json& p) {
            auto* probe = o->AddComponent<Probe>();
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
    EXPECT_FALSE(right->gameObject()->activeSelf());
    EXPECT_EQ(gate->transform()->Find("Left")->gameObject()->GetComponent<Probe>()->label, "left");
}

TEST_F(PrefabsTest, CodeBuildersWinAndBadTemplatesAreLoggedNotThrown) {
    Prefabs::Register("Road/Test", [](Transform* parent) { return GameObject::Create("Built", parent); });
    EXPECT_EQ(Prefabs::Instantiate("Road/Test")->name(), "Built");
    Prefabs::Unregister("Road/Test");
    EXPECT_EQ(Prefabs::Instantiate("Road/Test"), nullptr);
    EXPECT_TRUE(LogContains("no template named 'Road/Test'"));
    EXPECT_EQ(Prefabs::Instantiate("Templates/Broken"), nullptr);
    EXPECT_TRUE(LogContains("unknown component type 'Nope'"));
    EXPECT_EQ(GameObject::Find("Broken"), nullptr);
}

TEST_F(PrefabsTest, ResourcePathsCannotLeaveTheRoot) {
    EXPECT_FALSE(Resources::LoadText("../platform/Templates/Gate.prefab.json").has_value());
    EXPECT_FALSE(Resources::LoadText("/etc/passwd").has_value());
    EXPECT_TRUE(Resources::LoadText("Templates/Gate.prefab").has_value());
}
}  // namespace
