// The shipped gallery layout builds cleanly against the shipped art and fonts:
// every frame and face it names exists, and it holds every widget kind.
#include <set>

#include "UIFixture.h"
#include "platform/core/Application.h"
#include "platform/ui/UIInput.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UILayout.h"
#include "platform/ui/UIPanel.h"
#include "platform/ui/UIScrollArea.h"
#include "platform/ui/UIScrollBar.h"
#include "platform/ui/UISlider.h"
#include "platform/ui/art/SpriteAtlasLibrary.h"
#include "platform/ui/text/TextContext.h"
#include "support/ShippedUIContent.h"

namespace {
TEST_F(UIFixture, TheShippedGalleryLayoutBuildsWithoutProblems) {
    ShippedUIContent content;

    UILayout::Result r = UILayout::Build("UI/Layouts/Gallery", root->transform());
    ASSERT_NE(r.root, nullptr);
    for (const std::string& e : r.errors) ADD_FAILURE() << e;
    GameObject* g = r.root;
    EXPECT_FALSE(g->GetComponentsInChildren<UIButton>().empty());
    EXPECT_NE(g->GetComponentInChildren<UISlider>(), nullptr);
    EXPECT_NE(g->GetComponentInChildren<UIInput>(), nullptr);
    EXPECT_NE(g->GetComponentInChildren<UIScrollArea>(), nullptr);
    EXPECT_NE(g->GetComponentInChildren<UIScrollBar>(), nullptr);
    EXPECT_NE(g->GetComponentInChildren<UIPanel>(), nullptr);
    std::set<std::string> faces;
    for (UILabel* l : g->GetComponentsInChildren<UILabel>()) faces.insert(l->style().font);
    for (const char* face : {"Display", "Body", "CJK"}) EXPECT_TRUE(faces.count(face)) << face;
    Frame();
    EXPECT_GT(ui->batcher().stats().quads, 100);

    GameObject::DestroyImmediate(r.root);  // before the atlas and fonts it points into
}
}  // namespace
