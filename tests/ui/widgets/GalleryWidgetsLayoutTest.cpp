// The gallery's widgets page builds cleanly against the shipped art and fonts
// and carries every widget and UI effect look.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "WidgetFixture.h"
#include "platform/core/Application.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UILayout.h"
#include "platform/ui/art/SpriteAtlasLibrary.h"
#include "platform/ui/text/TextContext.h"
#include "support/ShippedUIContent.h"
#include "ui/widgets/BreathingEffect.h"
#include "ui/widgets/ButtonTween.h"
#include "ui/widgets/ChangeSortLayer.h"
#include "ui/widgets/Grid.h"
#include "ui/widgets/PagePoint.h"
#include "ui/widgets/ParticleAnimation.h"
#include "ui/widgets/ProgressBar.h"
#include "ui/widgets/ProgressBarNoMask.h"
#include "ui/widgets/ShowLabel.h"
#include "ui/widgets/TextLayer.h"
#include "ui/widgets/UIEffects.h"
#include "ui/widgets/UIParticleEffect.h"
#include "ui/widgets/UIParticleLayer.h"
#include "ui/widgets/WidgetTypes.h"

namespace {
class GalleryWidgetsLayoutTest : public WidgetFixture {};

TEST_F(GalleryWidgetsLayoutTest, TheShippedWidgetsPageBuildsWithoutProblems) {
    // Must outlive the built tree, so it is declared first and the tree is destroyed by hand at
    // the end of the body.
    ShippedUIContent content;
    // Comes before Build because the layout names its components by type, and those names have to
    // be known by then.
    WidgetTypes::RegisterAll();

    UILayout::Result r = UILayout::Build("UI/Layouts/GalleryWidgets", root->transform());
    ASSERT_NE(r.root, nullptr);
    // Each problem becomes its own non-fatal failure. The build can hand back a root together with
    // errors, so one run lists them all.
    for (const std::string& e : r.errors) ADD_FAILURE() << e;
    GameObject* g = r.root;
    EXPECT_NE(g->GetComponentInChildren<Grid>(), nullptr);
    EXPECT_NE(g->GetComponentInChildren<PagePoint>(), nullptr);
    EXPECT_NE(g->GetComponentInChildren<ProgressBar>(), nullptr);
    EXPECT_NE(g->GetComponentInChildren<ProgressBarNoMask>(), nullptr);
    EXPECT_NE(g->GetComponentInChildren<ButtonTween>(), nullptr);
    EXPECT_NE(g->GetComponentInChildren<BreathingEffect>(), nullptr);
    EXPECT_NE(g->GetComponentInChildren<TextLayer>(), nullptr);
    EXPECT_NE(g->GetComponentInChildren<ShowLabel>(true), nullptr);
    EXPECT_NE(g->GetComponentInChildren<ChangeSortLayer>(), nullptr);
    EXPECT_NE(g->GetComponentInChildren<ParticleAnimation>(), nullptr);
    // A set, since the page may show a look more than once. Only presence is tested: a further
    // look on the page would not fail this test.
    std::set<std::string> looks;
    for (UIParticleEffect* e : g->GetComponentsInChildren<UIParticleEffect>()) looks.insert(e->effect);
    for (const char* look : {"Stars", "Sparkles", "Glow", "Confetti"}) EXPECT_TRUE(looks.count(look)) << look;
    // Every particle layer finds its picture: a made texture or an atlas frame.
    for (UIParticleLayer* l : g->GetComponentsInChildren<UIParticleLayer>())
        EXPECT_TRUE(UIParticleLayer::SoftTexture(l->spriteName) || content.atlas.Find(l->spriteName)) << l->spriteName;
    // The sorted grid put "Item1" first and "Item10" second (byte order).
    Frame();
    // Grid lays its children out at start, so these positions mean something only after the frame
    // above.
    Transform* items = g->transform()->Find("GridPanel/Items");
    ASSERT_NE(items, nullptr);
    const float x1 = items->Find("Item1")->localPosition().x, x10 = items->Find("Item10")->localPosition().x;
    EXPECT_LT(x1, x10);
    // An equal y puts Item1 and Item10 in the same row, and the lower x puts Item1 first.
    EXPECT_EQ(items->Find("Item1")->localPosition().y, items->Find("Item10")->localPosition().y);
    // Rows run downwards, so a smaller y means a later row. Item2 comes after Item10 because the
    // byte '2' is greater than '1'.
    EXPECT_LT(items->Find("Item2")->localPosition().y, items->Find("Item10")->localPosition().y);

    GameObject::DestroyImmediate(r.root);  // before the atlas and fonts it points into
}

TEST_F(GalleryWidgetsLayoutTest, EveryUIEffectHasALookWithAtlasArtOrAMadeTexture) {
    ShippedUIContent content;
    for (const std::string& name : UIEffects::Names()) {
        // Adds the effect's name to every failure in this pass, as the checks below do not all
        // print it.
        SCOPED_TRACE(name);
        GameObject* fx = UIEffects::Build(name, root->transform());
        ASSERT_NE(fx, nullptr);
        const auto layers = fx->GetComponentsInChildren<UIParticleLayer>();
        // Without this check an effect with no layers would pass, because the loop below would
        // have nothing to test.
        EXPECT_FALSE(layers.empty());
        for (UIParticleLayer* l : layers)
            EXPECT_TRUE(UIParticleLayer::SoftTexture(l->spriteName) || content.atlas.Find(l->spriteName)) << l->spriteName;
    }
}
}  // namespace
