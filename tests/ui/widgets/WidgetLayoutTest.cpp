// The widgets as layouts carry them: fields set per instance, the rest at
// their defaults, and a bad field named with the node and skipped.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "WidgetFixture.h"
#include "platform/render/ParticleSystem.h"
#include "platform/ui/UILayout.h"
#include "platform/ui/UISprite.h"
#include "ui/widgets/BreathingEffect.h"
#include "ui/widgets/ButtonTween.h"
#include "ui/widgets/Grid.h"
#include "ui/widgets/PagePoint.h"
#include "ui/widgets/ProgressBar.h"
#include "ui/widgets/ProgressBarNoMask.h"
#include "ui/widgets/UIParticleEffect.h"
#include "ui/widgets/UIParticleLayer.h"
#include "ui/widgets/WidgetTypes.h"

namespace {
class WidgetLayoutTest : public WidgetFixture {
protected:
    // Registration comes before any Build, since the layouts below name their components by type.
    // It runs again for each test, so repeating it must do no harm.
    void SetUp() override {
        WidgetFixture::SetUp();
        WidgetTypes::RegisterAll();
    }
    // Takes the layout as text written in the test, with the path passed alongside. Malformed JSON
    // makes parse throw, which fails the test before anything is built.
    UILayout::Result Build(const char* text) {
        return UILayout::BuildFromJson(nlohmann::ordered_json::parse(text), root->transform(), "UI/Layouts/Test");
    }
};

TEST_F(WidgetLayoutTest, FieldsComeFromTheLayoutAndTheRestKeepTheirDefaults) {
    auto r = Build(R"({"name": "Screen", "children": [
        {"name": "List", "components": [{"type": "Grid", "arrangement": "Grid", "cellWidth": 50, "GridWidthNum": 3}],
         "children": [{"name": "A"}, {"name": "B"}, {"name": "C"}, {"name": "D"}]},
        {"name": "Bar", "sprite": {"size": [300, 20]},
         "components": [{"type": "ProgressBar", "width": 300}]},
        {"name": "Level", "children": [{"name": "Fill", "sprite": {"type": "Sliced", "size": [10, 30]}}],
         "components": [{"type": "ProgressBarNoMask", "changeSprite": "Fill", "changeType": 0, "minX": 10, "maxX": 210}]},
        {"name": "Play", "components": [{"type": "ButtonTween", "onDownScale": 1.2, "deltaTime": 0.02},
                                        {"type": "BreathingEffect"}]},
        {"name": "Dots", "components": [{"type": "PagePoint"}],
         "children": [{"name": "Current"}, {"name": "Dots", "components": [{"type": "Grid", "cellWidth": 24}],
                       "children": [{"name": "Dot", "sprite": {"size": [10, 10]}}]}]},
        {"name": "Stars", "components": [{"type": "UIParticleEffect", "effect": "Sparkles", "sortingOrder": 4}]}
    ]})");
    ASSERT_NE(r.root, nullptr);
    // The streamed part is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(r.errors.empty()) << r.errors.front();
    // The grid lays out at start, so the position check below needs this frame.
    RunFrames(1);
    Transform* s = r.root->transform();

    auto* grid = s->Find("List")->gameObject()->GetComponent<Grid>();
    ASSERT_NE(grid, nullptr);
    EXPECT_FLOAT_EQ(grid->cellHeight, 200);  // default
    // D is the fourth child in a grid of three columns, so it opens the second row: x = 0, y =
    // -200 from the default cell height.
    EXPECT_EQ(s->Find("List/D")->localPosition(), Vector3(0, -200, 0));  // laid out at start

    auto* bar = s->Find("Bar")->gameObject()->GetComponent<ProgressBar>();
    bar->SetProgress(0.5f);
    EXPECT_FLOAT_EQ(s->Find("Bar")->gameObject()->GetComponent<UISprite>()->clipRect.width, 0.5f);
    EXPECT_FLOAT_EQ(bar->Height, 20);

    auto* level = s->Find("Level")->gameObject()->GetComponent<ProgressBarNoMask>();
    level->SetProgress(0.5f);
    // The layout names the sprite "Fill" as a string and the build turns it into the child's
    // sprite. Half way from 10 to 210 is 110.
    EXPECT_FLOAT_EQ(s->Find("Level/Fill")->gameObject()->GetComponent<UISprite>()->width, 110);

    auto* tween = s->Find("Play")->gameObject()->GetComponent<ButtonTween>();
    // A single number in the layout fills all three axes of the vector.
    EXPECT_EQ(tween->onDownScale, Vector3(1.2f, 1.2f, 1.2f));
    // This value and the two of the pulse below are absent from the layout, so they show the
    // defaults, while deltaTime shows a field that was set.
    EXPECT_FLOAT_EQ(tween->tweenDuration, 0.1f);
    EXPECT_FLOAT_EQ(tween->deltaTime, 0.02f);
    auto* pulse = s->Find("Play")->gameObject()->GetComponent<BreathingEffect>();
    EXPECT_FLOAT_EQ(pulse->ScaleValue, 0.1f);
    EXPECT_FLOAT_EQ(pulse->ScaleDuration, 0.8f);

    auto* dots = s->Find("Dots")->gameObject()->GetComponent<PagePoint>();
    dots->Init(3, 1, true);
    // The layout holds one dot; the first Init adds two clones to reach three pages.
    EXPECT_EQ(s->Find("Dots/Dots")->childCount(), 3);
    // Three dots 24 apart stand at -24, 0 and 24, and page index 1 is the middle one.
    EXPECT_FLOAT_EQ(s->Find("Dots/Current")->localPosition().x, 0);

    auto* stars = s->Find("Stars")->gameObject();
    EXPECT_NE(stars->GetComponent<UIParticleEffect>(), nullptr);
    // The layout asks only for a UIParticleEffect, which brings the layer onto the same object and
    // passes its order on.
    EXPECT_EQ(stars->GetComponent<UIParticleLayer>()->sortingOrder, 4);
    // Shown again, a looping look opens already under way, not empty.
    stars->SetActive(false);
    stars->SetActive(true);
    // No frame runs after the object is shown again, so these particles must come from the
    // activation itself.
    EXPECT_GE(stars->GetComponent<ParticleSystem>()->particleCount(), 5);
}

// A bad field costs only its own component: the rest of the tree is still built, and the error
// list holds exactly one entry.
TEST_F(WidgetLayoutTest, ABadFieldIsReportedWithTheNodeAndTheComponentSkipped) {
    struct Case {
        const char* components;
        const char* want;
    };
    // Each wanted text is a fragment of the message. The first also checks that the node and the
    // component are named; the others look only at the part that differs.
    const Case cases[] = {
        {R"([{"type": "Grid", "cellWidth": "wide"}])", "node Row: component 'Grid': field 'cellWidth' must be a number"},
        {R"([{"type": "Grid", "arrangement": "Spiral"}])", "field 'arrangement' must be one of Horizontal, Vertical"},
        {R"([{"type": "ProgressBarNoMask", "changeType": 2}])", "field 'changeType' must be 0..1"},
        {R"([{"type": "TextLayer", "lineWidth": 2.5}])", "field 'lineWidth' must be a whole number"},
        {R"([{"type": "UIParticleEffect", "effect": "Fireworks"}])", "no UI effect 'Fireworks'"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.components);
        // The first piece leaves the Row object, the children list and the screen open, and the
        // last piece closes them in that order around the case's components.
        const std::string text =
            std::string(R"({"name": "S", "children": [{"name": "Row", "components": )") + c.components + "}]}";
        auto r = Build(text.c_str());
        ASSERT_NE(r.root, nullptr);
        // Stops here on any other count, since the next line reads the first error.
        ASSERT_EQ(r.errors.size(), 1u);
        EXPECT_NE(r.errors[0].find(c.want), std::string::npos) << r.errors[0];
        GameObject* row = r.root->transform()->Find("Row")->gameObject();
        // The refused component must not stay on the node half set up.
        EXPECT_TRUE(row->components().empty());
        GameObject::DestroyImmediate(r.root);
    }
}
}  // namespace
