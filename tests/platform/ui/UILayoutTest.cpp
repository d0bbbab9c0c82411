// Layouts are data: a bad field, a missing sprite, font or template is
// reported with the file and the node path, and the rest of the screen builds.
#include <nlohmann/json.hpp>

#include "UIFixture.h"
#include "platform/core/Application.h"
#include "platform/resources/Prefabs.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UILayout.h"
#include "platform/ui/UIPanel.h"
#include "platform/ui/UIScrollArea.h"
#include "platform/ui/UISlider.h"
#include "platform/ui/art/SpriteAtlasLibrary.h"
#include "platform/ui/text/TextContext.h"

namespace {
// The atlas and the text context live in the fixture, while SetActive and defaultContext share
// plain pointers to them through static state. TearDown therefore has to clear both before these
// members are destroyed.
class UILayoutTest : public UIFixture {
protected:
    void SetUp() override {
        UIFixture::SetUp();
        savedResources = Application::ResourcesPath();
        // Layout names are looked up under the resources path, so pointing it at the fixture
        // folder makes "Layouts/Broken" a test file. The setting is shared by the whole process,
        // which is why the old value is saved first and put back in TearDown.
        Application::SetResourcesPath(FixturePath("ui"));
        // An atlas with no frames and a text context with no faces: every name is missing.
        atlas.Load(FixturePath("ui/EmptySprites"), 1);
        SpriteAtlasLibrary::SetActive(&atlas);
        UILabel::defaultContext = &text;
    }
    void TearDown() override {
        SpriteAtlasLibrary::SetActive(nullptr);
        UILabel::defaultContext = nullptr;
        Application::SetResourcesPath(savedResources);
        UIFixture::TearDown();
    }
    // Matches part of a message, so an expected text may stop early: the anchor entry ends at "is
    // not one of" and leaves whatever follows unchecked.
    bool HasError(const UILayout::Result& r, const std::string& text) {
        for (const auto& e : r.errors)
            if (e.find(text) != std::string::npos) return true;
        return false;
    }
    std::string savedResources;
    SpriteAtlasLibrary atlas;
    TextContext text;
};

TEST_F(UILayoutTest, ProblemsNameFileAndNodeAndTheRestStillBuilds) {
    UILayout::Result r = UILayout::Build("Layouts/Broken", root->transform());
    ASSERT_NE(r.root, nullptr);
    const char* expected[] = {
        "Layouts/Broken node Title: font 'NoSuchFace' not found",
        "Layouts/Broken node Buttons/Play: sprite 'x' not found",
        "Layouts/Broken node Buttons/Shop: template 'UI/Templates/NoSuchTemplate' not found",
        "Layouts/Broken node Buttons/Odd: anchor \"Sideways\" is not one of",
        "Layouts/Broken node Buttons/Odd: field 'layer' must be a layer number 0..31",
        "Layouts/Broken node Buttons/Odd: field 'scale' must be [x, y] or [x, y, z]",
        "Layouts/Broken node Buttons/Odd: sprite type 'Wobbly' is not Simple, Sliced or Tiled",
        "Layouts/Broken node Buttons/Odd: sprite field 'color' is not a colour",
        "Layouts/Broken node Buttons/Odd: unknown component type 'NoSuchComponent'",
    };
    for (const char* e : expected) EXPECT_TRUE(HasError(r, e)) << e;
    // The loop proves that the nine texts are present; the count proves that nothing else was
    // reported, so one bad field must not set off a second error.
    EXPECT_EQ(r.errors.size(), std::size(expected));
    // Everything else is there, found by path, with its widgets.
    Transform* t = r.root->transform();
    // Find reaches inactive nodes too: the guide must exist and be switched off, which differs
    // from being left out.
    ASSERT_NE(t->Find("Buttons/Play/FingerGuide"), nullptr);
    EXPECT_FALSE(t->Find("Buttons/Play/FingerGuide")->gameObject()->activeSelf());
    // The sprite name on Play was not found, yet the node keeps its button, hit box and sprite,
    // with width 200 and press scale 0.9.
    GameObject* play = t->Find("Buttons/Play")->gameObject();
    EXPECT_NE(play->GetComponent<UIButton>(), nullptr);
    EXPECT_NE(play->GetComponent<UIBoxCollider>(), nullptr);
    EXPECT_FLOAT_EQ(play->GetComponent<UIButton>()->pressScale, 0.9f);
    EXPECT_FLOAT_EQ(play->GetComponent<UISprite>()->width, 200);
    // Shop's template is missing, but its Badge child and its own position still apply.
    ASSERT_NE(t->Find("Buttons/Shop/Badge"), nullptr);
    EXPECT_EQ(t->Find("Buttons/Shop/Badge")->gameObject()->GetComponent<UISprite>()->color, Color(1, 0, 0, 1));
    EXPECT_FLOAT_EQ(t->Find("Buttons/Shop")->localPosition().y, -100);
    EXPECT_NE(t->Find("Footer"), nullptr);
    EXPECT_NE(t->Find("Title")->gameObject()->GetComponent<RectTransform>(), nullptr);
    EXPECT_EQ(t->Find("Title")->gameObject()->GetComponent<UILabel>()->text(), "Hello");
    EXPECT_TRUE(LogContains("Layouts/Broken node Buttons/Play"));
}

TEST_F(UILayoutTest, AMissingOrMalformedFileIsOneError) {
    UILayout::Result missing = UILayout::Build("Layouts/Nowhere");
    EXPECT_EQ(missing.root, nullptr);
    ASSERT_EQ(missing.errors.size(), 1u);
    EXPECT_NE(missing.errors[0].find("Layouts/Nowhere: no such layout"), std::string::npos);
    // Two numbers stand where child objects belong, giving one error for each. In the braces
    // below, nlohmann reads a list whose entries are all pairs starting with a string as an
    // object, so that call passes a node with a name and a children array of 1 and 2.
    nlohmann::ordered_json notAnObject = nlohmann::ordered_json::array({1, 2});
    UILayout::Result r = UILayout::BuildFromJson({{"name", "X"}, {"children", notAnObject}}, nullptr, "Inline");
    ASSERT_NE(r.root, nullptr);
    EXPECT_EQ(r.errors.size(), 2u);  // each child that is not an object
    EXPECT_NE(r.errors[0].find("Inline node (root): a child must be an object"), std::string::npos);
}

TEST_F(UILayoutTest, WidgetBlocksAndRegisteredComponentsBuild) {
    SpriteAtlasLibrary::SetActive(nullptr);  // plain-colour sprites, no lookups
    // The factory reads alpha from the same JSON entry that names its type, so the 0.5 on Slot
    // must arrive at the panel checked last; without the key it would be 1.
    Prefabs::RegisterComponentType("Marker", [](GameObject* owner, const nlohmann::ordered_json& p) {
        auto* panel = owner->AddComponent<UIPanel>();
        panel->alpha = p.value("alpha", 1.0f);
        return panel;
    });
    const auto layout = nlohmann::ordered_json::parse(R"({
      "name": "Screen", "layer": 11,
      "children": [
        {"name": "List", "size": [300, 200], "panel": {"clip": true},
         "scrollArea": {"contentLength": 900, "visibleLength": 200},
         "children": [{"name": "Content"}]},
        {"name": "Volume", "size": [200, 20], "sprite": {}, "slider": {"value": 0.25},
         "children": [{"name": "Fill", "sprite": {"size": [200, 20]}}]},
        {"name": "Slot", "components": [{"type": "Marker", "alpha": 0.5}]}
      ]})");
    UILayout::Result r = UILayout::BuildFromJson(layout, root->transform(), "Inline");
    // The streamed part runs only when the check fails, so errors[0] is not touched while the list
    // is empty.
    EXPECT_TRUE(r.errors.empty()) << r.errors[0];
    Transform* t = r.root->transform();
    EXPECT_EQ(t->Find("List")->gameObject()->layer(), 11);  // children take the parent's layer
    auto* area = t->Find("List")->gameObject()->GetComponent<UIScrollArea>();
    ASSERT_NE(area, nullptr);
    // The furthest scroll is the content less its window: 900 - 200 = 700.
    EXPECT_FLOAT_EQ(area->maxOffset(), 700);
    EXPECT_TRUE(t->Find("List")->gameObject()->GetComponent<UIPanel>()->clipping);
    Frame();  // the slider shows its value from Start, once its children exist
    auto* slider = t->Find("Volume")->gameObject()->GetComponent<UISlider>();
    EXPECT_FLOAT_EQ(slider->value(), 0.25f);
    // The slider shows its value by clipping the Fill sprite in normalised units: 0.25 of 200
    // leaves 50 units visible.
    EXPECT_FLOAT_EQ(t->Find("Volume/Fill")->gameObject()->GetComponent<UISprite>()->clipRect.width, 0.25f);
    EXPECT_FLOAT_EQ(t->Find("Slot")->gameObject()->GetComponent<UIPanel>()->alpha, 0.5f);
}
TEST_F(UILayoutTest, TemplatesBuildThroughThePrefabRegistryAndTheNodeAddsToThem) {
    SpriteAtlasLibrary::SetActive(nullptr);
    UILayout::RegisterAll();  // the widget types, for *.prefab.json templates
    UILayout::Register("Layouts/Small");
    GameObject* screen = Prefabs::Instantiate("Layouts/Small", root->transform());
    ASSERT_NE(screen, nullptr);
    Transform* ok = screen->transform()->Find("Ok");
    ASSERT_NE(ok, nullptr);
    EXPECT_FLOAT_EQ(ok->localPosition().x, 10);
    auto* button = ok->gameObject()->GetComponent<UIButton>();
    ASSERT_NE(button, nullptr);
    EXPECT_FLOAT_EQ(button->pressScale, 0.8f);
    EXPECT_EQ(ok->gameObject()->GetComponent<UISprite>()->color, Color(1, 136 / 255.0f, 0, 1));
    EXPECT_NE(ok->Find("Icon"), nullptr);   // from the template
    EXPECT_NE(ok->Find("Badge"), nullptr);  // from the layout
    // Instantiate returns just the object, without a list of problems, so the log is where a
    // failed build step would show.
    for (const LogRecord& r : logs) EXPECT_NE(r.level, LogLevel::Error) << r.message;
    // The registry outlives this test, so the name is taken out again.
    Prefabs::Unregister("Layouts/Small");
}
}  // namespace
