// Draw order is sorting order, then depth, then tree order; consecutive quads
// on one texture share a call; each UI camera draws only its layers.
#include <memory>

#include "UIFixture.h"
#include "platform/render/Texture.h"
#include "platform/ui/UIGeometry.h"
#include "platform/ui/UIPanel.h"
#include "platform/ui/UIRawImage.h"
#include "platform/ui/art/SpriteFrame.h"

namespace {
class UIBatcherTest : public UIFixture {
protected:
    void SetUp() override {
        UIFixture::SetUp();
        for (int i = 0; i < 2; ++i) {
            pages[i] = Texture::Solid(Color::white(), 4, 4);
            frames[i].name = i == 0 ? "a" : "b";
            frames[i].page = pages[i].get();
            frames[i].uvMax = {1, 1};
            frames[i].size = {10, 10};
        }
    }
    UISprite* Sprite(const std::string& name, int page, int layer = 0, Transform* parent = nullptr) {
        auto* s = Node(name, parent, layer)->AddComponent<UISprite>();
        s->SetFrame(&frames[page]);
        s->SetSize(50, 50);
        return s;
    }
    int Draws() const { return rs->nullBackend()->Count(NullRenderBackend::Kind::Quads2D); }
    std::vector<Texture*> DrawnTextures() const {
        std::vector<Texture*> out;
        for (const auto& r : rs->nullBackend()->records())
            if (r.kind == NullRenderBackend::Kind::Quads2D) out.push_back(r.source);
        return out;
    }
    std::shared_ptr<Texture> pages[2];
    SpriteFrame frames[2];
};

TEST_F(UIBatcherTest, RunsOfOneTextureShareADraw) {
    Sprite("A1", 0);
    Sprite("A2", 0);
    UISprite* b = Sprite("B", 1);
    Sprite("A3", 0);
    Frame();
    EXPECT_EQ(Draws(), 3);  // A A | B | A: tree order splits the atlas run
    EXPECT_EQ(ui->batcher().stats().quads, 4);
    b->sortingOrder = 1;  // B on top: A A A | B
    Frame();
    EXPECT_EQ(Draws(), 2);
    EXPECT_EQ(DrawnTextures(), (std::vector<Texture*>{pages[0].get(), pages[1].get()}));
    b->sortingOrder = 0;
    b->depth = -1;  // same order, lower depth: B first
    Frame();
    EXPECT_EQ(DrawnTextures(), (std::vector<Texture*>{pages[1].get(), pages[0].get()}));
}

TEST_F(UIBatcherTest, ChildrenDrawOverParentsAndInactiveOnesNotAtAll) {
    UISprite* parent = Sprite("Parent", 0);
    UISprite* child = Sprite("Child", 1, 0, parent->transform());
    Sprite("Hidden", 0, 0, child->transform())->gameObject()->SetActive(false);
    Frame();
    EXPECT_EQ(DrawnTextures(), (std::vector<Texture*>{pages[0].get(), pages[1].get()}));
    // What a clipping panel cuts away entirely is not drawn.
    auto* panel = Node("Clip")->AddComponent<UIPanel>();
    panel->SetSize(10, 10);
    panel->clipping = true;
    panel->transform()->SetLocalPosition({500, 0, 0});
    Sprite("Outside", 0, 0, panel->transform())->transform()->SetLocalPosition({100, 0, 0});
    Frame();
    EXPECT_EQ(ui->batcher().stats().quads, 2);
}

TEST_F(UIBatcherTest, EachCameraDrawsItsLayersInDepthOrder) {
    MakeCamera("Top", 5, 1 << 11);
    MakeCamera("Bottom", 0, 1 << 5);
    Sprite("Dialog", 1, 11);
    Sprite("Menu1", 0, 5);
    Sprite("Menu2", 0, 5);
    Sprite("Nobody", 0, 20);  // no camera draws layer 20
    Frame();
    EXPECT_EQ(DrawnTextures(), (std::vector<Texture*>{pages[0].get(), pages[1].get()}));
    EXPECT_EQ(ui->batcher().stats().quads, 3);
    EXPECT_EQ(ui->batcher().stats().cameras, 2);
}

TEST_F(UIBatcherTest, RawImagesDrawTheirOwnTextureAndUvPart) {
    auto* img = Node("Icon")->AddComponent<UIRawImage>();
    img->texture = pages[1];
    img->uvRect = {0.5f, 0, 0.5f, 0.25f};  // the right half of the top quarter
    img->SetSize(40, 40);
    Sprite("After", 1);  // same texture: one draw
    Frame();
    EXPECT_EQ(DrawnTextures(), (std::vector<Texture*>{pages[1].get()}));
    const UIQuad& q = ui->batcher().lastCameraQuads()[0];
    EXPECT_EQ(q.v[0].uv.x, 0.5f);   // bottom-left
    EXPECT_EQ(q.v[0].uv.y, 0.25f);
    EXPECT_EQ(q.v[2].uv.x, 1.0f);   // top-right
    EXPECT_EQ(q.v[2].uv.y, 0.0f);
}

TEST_F(UIBatcherTest, QuadsLandInScreenPixelsFromTheCentre) {
    SetScreen(2560, 1440);  // scale 2
    UISprite* s = Sprite("S", 0);
    s->transform()->SetLocalPosition({100, -50, 0});
    s->transform()->SetLocalScale({-1, 1, 1});  // mirrored
    Frame();
    const UIQuadList& q = ui->batcher().lastCameraQuads();
    ASSERT_EQ(q.size(), 1u);
    const UIRect b = UIGeometry::Bounds(q[0]);
    EXPECT_NEAR(b.x, 150, 1e-3);
    EXPECT_NEAR(b.y, -150, 1e-3);
    EXPECT_NEAR(b.width, 100, 1e-3);
    // Mirrored: the left screen corner samples the frame's right edge.
    EXPECT_NEAR(q[0].v[0].position.x, 250, 1e-3);
    EXPECT_NEAR(q[0].v[0].uv.x, 0, 1e-6);
}
}  // namespace
