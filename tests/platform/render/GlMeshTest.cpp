// The GL backend's meshes on a real context (SDL's offscreen driver): released
// arrays, their return when the backend goes, and drawing them on a new one.
// Skips when no context can be made (fails in CI).
#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>

#include "platform/core/GameObject.h"
#include "platform/render/Camera.h"
#include "platform/render/GlRenderBackend.h"
#include "platform/render/GlWindow.h"
#include "platform/render/Light.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/OffscreenGl.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/RenderSystem.h"
#include "support/EngineFixture.h"
#include "support/GlContextRequirement.h"

namespace {
constexpr int kSize = 64;

class GlMeshTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        if (!Open()) MK_REQUIRE_GL_CONTEXT(gl->window(), gl->error());
    }
    void TearDown() override {
        EngineFixture::TearDown();
        gl.reset();
    }
    bool Open() {
        gl.reset();
        gl.emplace(kSize, kSize);
        RenderSettings::skyColor = {0.2f, 0.4f, 0.9f, 1};
        RenderSettings::ambientLight = {0.3f, 0.3f, 0.3f, 1};
        return gl->ok();
    }
    // A camera, a sun at an angle (so the normals show) and `mesh` in front.
    void Stage(const std::shared_ptr<Mesh>& mesh) {
        GameObject* cam = GameObject::Create("Main Camera");
        cam->transform()->SetPosition({0, 0, -4});
        cam->AddComponent<Camera>();
        GameObject* sun = GameObject::Create("Sun");
        sun->transform()->SetEulerAngles({30, 40, 0});
        sun->AddComponent<Light>();
        GameObject* go = GameObject::Create("Model");
        auto* r = go->AddComponent<MeshRenderer>();
        r->SetMesh(mesh);
        r->SetSharedMaterial(Material::Create("Mobile/Diffuse"));
    }
    std::vector<uint8_t> Frame() {
        RunFrames(1);
        std::vector<uint8_t> px;
        EXPECT_TRUE(gl->renderSystem()->ReadScreenPixels({0, 0, kSize, kSize}, px));
        return px;
    }
    static std::shared_ptr<Mesh> Ball() {
        auto m = Mesh::Sphere(1.2f, 10, 16).Share();
        for (size_t i = 0; i < m->colors.size(); ++i)
            m->colors[i] = {0.3f + 0.7f * static_cast<float>(i % 3) / 2, 0.8f, 0.4f, 1};
        m->uv[1] = {37.5f, -12.25f};  // far outside 0..1, as road uvs are
        m->MarkChanged();
        return m;
    }
    std::optional<OffscreenGl> gl;
};

struct AssertFailure : std::runtime_error {
    using std::runtime_error::runtime_error;
};

TEST_F(GlMeshTest, ReleasedArraysComeBackAndDrawTheSameOnANewBackend) {
    auto mesh = Ball();
    mesh->releaseAfterUpload = true;
    const Mesh original = *mesh;
    Stage(mesh);
    const auto first = Frame();
    EXPECT_FALSE(mesh->hasArrays());
    EXPECT_EQ(mesh->vertexCount(), original.vertexCount());
    EXPECT_EQ(mesh->triangleCount(), original.triangleCount());
    EXPECT_GT(GlRenderBackend::meshMemory().bytes, 0u);

    // An empty mesh has nothing to read back, and is not lost for it.
    Mesh empty("Empty");
    empty.releaseAfterUpload = true;
    gl->renderSystem()->backend().PrepareMesh(empty);
    EXPECT_FALSE(empty.hasArrays());

    // The backend goes: the arrays are read back from its buffers.
    gl.reset();
    EXPECT_FALSE(LogContains("lost their only copy"));
    EXPECT_TRUE(empty.hasArrays());
    EngineFixture::TearDown();
    ASSERT_TRUE(mesh->hasArrays());
    ASSERT_EQ(mesh->vertices.size(), original.vertices.size());
    EXPECT_EQ(mesh->indices, original.indices);
    for (size_t i = 0; i < original.vertices.size(); ++i) {
        EXPECT_EQ(mesh->vertices[i], original.vertices[i]) << i;
        EXPECT_EQ(mesh->uv[i], original.uv[i]) << i;
        EXPECT_NEAR((mesh->normals[i] - original.normals[i]).magnitude(), 0, 4e-3f) << i;
        EXPECT_NEAR(mesh->colors[i].r, original.colors[i].r, 0.5f / 255) << i;
    }

    EngineFixture::SetUp();
    ASSERT_TRUE(Open());
    Stage(mesh);
    EXPECT_EQ(Frame(), first);
    EXPECT_FALSE(mesh->hasArrays());
}

// A look prepared while its scene is built holds only its GPU form from then on,
// draws from it without a second upload, and looks as one uploaded at its first draw.
TEST_F(GlMeshTest, APreparedMeshDrawsFromItsEarlyUpload) {
    auto drawnFirst = Ball();
    Stage(drawnFirst);
    const auto expected = Frame();
    GameObject::DestroyImmediate(GameObject::Find("Model"));

    auto prepared = Ball();
    prepared->releaseAfterUpload = true;
    const uint64_t uploads = GlRenderBackend::meshMemory().uploads;
    gl->renderSystem()->backend().PrepareMesh(*prepared);
    EXPECT_FALSE(prepared->hasArrays());
    EXPECT_EQ(GlRenderBackend::meshMemory().uploads, uploads + 1);
    GameObject* go = GameObject::Create("Model");
    auto* r = go->AddComponent<MeshRenderer>();
    r->SetMesh(prepared);
    r->SetSharedMaterial(Material::Create("Mobile/Diffuse"));
    EXPECT_EQ(Frame(), expected);
    EXPECT_EQ(GlRenderBackend::meshMemory().uploads, uploads + 1);
}

TEST_F(GlMeshTest, MeshesNotMarkedKeepTheirArraysAndRedrawEdits) {
    auto mesh = Ball();
    Stage(mesh);
    const auto before = Frame();
    EXPECT_TRUE(mesh->hasArrays());
    EXPECT_EQ(mesh->vertices.size(), static_cast<size_t>(mesh->vertexCount()));
    mesh->SetColor(Color::red());
    EXPECT_NE(Frame(), before);
}

// Indices past 65,535 need the 32-bit form: a quad placed after 70,000 unused
// vertices must still be drawn from the right ones.
TEST_F(GlMeshTest, IndicesPastTheShortRangeDrawTheRightVertices) {
    for (int unused : {0, 70000}) {
        SCOPED_TRACE(unused);
        auto mesh = std::make_shared<Mesh>("Far");
        mesh->vertices.assign(static_cast<size_t>(unused), Vector3{50, 50, 50});
        mesh->Append(Mesh::Quad(3, 3, Color::red()));
        mesh->releaseAfterUpload = true;
        Stage(mesh);
        RenderSettings::ambientLight = Color::white();
        const auto px = Frame();
        const size_t centre = (static_cast<size_t>(kSize / 2) * kSize + kSize / 2) * 4;
        EXPECT_GT(px[centre], 200);
        EXPECT_LT(px[centre + 2], 60);
        GameObject::DestroyImmediate(GameObject::Find("Model"));
        GameObject::DestroyImmediate(GameObject::Find("Sun"));
        GameObject::DestroyImmediate(GameObject::Find("Main Camera"));
    }
}

// Closing the window before the render system takes the only copy of a released
// mesh with it: that is said at once, and a later draw stops at the assert
// instead of drawing nothing.
TEST_F(GlMeshTest, AMeshLostWithItsContextIsReportedAndNeverDrawnEmpty) {
    gl.reset();
    WindowOptions o;
    o.width = o.height = kSize;
    o.vsync = false;
    std::string error;
    auto window = GlWindow::Create(o, &error);
    ASSERT_NE(window, nullptr) << error;
    RenderSystem* rs = RenderSystem::Install(window.get());
    auto mesh = Ball();
    mesh->releaseAfterUpload = true;
    rs->backend().PrepareMesh(*mesh);
    ASSERT_FALSE(mesh->hasArrays());
    window.reset();
    RenderSystem::Uninstall();
    EXPECT_TRUE(LogContains("1 meshes lost their only copy"));
    EXPECT_FALSE(mesh->hasArrays());

    ASSERT_TRUE(Open());
    AssertHandler old = SetAssertHandler([](const char*, const char*, int, std::string_view message) {
        throw AssertFailure(std::string(message));
    });
    EXPECT_THROW(gl->renderSystem()->backend().PrepareMesh(*mesh), AssertFailure);
    SetAssertHandler(std::move(old));
}
}  // namespace
