// Sprite geometry: nine-slice corners keep their size, tiles repeat at the
// frame's size, and the normalised clip rectangle cuts positions and uv alike.
#include <gtest/gtest.h>

#include "platform/core/GameObject.h"
#include "platform/ui/UIGeometry.h"
#include "platform/ui/UISprite.h"
#include "platform/ui/art/SpriteFrame.h"
#include "support/EngineFixture.h"

namespace {
class UISpriteTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // A 40 x 20 frame at the top-left quarter of its page, borders 10/4.
        frame.name = "plate";
        frame.uvMin = {0, 0};
        frame.uvMax = {0.5f, 0.5f};
        frame.size = {40, 20};
        frame.border = {10, 4, 10, 4};
        sprite = GameObject::Create("Plate")->AddComponent<UISprite>();
        sprite->SetFrame(&frame);
        sprite->pivot = {0, 0};
    }
    UIQuadList Build() {
        UIQuadList out;
        sprite->BuildQuads(out);
        return out;
    }
    SpriteFrame frame;
    UISprite* sprite = nullptr;
};

void ExpectRect(const UIQuad& q, UIRect r, const char* what) {
    const UIRect b = UIGeometry::Bounds(q);
    EXPECT_NEAR(b.x, r.x, 1e-4) << what;
    EXPECT_NEAR(b.y, r.y, 1e-4) << what;
    EXPECT_NEAR(b.width, r.width, 1e-4) << what;
    EXPECT_NEAR(b.height, r.height, 1e-4) << what;
}

TEST_F(UISpriteTest, NineSliceKeepsCornersAndStretchesTheMiddle) {
    sprite->type = UISpriteType::Sliced;
    sprite->SetSize(200, 60);
    const UIQuadList q = Build();
    ASSERT_EQ(q.size(), 9u);
    ExpectRect(q[0], {0, 0, 10, 4}, "bottom-left corner");
    ExpectRect(q[1], {10, 0, 180, 4}, "bottom edge");
    ExpectRect(q[4], {10, 4, 180, 52}, "centre");
    ExpectRect(q[8], {190, 56, 10, 4}, "top-right corner");
    // The corner samples exactly the frame's corner: u 0..10/40 of the frame.
    EXPECT_NEAR(q[0].v[0].uv.x, 0, 1e-6);
    EXPECT_NEAR(q[0].v[1].uv.x, 0.5f * 10 / 40, 1e-6);
    // v counts from the page's top: the frame's bottom row is at uvMax.y.
    EXPECT_NEAR(q[0].v[0].uv.y, 0.5f, 1e-6);
    EXPECT_NEAR(q[8].v[2].uv.y, 0, 1e-6);
}

TEST_F(UISpriteTest, ANineSliceSmallerThanItsCornersShrinksThemEvenly) {
    sprite->type = UISpriteType::Sliced;
    sprite->SetSize(10, 60);  // corners want 20
    const UIQuadList q = Build();
    ASSERT_EQ(q.size(), 6u);  // the empty middle column is dropped
    ExpectRect(q[0], {0, 0, 5, 4}, "left corner halved");
    ExpectRect(q[1], {5, 0, 5, 4}, "right corner halved");
}

TEST_F(UISpriteTest, TilesRepeatAtFrameSizeAndCutTheLastOne) {
    sprite->type = UISpriteType::Tiled;
    sprite->SetSize(100, 20);
    const UIQuadList q = Build();
    ASSERT_EQ(q.size(), 3u);
    ExpectRect(q[2], {80, 0, 20, 20}, "half tile");
    EXPECT_NEAR(q[2].v[1].uv.x, 0.25f, 1e-6);  // half of the frame's 0.5 uv width
}

TEST_F(UISpriteTest, ClipRectanglesCutPositionAndUv) {
    sprite->SetSize(100, 50);
    struct Case {
        const char* what;
        UIRect clip;
        UIRect expect;
        float u1, vTop;
    } cases[] = {
        {"whole", {0, 0, 1, 1}, {0, 0, 100, 50}, 0.5f, 0},
        {"progress to 30 %", {0, 0, 0.3f, 1}, {0, 0, 30, 50}, 0.15f, 0},
        // Cooldown overlay at t = 0.25: y = t - 1 leaves the bottom quarter.
        {"cooldown", {0, 0.25f - 1, 1, 1}, {0, 0, 100, 12.5f}, 0.5f, 0.375f},
        {"inner box", {0.5f, 0.5f, 0.25f, 0.5f}, {50, 25, 25, 25}, 0.375f, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        sprite->clipRect = c.clip;
        const UIQuadList q = Build();
        ASSERT_EQ(q.size(), 1u);
        ExpectRect(q[0], c.expect, c.what);
        EXPECT_NEAR(q[0].v[2].uv.x, c.u1, 1e-5);
        EXPECT_NEAR(q[0].v[2].uv.y, c.vTop, 1e-5);
    }
    sprite->clipRect = {0, 0, 0, 1};  // empty progress: nothing drawn
    EXPECT_TRUE(Build().empty());
}

TEST_F(UISpriteTest, ClippingAMirroredQuadKeepsItsUvOrientation) {
    // A quad mirrored in x (as a negative scale leaves it), cut to its left half.
    UIQuad q = UIGeometry::Rect({0, 0, 100, 10}, {0, 1}, {1, 0}, Color(1, 1, 1, 1), nullptr);
    UIGeometry::Transform(q, UIAffine::Scale(-1, 1));  // now spans x -100..0, u 0 at x = 0
    ASSERT_TRUE(UIGeometry::Clip(q, {-100, -5, 50, 20}));
    ExpectRect(q, {-100, 0, 50, 10}, "left half kept");
    // The kept half is the far end of the texture: u 0.5..1.
    float uMin = 1, uMax = 0;
    for (const UIVertex& v : q.v) {
        uMin = std::min(uMin, v.uv.x);
        uMax = std::max(uMax, v.uv.x);
    }
    EXPECT_NEAR(uMin, 0.5f, 1e-5);
    EXPECT_NEAR(uMax, 1.0f, 1e-5);
    EXPECT_FALSE(UIGeometry::Clip(q, {0, 0, 10, 10}));
}

TEST_F(UISpriteTest, WithoutANameItIsAPlainQuadAndAnUnknownNameDrawsNothing) {
    UISprite* plain = GameObject::Create("Plain")->AddComponent<UISprite>();
    plain->color = Color(1, 0, 0, 0.5f);
    UIQuadList out;
    plain->BuildQuads(out);
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out[0].texture, nullptr);
    EXPECT_EQ(out[0].v[0].color, Color(1, 0, 0, 0.5f));
    plain->SetSpriteName("no_such_frame");  // no atlas: nothing to find
    out.clear();
    plain->BuildQuads(out);
    EXPECT_TRUE(out.empty());
}
}  // namespace
