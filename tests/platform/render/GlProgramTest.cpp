// The GL backend's programs on a real context (SDL's offscreen driver): passes
// of the same sources share one program yet draw with their own state, the
// support check keeps nothing it built, and the compiler is let go once idle.
// Skips when no context can be made (fails in CI).
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "ScreenPixel.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/render/Camera.h"
#include "platform/render/GlRenderBackend.h"
#include "platform/render/GlWindow.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/OffscreenGl.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/Shader.h"
#include "support/EngineFixture.h"
#include "support/GlContextRequirement.h"

namespace {
// Collects errors while alive.
struct ErrorCapture {
    ErrorCapture() {
        old = Log::SetSink([this](const LogRecord& r) {
            if (r.level == LogLevel::Error) messages.push_back(r.message);
        });
    }
    ~ErrorCapture() { Log::SetSink(old); }
    std::vector<std::string> messages;
    Log::Sink old;
};

class GlProgramTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        gl.emplace(160, 120);
        MK_REQUIRE_GL_CONTEXT(gl->window(), gl->error());
        rs = gl->renderSystem();
        RenderSettings::skyColor = {0.2f, 0.4f, 0.8f, 1};
        GameObject* cam = GameObject::Create("Main Camera");
        cam->transform()->SetPosition({0, 0, -5});
        cam->AddComponent<Camera>();
    }
    void TearDown() override {
        EngineFixture::TearDown();
        gl.reset();
    }
    GlRenderBackend& backend() { return static_cast<GlRenderBackend&>(rs->backend()); }
    // A shader of its own (not registered: other tests list the registry) with
    // `pass`'s state over the unlit look's sources.
    static Shader UnlitWith(const char* name, ShaderBlend blend, bool zWrite) {
        Shader s;
        s.name = name;
        s.renderQueue = blend == ShaderBlend::Off ? RenderQueue::Geometry : RenderQueue::Transparent;
        ShaderPass pass = Shader::Find(ShaderNames::Unlit)->passes[0];
        pass.blend = blend;
        pass.zWrite = zWrite;
        s.passes.push_back(pass);
        return s;
    }
    MeshRenderer* MakeBox(Vector3 position, std::shared_ptr<Material> material) {
        GameObject* go = GameObject::Create("Box");
        go->transform()->SetPosition(position);
        auto* r = go->AddComponent<MeshRenderer>();
        r->SetMesh(Mesh::Box({1.5f, 1.5f, 1.5f}).Share());
        r->SetSharedMaterial(std::move(material));
        return r;
    }
    ScreenRgb Pixel(int x, int y) { return ScreenPixel(*rs, x, y); }
    std::optional<OffscreenGl> gl;
    RenderSystem* rs = nullptr;
};

TEST_F(GlProgramTest, PassesOfTheSameSourcesShareOneProgramAndKeepTheirOwnLook) {
    Shader opaque = UnlitWith("Test/Opaque", ShaderBlend::Off, true);
    Shader faded = UnlitWith("Test/Faded", ShaderBlend::Alpha, false);
    // Left: red through the default white texture. Right: half-transparent, its
    // own green texture shifted by a texture offset, over the sky.
    auto red = Material::Create(&opaque);
    red->SetColor(Color::red());
    auto green = Material::Create(&faded);
    green->SetColor({1, 1, 1, 0.5f});
    green->SetMainTexture(Texture::Solid(Color::green()));
    green->SetMainTextureOffset({0.25f, 0});
    MakeBox({-1.5f, 0, 0}, red);
    MakeBox({1.5f, 0, 0}, green);
    RunFrames(1);
    EXPECT_EQ(backend().linkedPrograms(), 1);
    // Nothing of the faded box's texture, offset or blend reaches the opaque one, and back.
    ExpectNear(Pixel(80 - 36, 60), {255, 0, 0}, 2, "opaque box");
    ExpectNear(Pixel(80 + 36, 60), {26, 179, 102}, 3, "faded box: half green, half sky");
    ExpectNear(Pixel(4, 4), {51, 102, 204}, 2, "sky");
    // The next frame reuses what the first resolved: still one program, the same picture.
    RunFrames(1);
    EXPECT_EQ(backend().linkedPrograms(), 1);
    ExpectNear(Pixel(80 - 36, 60), {255, 0, 0}, 2, "opaque box, second frame");
    ExpectNear(Pixel(80 + 36, 60), {26, 179, 102}, 3, "faded box, second frame");
}

TEST_F(GlProgramTest, TheSupportCheckKeepsNoProgramAndReportsBrokenSourcesOnce) {
    Shader* blur = Shader::Find(ShaderNames::RadialBlur);
    ASSERT_NE(blur, nullptr);
    EXPECT_TRUE(blur->isSupported());
    EXPECT_EQ(backend().linkedPrograms(), 0) << "checked, not kept";

    Shader broken = UnlitWith("Test/Broken", ShaderBlend::Off, true);
    broken.passes[0].fragment = "this is not GLSL";
    ErrorCapture errors;
    EXPECT_FALSE(backend().IsShaderSupported(broken));
    ASSERT_EQ(errors.messages.size(), 1u);
    EXPECT_NE(errors.messages[0].find("'Test/Broken' pass 0"), std::string::npos) << errors.messages[0];
    EXPECT_NE(errors.messages[0].find("does not compile"), std::string::npos) << errors.messages[0];
    // Drawn anyway: nothing shows, and the fault is not built nor reported again.
    MakeBox({0, 0, 0}, Material::Create(&broken));
    RunFrames(2);
    EXPECT_FALSE(backend().IsShaderSupported(broken));
    EXPECT_EQ(errors.messages.size(), 1u);
    ExpectNear(Pixel(80, 60), {51, 102, 204}, 2, "sky where the broken box is");
    EXPECT_EQ(backend().linkedPrograms(), 0);
}

TEST_F(GlProgramTest, TheCompilerIsLetGoAfterEachFrameThatBuiltAndBuildsAgainAfterwards) {
    GlRenderBackend& gpu = backend();
    MakeBox({-1.5f, 0, 0}, Material::Create(ShaderNames::Unlit))->sharedMaterial()->SetColor(Color::red());
    EXPECT_FALSE(gpu.compilerReleased()) << "held from the start";
    RunFrames(1);
    EXPECT_TRUE(gpu.compilerReleased()) << "the frame that built let it go";
    // A shader first drawn later still builds (the compiler comes back), draws,
    // and is let go again; what was built before keeps drawing.
    MakeBox({1.5f, 0, 0}, Material::Create(ShaderNames::Lines))->sharedMaterial()->SetColor(Color::blue());
    EXPECT_TRUE(Shader::Find(ShaderNames::Lines)->isSupported());
    EXPECT_FALSE(gpu.compilerReleased()) << "the check built outside a frame";
    RunFrames(1);
    EXPECT_TRUE(gpu.compilerReleased());
    EXPECT_EQ(gpu.linkedPrograms(), 2);
    ExpectNear(Pixel(80 - 36, 60), {255, 0, 0}, 2, "the box built first");
    ExpectNear(Pixel(80 + 36, 60), {0, 0, 255}, 2, "the box built after the release");
}
}  // namespace
