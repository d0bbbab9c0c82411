// Draws on a real GL context (SDL's offscreen driver, llvmpipe here) and checks
// colours read back from the frame. Skips when no context can be made (fails in CI).
#include <gtest/gtest.h>

#include <cstdlib>

#include "RadialBlurChain.h"
#include "ScreenPixel.h"
#include "platform/core/GameObject.h"
#include "platform/render/Camera.h"
#include "platform/render/GUI.h"
#include "platform/render/GlWindow.h"
#include "platform/render/Graphics.h"
#include "platform/render/ImageEffect.h"
#include "platform/render/Light.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/OffscreenGl.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/RenderSystem.h"
#include "support/EngineFixture.h"
#include "support/GlContextRequirement.h"

namespace {
class GlRenderTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        gl.emplace(320, 240);
        window = gl->window();
        MK_REQUIRE_GL_CONTEXT(window, gl->error());
        rs = gl->renderSystem();
        RenderSettings::skyColor = {0.2f, 0.4f, 0.9f, 1};
        RenderSettings::ambientLight = {0.3f, 0.3f, 0.3f, 1};
    }
    void TearDown() override {
        EngineFixture::TearDown();
        gl.reset();
    }
    Camera* MakeCamera(Vector3 position) {
        GameObject* go = GameObject::Create("Main Camera");
        go->transform()->SetPosition(position);
        return go->AddComponent<Camera>();
    }
    MeshRenderer* MakeBox(Vector3 position, Color color, Vector3 size = Vector3::one()) {
        GameObject* go = GameObject::Create("Box");
        go->transform()->SetPosition(position);
        auto* r = go->AddComponent<MeshRenderer>();
        r->SetMesh(Mesh::Box(size).Share());
        r->SetSharedMaterial(Material::Lit(color));
        return r;
    }
    void MakeSun(Vector3 euler, float intensity = 1) {
        GameObject* go = GameObject::Create("Sun");
        go->transform()->SetEulerAngles(euler);
        go->AddComponent<Light>()->intensity = intensity;
    }
    ScreenRgb Pixel(int x, int y) { return ScreenPixel(*rs, x, y); }
    void SaveIfAsked(const char* name) {
        if (const char* dir = std::getenv("MK_RENDER_SHOTS")) {
            std::string error;
            EXPECT_TRUE(window->SaveScreenshot(std::string(dir) + "/" + name + ".png", &error)) << error;
        }
    }
    std::optional<OffscreenGl> gl;  // the context and the render system on it
    GlWindow* window = nullptr;
    RenderSystem* rs = nullptr;
};

TEST_F(GlRenderTest, LitBoxInFrontOfTheCameraOverTheSky) {
    MakeCamera({0, 0, -5});
    MakeBox({0, 0, 0}, Color::red(), {2, 2, 2});
    MakeSun({0, 0, 0});  // shining along +z, straight onto the face the camera sees
    RunFrames(1);
    SaveIfAsked("box");
    // The near face: red x (ambient + full sun), clamped.
    ExpectNear(Pixel(160, 120), {255, 0, 0}, 3, "box centre");
    ExpectNear(Pixel(4, 4), {51, 102, 230}, 2, "sky corner");
    ExpectNear(Pixel(315, 235), {51, 102, 230}, 2, "sky corner");
    EXPECT_EQ(rs->drawCalls(), 1);
}

TEST_F(GlRenderTest, SunAngleAmbientAndFogShadeTheBox) {
    MakeCamera({0, 0, -5});
    MakeBox({-1.2f, 0, 0}, Color::white());
    // At z = 60 the wall is 65 from the camera, past the fog's end at 40, while the near box,
    // about 5 away, lies before its start at 10 and stays clear.
    MeshRenderer* far = MakeBox({1.2f, 0, 60}, Color::white(), {40, 40, 1});
    MakeSun({0, 180, 0});  // from behind: only ambient on the faces we see
    RenderSettings::fog = true;
    RenderSettings::fogMode = FogMode::Linear;
    RenderSettings::fogColor = {0.8f, 0.8f, 0.8f, 1};
    RenderSettings::fogStartDistance = 10;
    RenderSettings::fogEndDistance = 40;
    RunFrames(1);
    SaveIfAsked("fog");
    // Ambient only: 0.3 of white.
    ExpectNear(Pixel(110, 120), {77, 77, 77}, 3, "near box in shade");
    // Past the fog's end the far wall is all fog.
    ExpectNear(Pixel(200, 170), {204, 204, 204}, 3, "far wall in fog");
    far->gameObject()->SetActive(false);
    RunFrames(1);
    // Fog is still on, yet the pixel has the plain sky colour: fog tints meshes, not the
    // background.
    ExpectNear(Pixel(200, 170), {51, 102, 230}, 2, "sky behind");
}

TEST_F(GlRenderTest, EveryShaderBuildsAndTheDeviceOffersEffects) {
    EXPECT_TRUE(Graphics::supportsImageEffects());
    EXPECT_TRUE(Graphics::supportsRenderTextures());
    for (const std::string& name : Shader::Names()) EXPECT_TRUE(Shader::Find(name)->isSupported()) << name;
}

// The two-pass radial blur, centred, as the race camera uses it during a boost.
class Blur : public ImageEffect {
public:
    std::shared_ptr<Material> material = Material::Create(ShaderNames::RadialBlur);
    void OnRenderImage(RenderTexture* source, RenderTexture* destination) override {
        ApplyRadialBlur(material.get(), source, destination);
    }
};

TEST_F(GlRenderTest, RadialBlurKeepsTheCentreAndSmearsTheEdges) {
    Camera* cam = MakeCamera({0, 0, -5});
    MakeBox({0, 0, 0}, Color::red(), {1, 1, 1});
    // A thin white post near the left edge: blurred, it spreads and dims.
    MakeBox({-3.2f, 0, 0}, Color::white(), {0.1f, 6, 0.1f});
    MakeSun({0, 0, 0});
    RunFrames(1);
    const ScreenRgb sharpPost = Pixel(26, 120);
    cam->gameObject()->AddComponent<Blur>();
    RunFrames(1);
    SaveIfAsked("blur");
    ExpectNear(Pixel(160, 120), {255, 0, 0}, 8, "centre stays sharp");
    ExpectNear(Pixel(4, 4), {51, 102, 230}, 12, "sky corner");
    ScreenRgb blurred = Pixel(26, 120);
    EXPECT_GT(sharpPost.g, 200);
    EXPECT_LT(blurred.g, sharpPost.g - 30) << "the post should be smeared at the edge";
    EXPECT_EQ(RenderTexture::TemporariesInUse(), 0);
}

// The same blur drawn over the finished screen instead of through a copy.
class OverBlur : public Blur {
public:
    Use use() const override { return Use::Over; }
    void OnRenderOver(int width, int height) override { ApplyRadialBlurOver(material.get(), width, height); }
};

TEST_F(GlRenderTest, BlurOverTheScreenLooksLikeTheBlurThroughACopy) {
    Camera* cam = MakeCamera({0, 0, -5});
    MakeBox({0, 0, 0}, Color::red(), {1, 1, 1});
    MakeBox({-3.2f, 0, 0}, Color::white(), {0.1f, 6, 0.1f});
    MakeBox({2.6f, 1.5f, 0}, Color::green(), {0.4f, 0.4f, 0.4f});
    MakeSun({0, 0, 0});
    auto* through = cam->gameObject()->AddComponent<Blur>();
    RunFrames(1);
    std::vector<uint8_t> copied, over;
    ASSERT_TRUE(rs->ReadScreenPixels({0, 0, 320, 240}, copied));
    through->SetEnabled(false);
    cam->gameObject()->AddComponent<OverBlur>();
    RunFrames(1);
    SaveIfAsked("blur_over");
    ASSERT_TRUE(rs->ReadScreenPixels({0, 0, 320, 240}, over));
    ASSERT_EQ(copied.size(), over.size());
    // Blending rounds where the mix in the shader did: a level at most.
    int worst = 0;
    for (size_t i = 0; i < copied.size(); ++i)
        if (i % 4 != 3) worst = std::max(worst, std::abs(copied[i] - over[i]));
    EXPECT_LE(worst, 2);
    EXPECT_EQ(RenderTexture::TemporariesInUse(), 0);
}

TEST_F(GlRenderTest, CameraIntoATextureThenOntoTheScreen) {
    Camera* offscreen = MakeCamera({0, 0, -5});
    offscreen->targetTexture = RenderTexture::Create(64, 48);
    offscreen->clearFlags = CameraClearFlags::SolidColor;
    offscreen->backgroundColor = Color::green();
    // An empty mask draws no layer, so the texture holds nothing but the green clear.
    offscreen->cullingMask = 0;
    Camera* main = MakeCamera({0, 0, -5});
    main->depth = 1;
    // The viewport is the left 160 pixels, so the box in its middle lands at x = 80.
    main->rect = {0, 0, 0.5f, 1};
    MakeBox({0, 0, 0}, Color::blue(), {2, 2, 2});
    MakeSun({0, 0, 0});
    RunFrames(1);
    std::vector<uint8_t> px;
    ASSERT_TRUE(rs->backend().ReadPixels(offscreen->targetTexture.get(), {32, 24, 1, 1}, px));
    ExpectNear({px[0], px[1], px[2]}, {0, 255, 0}, 1, "texture camera");
    // The half-width main camera: the box at its centre; the right half holds nothing but black.
    ExpectNear(Pixel(80, 120), {0, 0, 255}, 3, "box in the left viewport");
    ExpectNear(Pixel(240, 120), {0, 0, 0}, 1, "no camera on the right");
}

TEST_F(GlRenderTest, ParticlesBrightenTheSky) {
    MakeCamera({0, 0, -6});
    GameObject* fx = GameObject::Create("FX");
    auto* ps = fx->AddComponent<ParticleSystem>();
    ps->SetSharedMaterial(Material::Create(ShaderNames::ParticlesAdditive));
    ps->sharedMaterial()->SetMainTexture(Texture::Solid(Color::white()));
    ps->startColor = Color{1, 1, 0, 1};
    ps->startSize = 1.5f;
    // With no speed and a point shape the single particle stays at the origin, in the centre of
    // the view.
    ps->startSpeed = 0;
    ps->shape = ParticleShape::Point;
    ps->Emit(1);
    RunFrames(1);
    SaveIfAsked("particles");
    // Additive blending sums the sky and yellow: (51 + 255, 102 + 255, 230 + 0), clamped to (255,
    // 255, 230).
    ExpectNear(Pixel(160, 120), {255, 255, 230}, 3, "additive particle over sky");
    EXPECT_EQ(rs->stats().dynamicDraws, 1);
}
TEST_F(GlRenderTest, InstancesTexturesAndEditedMeshesDrawTrue) {
    MakeCamera({0, 0, -5});
    MakeSun({0, 0, 0});
    RenderSettings::ambientLight = Color::black();
    // Two boxes on one material; the right one tinted through its own copy: still one call.
    MeshRenderer* left = MakeBox({-1.5f, 1, 0}, Color::white());
    MeshRenderer* right = MakeBox({1.5f, 1, 0}, Color::white());
    // Both boxes get the very same mesh and material before the tint. The private copy then
    // differs in colour alone, so the pair stays one call and the sign makes the second.
    right->SetMesh(left->mesh());
    right->SetSharedMaterial(left->sharedMaterialPtr());
    right->material()->SetColor({0, 1, 0, 1});
    // A quad with a red | blue texture, point sampled, shifted by half its width.
    GameObject* sign = GameObject::Create("Sign");
    sign->transform()->SetPosition({0, -1.2f, 0});
    auto* quad = sign->AddComponent<MeshRenderer>();
    auto mesh = Mesh::Quad(2, 1).Share();
    quad->SetMesh(mesh);
    auto tex = Texture::FromPixels(2, 1, {255, 0, 0, 255, 0, 0, 255, 255});
    // Point sampling keeps the edge between the two texels sharp; filtering would mix red and
    // blue.
    tex->filterMode = FilterMode::Point;
    quad->SetSharedMaterial(Material::Create(ShaderNames::Unlit));
    quad->sharedMaterial()->SetMainTexture(tex);
    RunFrames(1);
    ExpectNear(Pixel(160 - 55, 120 + 40), {255, 255, 255}, 3, "left box");
    ExpectNear(Pixel(160 + 55, 120 + 40), {0, 255, 0}, 3, "right box in its own colour");
    ExpectNear(Pixel(160 - 20, 120 - 50), {255, 0, 0}, 1, "texture's left half");
    ExpectNear(Pixel(160 + 20, 120 - 50), {0, 0, 255}, 1, "texture's right half");
    EXPECT_EQ(rs->stats().meshDraws, 2);

    // The left half now samples u from 0.5 to 1, the blue texel. The right half runs from 1 to 1.5
    // and wraps to the first texel, which is recoloured below.
    quad->sharedMaterial()->SetMainTextureOffset({0.5f, 0});
    mesh->SetColor({1, 1, 1, 1});
    tex->SetPixel(0, 0, Color::yellow());
    tex->Apply();
    RunFrames(1);
    ExpectNear(Pixel(160 - 20, 120 - 50), {0, 0, 255}, 1, "shifted: blue on the left");
    ExpectNear(Pixel(160 + 20, 120 - 50), {255, 235, 4}, 2, "re-uploaded texel on the right");
    // Editing the geometry re-uploads it.
    for (Vector3& v : mesh->vertices) v.y -= 0.6f;
    mesh->RecalculateBounds();
    RunFrames(1);
    ExpectNear(Pixel(160 - 20, 120 - 50), {51, 102, 230}, 2, "quad moved away");
}

class Label : public Component {
public:
    void OnGUI() override { GUI::Label({20, 20, 200, 40}, "MechaKart 60", {Color::white(), 28}); }
};

TEST_F(GlRenderTest, LabelsDrawOverTheFrameFromTheTopLeft) {
    MakeCamera({0, 0, -5});
    GameObject::Create("ShowFPS")->AddComponent<Label>();
    RunFrames(1);
    SaveIfAsked("label");
    std::vector<uint8_t> px;
    // The label's band near the top (GL rows count from the bottom): some white glyph pixels.
    ASSERT_TRUE(rs->ReadScreenPixels({20, 240 - 20 - 30, 150, 30}, px));
    int white = 0;
    // Steps over four bytes a pixel. The sky's red of 51 fails the threshold, so the background is
    // not counted.
    for (size_t i = 0; i < px.size(); i += 4) white += px[i] > 200 && px[i + 1] > 200 && px[i + 2] > 200;
    EXPECT_GT(white, 20);
    // Nothing near the bottom.
    ASSERT_TRUE(rs->ReadScreenPixels({20, 10, 150, 30}, px));
    white = 0;
    for (size_t i = 0; i < px.size(); i += 4) white += px[i] > 200 && px[i + 1] > 200 && px[i + 2] > 200;
    EXPECT_EQ(white, 0);
}
}  // namespace
