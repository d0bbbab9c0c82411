/*
 * Gives render tests an installed render system, object builders and short cuts to the recorded
 * draws and stats. SetUp brings up the engine and then the renderer; a test builds its scene,
 * calls Frame(), and reads backend() or the stats. The shared box mesh and red material can be
 * passed to as many renderers as a test needs.
 */
#pragma once
// A clean engine with the null renderer installed on a 1280 x 720 screen, and
// helpers that build cameras and boxes.
#include <memory>
#include <string>

#include "platform/core/GameObject.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/NullRenderBackend.h"
#include "platform/render/RenderSystem.h"
#include "support/EngineFixture.h"

class RenderFixture : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        rs = RenderSystem::Install(nullptr);
        rs->SetScreenSize(1280, 720);
    }
    void TearDown() override {
        // The engine goes down first, while the render system is still installed for whatever is
        // taken apart.
        EngineFixture::TearDown();
        RenderSystem::Uninstall();
    }
    // Valid only between SetUp and TearDown, since it dereferences the installed system's null
    // backend.
    NullRenderBackend& backend() { return *rs->nullBackend(); }
    void Frame() { RunFrames(1); }

    // A camera at `position` looking along +z.
    Camera* MakeCamera(const std::string& name, Vector3 position = {0, 0, -10}, float depth = 0) {
        GameObject* go = GameObject::Create(name);
        go->transform()->SetPosition(position);
        Camera* c = go->AddComponent<Camera>();
        c->depth = depth;
        return c;
    }
    MeshRenderer* MakeRenderer(const std::string& name, Vector3 position, std::shared_ptr<Mesh> mesh,
                               std::shared_ptr<Material> material, int layer = 0) {
        GameObject* go = GameObject::Create(name);
        go->SetLayer(layer);
        go->transform()->SetPosition(position);
        auto* r = go->AddComponent<MeshRenderer>();
        r->SetMesh(std::move(mesh));
        r->SetSharedMaterial(std::move(material));
        return r;
    }
    int MeshDraws() const { return rs->stats().meshDraws; }
    // Built with the fixture object, so before SetUp has installed the render system.
    std::shared_ptr<Mesh> box = Mesh::Box().Share();
    std::shared_ptr<Material> red = Material::Lit(Color::red());
    RenderSystem* rs = nullptr;
};
