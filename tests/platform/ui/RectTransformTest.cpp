// Anchors keep a 16:9 layout usable on 4:3 tablets and 21:9 phones: edge-pinned
// widgets keep their distance to their edge (in design units, so in screen
// pixels it scales with the height), stretched ones keep their margins, and the
// TV safe margin pulls everything in by 5 % per side.
#include "UIFixture.h"
#include "platform/ui/RectTransform.h"

namespace {
struct Screen {
    const char* name;
    int width, height;
};
// Readable, stable test names in ctest.
void PrintTo(const Screen& c, std::ostream* os) { *os << c.name; }

class RectTransformTest : public UIFixture, public ::testing::WithParamInterface<Screen> {
protected:
    RectTransform* Pin(const std::string& name, UIAnchor anchor, Vector2 offset, Vector2 size, Vector2 pivot) {
        GameObject* go = Node(name);
        go->AddComponent<UISprite>();
        auto* rt = go->AddComponent<RectTransform>();
        rt->SetAnchor(anchor);
        rt->anchoredPosition = offset;
        rt->sizeDelta = size;
        rt->pivot = pivot;
        return rt;
    }
    // Screen pixels of a point given in the object's local units.
    Vector2 World(RectTransform* rt, Vector2 local) {
        const Vector3 p = rt->transform()->TransformPoint({local.x, local.y, 0});
        return {p.x, p.y};
    }
};

TEST_P(RectTransformTest, EdgesCornersAndStretchFollowTheScreen) {
    const Screen s = GetParam();
    SetScreen(s.width, s.height);
    const float scale = s.height / 720.0f;
    const float halfW = s.width * 0.5f, halfH = s.height * 0.5f;
    auto* close = Pin("Close", UIAnchor::TopRight, {-20, -20}, {80, 80}, {1, 1});
    auto* back = Pin("Back", UIAnchor::BottomLeft, {30, 30}, {120, 60}, {0, 0});
    auto* bar = Pin("Bar", UIAnchor::StretchHorizontal, {0, 0}, {-100, 40}, {0.5f, 0.5f});
    auto* title = Pin("Title", UIAnchor::Top, {0, -10}, {300, 50}, {0.5f, 1});
    Frame();

    // The close button's top-right corner stays 20 design units in from the corner.
    const Vector2 cr = World(close, {0, 0});
    EXPECT_NEAR(cr.x, halfW - 20 * scale, 0.01);
    EXPECT_NEAR(cr.y, halfH - 20 * scale, 0.01);
    const Vector2 bl = World(back, {0, 0});
    EXPECT_NEAR(bl.x, -halfW + 30 * scale, 0.01);
    EXPECT_NEAR(bl.y, -halfH + 30 * scale, 0.01);
    // The stretched bar spans the width less 50 design units per side.
    const float barWidth = s.width / scale - 100;
    EXPECT_NEAR(bar->size().x, barWidth, 0.01);
    EXPECT_NEAR(bar->GetComponent<UISprite>()->width, barWidth, 0.01);
    EXPECT_NEAR(World(bar, {-barWidth / 2, 0}).x, -halfW + 50 * scale, 0.01);
    EXPECT_NEAR(World(title, {0, 0}).y, halfH - 10 * scale, 0.01);
    EXPECT_NEAR(World(title, {0, 0}).x, 0, 0.01);
    // Corner buttons never overlap the centred title, even at 4:3.
    EXPECT_GT(World(close, {-80, 0}).x, World(title, {150, 0}).x);
}

TEST_P(RectTransformTest, TheSafeMarginInsetsAnchoredContentButNotBackdrops) {
    const Screen s = GetParam();
    SetScreen(s.width, s.height);
    root->safeMargin = 0.05f;
    auto* corner = Pin("Corner", UIAnchor::BottomLeft, {0, 0}, {10, 10}, {0, 0});
    auto* backdrop = Pin("Backdrop", UIAnchor::Stretch, {0, 0}, {0, 0}, {0.5f, 0.5f});
    backdrop->ignoreSafeArea = true;
    Frame();
    const Vector2 c = World(corner, {0, 0});
    EXPECT_NEAR(c.x, -s.width * 0.5f + s.width * 0.05f, 0.02);
    EXPECT_NEAR(c.y, -s.height * 0.5f + s.height * 0.05f, 0.02);
    EXPECT_NEAR(backdrop->size().x * s.height / 720.0f, s.width, 0.02);
    EXPECT_NEAR(backdrop->size().y, 720, 0.01);
}

INSTANTIATE_TEST_SUITE_P(Aspects, RectTransformTest,
                         ::testing::Values(Screen{"4x3", 1024, 768}, Screen{"16x9", 1280, 720},
                                           Screen{"21x9", 2560, 1080}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(UIFixture, AnchorsInsideAnchorsMeasureFromTheParentRectangle) {
    GameObject* panel = Node("Panel");
    panel->AddComponent<UISprite>();
    auto* prt = panel->AddComponent<RectTransform>();
    prt->SetAnchor(UIAnchor::Right);
    prt->pivot = {1, 0.5f};
    prt->sizeDelta = {400, 300};
    GameObject* badge = Node("Badge", panel->transform());
    badge->AddComponent<UISprite>();
    auto* brt = badge->AddComponent<RectTransform>();
    brt->SetAnchor(UIAnchor::TopLeft);
    brt->sizeDelta = {40, 40};
    Frame();
    // The panel's top-left corner, in screen pixels (scale 1 at 720 lines).
    const Vector3 p = badge->transform()->position();
    EXPECT_NEAR(p.x, 640 - 400, 0.01);
    EXPECT_NEAR(p.y, 150, 0.01);
}
}  // namespace
