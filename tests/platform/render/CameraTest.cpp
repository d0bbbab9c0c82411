/*
 * Checks which renderers a camera draws, in what order several cameras clear and draw, and how
 * points map between world, screen and viewport. The drawing tests build a scene through the
 * fixture, run a frame and read the null backend's records or the frame's statistics, while the
 * conversion tests query the camera directly. Expected pixel values rest on a screen of 1280 x
 * 720.
 */
#include <gtest/gtest.h>

#include <ostream>

#include <cmath>

#include "RenderFixture.h"
#include "platform/render/RenderSettings.h"

namespace {
using Kind = NullRenderBackend::Kind;

// An object is drawn when bit 1 << objectLayer is set in cullingMask: layer 5 needs 32, while 64
// is the bit of layer 6. A mask of -1 has each bit set, and layer 31 sits on the sign bit.
struct MaskCase {
    int objectLayer;
    int cullingMask;
    bool drawn;
};
// A readable case name in test listings (and stable ctest names).
void PrintTo(const MaskCase& c, std::ostream* os) { *os << "layer " << c.objectLayer << " mask " << c.cullingMask; }

// WithParamInterface adds just the parameter; TestWithParam would bring in a second
// ::testing::Test base beside the fixture's.
class CameraCullingTest : public RenderFixture, public ::testing::WithParamInterface<MaskCase> {};

TEST_P(CameraCullingTest, DrawsOnlyTheLayersInItsMask) {
    const MaskCase c = GetParam();
    Camera* cam = MakeCamera("Cam");
    cam->cullingMask = c.cullingMask;
    MakeRenderer("Box", {0, 0, 0}, box, red, c.objectLayer);
    Frame();
    EXPECT_EQ(MeshDraws(), c.drawn ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Layers, CameraCullingTest,
                         ::testing::Values(MaskCase{0, -1, true}, MaskCase{0, 0, false},
                                           MaskCase{5, 32, true}, MaskCase{5, 64, false},
                                           MaskCase{17, 131072, true}, MaskCase{15, ~(1 << 15), false},
                                           MaskCase{31, static_cast<int>(1u << 31), true},
                                           MaskCase{16, (1 << 15) | (1 << 16), true}),
                         [](const auto& info) {
                             // GoogleTest wants unique names made of letters, digits and
                             // underscores; the index keeps repeated layers such as 0 and 5 apart.
                             return "Layer" + std::to_string(info.param.objectLayer) + "Case" +
                                    std::to_string(info.index);
                         });

using CameraTest = RenderFixture;

TEST_F(CameraTest, CullsWhatLiesOutsideTheView) {
    MakeCamera("Cam");
    MakeRenderer("Ahead", {0, 0, 0}, box, red);
    MakeRenderer("Behind", {0, 0, -20}, box, red);
    MakeRenderer("FarLeft", {-500, 0, 0}, box, red);
    MakeRenderer("BeyondFar", {0, 0, 2000}, box, red);
    Frame();
    EXPECT_EQ(rs->stats().instances, 1);
    EXPECT_EQ(rs->stats().culledRenderers, 3);
}

TEST_F(CameraTest, CamerasDrawInDepthOrderEachWithItsOwnClear) {
    // Created out of depth order on purpose: by depth they run Main 0, UI 1, Overlay 2, Showcase
    // 4. Overlay clears nothing, so four cameras leave three clears.
    Camera* showcase = MakeCamera("Showcase", {0, 0, -10}, 4);
    showcase->clearFlags = CameraClearFlags::Depth;
    Camera* main = MakeCamera("Main", {0, 0, -10}, 0);
    main->clearFlags = CameraClearFlags::Skybox;
    Camera* ui = MakeCamera("UI", {0, 0, -10}, 1);
    ui->clearFlags = CameraClearFlags::SolidColor;
    ui->backgroundColor = Color::green();
    Camera* none = MakeCamera("Overlay", {0, 0, -10}, 2);
    none->clearFlags = CameraClearFlags::Nothing;
    Frame();
    std::vector<const NullRenderBackend::Record*> clears;
    for (auto& r : backend().records())
        if (r.kind == Kind::Clear) clears.push_back(&r);
    ASSERT_EQ(clears.size(), 3u);
    EXPECT_TRUE(clears[0]->clearColor);
    EXPECT_EQ(clears[0]->color, RenderSettings::skyColor);
    EXPECT_EQ(clears[1]->color, Color::green());
    EXPECT_FALSE(clears[2]->clearColor);
    EXPECT_TRUE(clears[2]->clearDepth);
    EXPECT_EQ(rs->stats().cameras, 4);

    // Lowering a depth reorders at once; with a depth-only camera first, the
    // screen is blacked out before it.
    showcase->depth = -1;
    Frame();
    clears.clear();
    for (auto& r : backend().records())
        if (r.kind == Kind::Clear) clears.push_back(&r);
    // The added clear is the black one; after it come Showcase's depth-only clear, Main's sky and
    // UI's green.
    ASSERT_EQ(clears.size(), 4u);
    EXPECT_EQ(clears[0]->color, Color::black());
    EXPECT_EQ(clears[0]->viewport, (RectInt{0, 0, 1280, 720}));
    EXPECT_FALSE(clears[1]->clearColor);
    EXPECT_EQ(clears[2]->color, RenderSettings::skyColor);
}

TEST_F(CameraTest, ViewportRectAndTargetTextureSetThePixelRect) {
    Camera* cam = MakeCamera("Cam");
    cam->rect = {0.5f, 0, 0.5f, 0.5f};
    EXPECT_EQ(cam->pixelRect(), (RectInt{640, 0, 640, 360}));
    cam->targetTexture = RenderTexture::Create(100, 75);
    // The rect is a fraction of the target, not of the screen: half of 100 x 75 is 50 x 37.5, and
    // the height comes out as 38.
    EXPECT_EQ(cam->pixelRect(), (RectInt{50, 0, 50, 38}));
    cam->rect = {0, 0, 1, 1};
    MakeRenderer("Box", {0, 0, 0}, box, red);
    Frame();
    auto& recs = backend().records();
    auto draw = std::find_if(recs.begin(), recs.end(), [](auto& r) { return r.kind == Kind::Mesh; });
    ASSERT_NE(draw, recs.end());
    EXPECT_EQ(draw->target, cam->targetTexture.get());
    EXPECT_EQ(draw->viewport, (RectInt{0, 0, 100, 75}));
}

TEST_F(CameraTest, WorldAndScreenPointsRoundTrip) {
    Camera* cam = MakeCamera("Cam", {0, 0, 0});
    // Ahead lands in the centre at its distance; +x (right in this frame) lands right of centre.
    Vector3 centre = cam->WorldToScreenPoint({0, 0, 10});
    EXPECT_NEAR(centre.x, 640, 1e-3);
    EXPECT_NEAR(centre.y, 360, 1e-3);
    EXPECT_NEAR(centre.z, 10, 1e-4);
    EXPECT_GT(cam->WorldToScreenPoint({1, 0, 10}).x, 640);
    EXPECT_GT(cam->WorldToScreenPoint({0, 1, 10}).y, 360);
    for (bool ortho : {false, true}) {
        cam->orthographic = ortho;
        cam->transform()->SetPosition({3, 2, -5});
        cam->transform()->SetEulerAngles({10, 30, 0});
        const Vector3 world{1.5f, -2, 7};
        // The screen point's z holds the distance from the camera; without it the way back could
        // not pick one point along the view ray.
        Vector3 back = cam->ScreenToWorldPoint(cam->WorldToScreenPoint(world));
        EXPECT_NEAR(back.x, world.x, 1e-3) << "ortho " << ortho;
        EXPECT_NEAR(back.y, world.y, 1e-3) << "ortho " << ortho;
        EXPECT_NEAR(back.z, world.z, 1e-3) << "ortho " << ortho;
    }
    cam->orthographic = true;
    // The size is half the view's height, so 720 units span 720 pixels and one pixel is one unit.
    // Half the width is then 360 * 1280 / 720 = 640, the value expected from the viewport corner
    // below.
    cam->orthographicSize = 360;
    cam->transform()->SetPosition({0, 0, 0});
    cam->transform()->SetRotation(Quaternion::identity());
    // A pixel-sized orthographic camera maps screen pixels to world units around the centre.
    Vector3 w = cam->ScreenToWorldPoint({640 + 186, 360 + 213, 0});
    EXPECT_NEAR(w.x, 186, 1e-3);
    EXPECT_NEAR(w.y, 213, 1e-3);
    EXPECT_NEAR(cam->ViewportToWorldPoint({1, 1, 0}).x, 640, 1e-3);
}

TEST_F(CameraTest, MainIsTheTaggedCameraAndFollowsEnabling) {
    Camera* other = MakeCamera("Other");
    // The tag decides: an enabled camera without it is not main, even when it is the only one.
    EXPECT_EQ(Camera::main(), nullptr);
    Camera* main = MakeCamera("MainCamera");
    main->gameObject()->SetTag("MainCamera");
    EXPECT_EQ(Camera::main(), main);
    main->gameObject()->SetActive(false);
    EXPECT_EQ(Camera::main(), nullptr);
    EXPECT_EQ(Camera::allCamerasCount(), 1);
    EXPECT_EQ(Camera::allCameras().front(), other);
}

TEST_F(CameraTest, NoCameraClearsTheScreen) {
    MakeRenderer("Box", {0, 0, 0}, box, red);
    Frame();
    // The screen is cleared even with no camera to ask for it, and the box is not drawn.
    ASSERT_EQ(backend().Count(Kind::Clear), 1);
    EXPECT_EQ(backend().Count(Kind::Mesh), 0);
}
}  // namespace
