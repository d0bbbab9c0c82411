// The UI system's frame: glyphs follow the screen's scale, panel alpha fades
// what is under it, and no renderer means collecting without drawing.
#include "UIFixture.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UIPanel.h"
#include "platform/ui/text/TextContext.h"

namespace {
TEST_F(UIFixture, TheTextContextFollowsTheScreenScale) {
    TextContext text;
    UILabel::defaultContext = &text;
    SetScreen(2560, 1440);
    Frame();
    EXPECT_FLOAT_EQ(text.scale(), 2.0f);
    SetScreen(1024, 768);
    Frame();
    // The height sets the scale against a 720-unit design: 1440 / 720 = 2 above, 768 / 720 = 1.067
    // here.
    EXPECT_FLOAT_EQ(text.scale(), 768 / 720.0f);
    // The context is a local, so the shared pointer must be cleared before it goes out of scope.
    UILabel::defaultContext = nullptr;
}

TEST_F(UIFixture, PanelAlphaMultipliesEverythingBelowIt) {
    GameObject* fade = Node("Fade");
    fade->AddComponent<UIPanel>()->alpha = 0.5f;
    GameObject* inner = Node("Inner", fade->transform());
    inner->AddComponent<UIPanel>()->alpha = 0.5f;
    auto* s = Node("Sprite", inner->transform())->AddComponent<UISprite>();
    s->color = Color(1, 1, 1, 0.8f);
    Frame();
    const UIQuadList& q = ui->batcher().lastCameraQuads();
    ASSERT_EQ(q.size(), 1u);
    // Nested panels multiply with the sprite's own alpha: 0.8 x 0.5 x 0.5 = 0.2.
    EXPECT_NEAR(q[0].v[0].color.a, 0.2f, 1e-6);
}

TEST_F(UIFixture, WithoutARendererTheUIIsStillLaidOutAndHitTested) {
    RenderSystem::Uninstall();
    rs = nullptr;
    int clicks = 0;
    MakeButton("B", {0, 0}, {100, 100}, 0, nullptr, &clicks);
    Frame();
    // The button's quad is still collected and counted although nothing can draw it.
    EXPECT_EQ(ui->batcher().stats().quads, 1);
    Tap({0, 0});
    EXPECT_EQ(clicks, 1);
}
}  // namespace
