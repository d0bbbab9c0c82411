/*
 * Checks how scene renderers are turned into draw calls, and how materials, shaders and textures
 * keep their data. The batching tests place a camera and some renderers, run Frame, and then read
 * the mesh calls that a null backend recorded, along with the renderer's own counters. A change to
 * a material, a sort order or an active flag therefore shows up only in the frame run after it.
 * The material tests run no frame and ask the objects directly. Both suites are aliases of one
 * fixture, which supplies the shared box mesh, the red material and the helpers that build
 * objects.
 */
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <filesystem>

#include "RenderFixture.h"
#include "platform/core/Application.h"
#include "platform/render/Graphics.h"

namespace {
using Kind = NullRenderBackend::Kind;

// Keeps the mesh records in the order they were drawn, which the ordering tests rely on. The
// pointers refer to the backend's records rather than to copies, so collect them again after each
// Frame.
std::vector<const NullRenderBackend::Record*> MeshRecords(const NullRenderBackend& b) {
    std::vector<const NullRenderBackend::Record*> out;
    for (auto& r : b.records())
        if (r.kind == Kind::Mesh) out.push_back(&r);
    return out;
}

using BatchingTest = RenderFixture;

TEST_F(BatchingTest, GroupsByMeshAndMaterialIntoInstancedCalls) {
    MakeCamera("Cam", {0, 20, -60});
    std::shared_ptr<Mesh> meshes[] = {box, Mesh::Cylinder().Share(), Mesh::Sphere().Share()};
    std::shared_ptr<Material> mats[] = {red, Material::Lit(Color::blue())};
    int n = 0;
    // Mesh and material repeat every six objects: n = 4 takes mesh 1 and material 1, n = 6 is back
    // at mesh 0 and material 0. The 300 objects thus fall into 6 groups of exactly 50, and
    // neighbours never share a group, so batching only adjacent objects would fail.
    for (int x = -10; x < 10; ++x)
        for (int z = 0; z < 15; ++z, ++n)
            MakeRenderer("O" + std::to_string(n), {x * 3.0f, 0, z * 3.0f}, meshes[n % 3], mats[(n / 3) % 2]);
    ASSERT_EQ(n, 300);
    Frame();
    EXPECT_EQ(MeshDraws(), 6);
    EXPECT_EQ(rs->stats().instances, 300);
    EXPECT_EQ(rs->stats().drawCalls, 6);
    for (auto* r : MeshRecords(backend())) EXPECT_EQ(r->instances, 50);

    // Groups larger than a call can carry are split.
    rs->maxInstancesPerDraw = 16;
    // Each group of 50 now goes out as 16 + 16 + 16 + 2. More calls are made, but no instance is
    // lost or drawn twice.
    Frame();
    EXPECT_EQ(MeshDraws(), 6 * 4);  // ceil(50 / 16)
    EXPECT_EQ(rs->stats().instances, 300);
}

TEST_F(BatchingTest, PerRendererColourKeepsTheBatchOtherChangesSplitIt) {
    MakeCamera("Cam");
    MeshRenderer* a = MakeRenderer("A", {-2, 0, 0}, box, red);
    MeshRenderer* b = MakeRenderer("B", {0, 0, 0}, box, red);
    MeshRenderer* c = MakeRenderer("C", {2, 0, 0}, box, red);
    // Calling material() gives B a copy of its own. Since only the colour differs, and colour
    // travels with each instance, all three boxes still fit in one call.
    b->material()->SetColor({1, 1, 1, 0.5f});
    Frame();
    auto recs = MeshRecords(backend());
    ASSERT_EQ(recs.size(), 1u);
    ASSERT_EQ(recs[0]->instances, 3);
    int faded = 0;
    // Counts matches instead of checking a fixed index, because the order of instances within an
    // opaque batch is not what is tested here.
    for (Color col : recs[0]->instanceColors) faded += col == Color{1, 1, 1, 0.5f};
    EXPECT_EQ(faded, 1);

    // A texture change makes the copy a material of its own.
    c->material()->SetMainTextureOffset({0.5f, 0});
    Frame();
    EXPECT_EQ(MeshDraws(), 2);
    // So does a change to the shared source after the copy was made.
    red->SetFloat("_Glow", 1);
    Frame();
    // A now draws with the changed red, B with a copy that lacks the new value, and C with its
    // shifted texture.
    EXPECT_EQ(MeshDraws(), 3);
    (void)a;
}

// The quads lie 10, 30 and 20 from the camera and are created in neither sorted order. The solid
// box is 40 away, behind them all, so it comes first only because it is opaque.
TEST_F(BatchingTest, OpaqueBeforeTransparentAndTransparentBackToFront) {
    MakeCamera("Cam", {0, 0, -10});
    auto glass = Material::Create(ShaderNames::UnlitTransparent);
    auto quad = Mesh::Quad().Share();
    MeshRenderer* nearQ = MakeRenderer("Near", {0, 0, 0}, quad, glass);
    MeshRenderer* farQ = MakeRenderer("Far", {0, 0, 20}, quad, glass);
    MeshRenderer* midQ = MakeRenderer("Mid", {0, 0, 10}, quad, glass);
    MakeRenderer("Solid", {0, 0, 30}, box, red);
    // Each transparent quad is its own colour so that the order is visible.
    nearQ->material()->SetColor({1, 0, 0, 0.5f});
    farQ->material()->SetColor({0, 1, 0, 0.5f});
    midQ->material()->SetColor({0, 0, 1, 0.5f});
    Frame();
    auto recs = MeshRecords(backend());
    ASSERT_EQ(recs.size(), 2u);  // the transparent run shares one material and joins
    EXPECT_EQ(recs[0]->shader, ShaderNames::Lit);
    ASSERT_EQ(recs[1]->instanceColors.size(), 3u);
    EXPECT_EQ(recs[1]->instanceColors[0].g, 1);  // far
    EXPECT_EQ(recs[1]->instanceColors[1].b, 1);  // mid
    EXPECT_EQ(recs[1]->instanceColors[2].r, 1);  // near

    // A higher sorting order draws later, whatever the distance.
    farQ->sortingOrder = 5;
    Frame();
    recs = MeshRecords(backend());
    // The calls are the solid box, then Mid and Near together, then Far alone: its sorting order
    // takes it out of the shared run.
    ASSERT_EQ(recs.size(), 3u);
    EXPECT_EQ(recs.back()->instanceColors.front().g, 1);
}

TEST_F(BatchingTest, OpaqueGroupsDrawNearestFirst) {
    MakeCamera("Cam", {0, 0, -10});
    auto blue = Material::Lit(Color::blue());
    // The far box is created first, so drawing in creation order would fail the checks below.
    MakeRenderer("FarRed", {0, 0, 50}, box, red);
    MakeRenderer("NearBlue", {0, 0, 0}, box, blue);
    Frame();
    auto recs = MeshRecords(backend());
    ASSERT_EQ(recs.size(), 2u);
    EXPECT_EQ(recs[0]->material, blue.get());
    EXPECT_EQ(recs[1]->material, red.get());
}

TEST_F(BatchingTest, DisabledOrInactiveRenderersAndDestroyedMaterialsDrawNothing) {
    MakeCamera("Cam");
    MeshRenderer* off = MakeRenderer("Off", {0, 0, 0}, box, red);
    MeshRenderer* hidden = MakeRenderer("Hidden", {1, 0, 0}, box, red);
    MeshRenderer* gone = MakeRenderer("Gone", {2, 0, 0}, box, Material::Lit(Color::green()));
    off->SetEnabled(false);
    hidden->gameObject()->SetActive(false);
    gone->sharedMaterial()->Destroy();
    Frame();
    EXPECT_EQ(MeshDraws(), 0);
    EXPECT_FALSE(off->isVisible());
    // Only Hidden returns: Off is still disabled and Gone's material is still destroyed, hence one
    // instance.
    hidden->gameObject()->SetActive(true);
    Frame();
    EXPECT_EQ(rs->stats().instances, 1);
    EXPECT_TRUE(hidden->isVisible());
}

using MaterialTest = RenderFixture;

TEST_F(MaterialTest, InstanceMaterialIsPrivateSharedMaterialIsShared) {
    MeshRenderer* a = MakeRenderer("A", {}, box, red);
    MeshRenderer* b = MakeRenderer("B", {}, box, red);
    EXPECT_EQ(a->sharedMaterial(), b->sharedMaterial());
    Material* own = a->material();
    EXPECT_NE(own, red.get());
    EXPECT_EQ(a->material(), own);  // made once
    own->SetColor("_Color", {1, 1, 1, 0.25f});
    EXPECT_EQ(red->color(), Color::red());
    EXPECT_EQ(b->sharedMaterial()->color(), Color::red());
    // Once the private copy exists, sharedMaterial() on A returns that copy and no longer red.
    EXPECT_EQ(a->sharedMaterial()->GetColor("_Color"), (Color{1, 1, 1, 0.25f}));

    // Shared edits reach every renderer still on the shared material.
    b->sharedMaterial()->SetMainTextureOffset({0.25f, 0.5f});
    EXPECT_EQ(red->mainTextureOffset(), (Vector2{0.25f, 0.5f}));
    EXPECT_EQ(own->mainTextureOffset(), (Vector2{0, 0}));

    // Named values and the shader can be replaced.
    own->SetFloat("_SampleDist", 0.17f);
    // Swapping the shader must keep the values already set by name.
    own->SetShader(Shader::Find(ShaderNames::UnlitLightmap));
    EXPECT_FLOAT_EQ(own->GetFloat("_SampleDist"), 0.17f);
    EXPECT_TRUE(own->HasProperty("_SampleDist"));
    EXPECT_FALSE(red->HasProperty("_SampleDist"));
    EXPECT_EQ(own->shader()->name, ShaderNames::UnlitLightmap);
    EXPECT_EQ(own->renderQueue(), RenderQueue::Geometry);
    own->SetRenderQueue(3100);
    EXPECT_EQ(own->renderQueue(), 3100);
}

TEST_F(MaterialTest, ShadersByNameAndCapabilitiesOnTheNullDevice) {
    Shader* blur = Shader::Find(ShaderNames::RadialBlur);
    ASSERT_NE(blur, nullptr);
    EXPECT_EQ(blur->passCount(), 3);
    for (const char* n : {ShaderNames::Lit, ShaderNames::Unlit, ShaderNames::UnlitTransparent,
                          ShaderNames::ParticlesAlpha, ShaderNames::ParticlesAdditive})
        EXPECT_NE(Shader::Find(n), nullptr) << n;
    EXPECT_EQ(Shader::Find("No/Such/Shader"), nullptr);
    EXPECT_TRUE(LogContains("no shader named 'No/Such/Shader'"));
    // Shaders can be looked up, and materials made from them, even when the device cannot run
    // them, so callers have to ask isSupported() separately.
    EXPECT_FALSE(blur->isSupported());
    EXPECT_FALSE(Graphics::supportsImageEffects());
    EXPECT_FALSE(Graphics::supportsRenderTextures());
    auto m = Material::Create(blur);
    m->hideFlags = HideFlags::HideAndDontSave;
    EXPECT_EQ(m->shader(), blur);
}

TEST_F(MaterialTest, TexturesFromPixelsCheckTheirSize) {
    std::string error;
    // Four pixels of four bytes need 16, so 15 is one short and yields null plus a message giving
    // the size.
    EXPECT_EQ(Texture::FromPixels(2, 2, std::vector<uint8_t>(15), &error), nullptr);
    EXPECT_NE(error.find("2x2"), std::string::npos);
    auto t = Texture::FromPixels(2, 1, {255, 0, 0, 255, 0, 0, 255, 128});
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->GetPixel(1, 0).b, 1);
    EXPECT_NEAR(t->GetPixel(1, 0).a, 128 / 255.0f, 1e-6);
    EXPECT_EQ(Texture::LoadPNG("/no/such/file.png", &error), nullptr);
    EXPECT_NE(error.find("/no/such/file.png"), std::string::npos);
}
TEST_F(MaterialTest, PngImagesLoadWithTheirTopRowLast) {
    // A 2 x 2 image: top row red, green; bottom row blue, white (half transparent).
    const uint8_t rgba[] = {255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255, 255, 255, 255, 128};
    // The surface uses the array in place, so the array has to outlive it. The pitch of 8 is two
    // pixels of four bytes.
    SDL_Surface* s =
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(rgba), 2, 2, 32, 8, SDL_PIXELFORMAT_ABGR8888);
    ASSERT_NE(s, nullptr);
    const std::string dir = ::testing::TempDir() + "mk_render_png";
    std::filesystem::create_directories(dir + "/Textures");
    ASSERT_EQ(IMG_SavePNG(s, (dir + "/Textures/Check.png").c_str()), 0);
    SDL_FreeSurface(s);
    const std::string shipped = Application::ResourcesPath();
    Application::SetResourcesPath(dir);
    std::string error;
    auto t = Texture::Load("Textures/Check", &error);
    auto missing = Texture::Load("Textures/Missing", &error);
    // The resources path is global, so it is put back before the first ASSERT, which would leave
    // the test early on failure.
    Application::SetResourcesPath(shipped);
    ASSERT_NE(t, nullptr) << error;
    // Row 0 is the bottom of the image, so the file's first row, red and green, is read at y = 1.
    EXPECT_EQ(t->GetPixel(0, 1), Color::red());
    EXPECT_EQ(t->GetPixel(1, 1), Color::green());
    EXPECT_EQ(t->GetPixel(0, 0), Color::blue());
    EXPECT_NEAR(t->GetPixel(1, 0).a, 128 / 255.0f, 1e-6);
    EXPECT_EQ(missing, nullptr);
    EXPECT_NE(error.find("Textures/Missing"), std::string::npos);
}
}  // namespace
