// A race-sized scene at 1280 x 720: a ground, ~300 instanced objects in a dozen
// mesh/material groups and two particle systems, under a sun with fog.
//   BM_RenderFrameNull: CPU time per frame outside GL (culling, sorting, batching,
//                       particle simulation and billboards), on the null device.
//   BM_RenderFrameGl:   whole frames on GL (offscreen, llvmpipe here), finished
//                       and swapped: frames per second.
// Set MK_RENDER_SHOTS=DIR to write the GL frame as DIR/bench_scene.png.
#include <benchmark/benchmark.h>
#include <epoxy/gl.h>

#include <cstdlib>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/render/Camera.h"
#include "platform/render/GlWindow.h"
#include "platform/render/OffscreenGl.h"
#include "platform/render/Light.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/RenderSystem.h"

namespace {
// Builds one fixed scene and times engine frames over it, once on the null device and once on
// offscreen GL. Each benchmark sets up its renderer first, then calls BuildScene, which resets the
// engine, seeds the random numbers, places the objects and runs the particles in. Report reads the
// renderer's statistics after the loop, so it has to come before the renderer is taken down. The
// random draws share one seeded sequence, so adding or moving a draw changes everything placed
// after it.
void BuildScene() {
    Engine::Get().Reset();
    Random::InitState(2024);
    RenderSettings::skyColor = {0.52f, 0.71f, 0.92f, 1};
    RenderSettings::ambientLight = {0.38f, 0.40f, 0.45f, 1};
    RenderSettings::fog = true;
    RenderSettings::fogMode = FogMode::Linear;
    RenderSettings::fogColor = {0.62f, 0.76f, 0.90f, 1};
    // Linear fog grows evenly between the two distances: an object 100 units away is half fogged,
    // as (160 - 100) / (160 - 40) = 0.5.
    RenderSettings::fogStartDistance = 40;
    RenderSettings::fogEndDistance = 160;

    GameObject* cam = GameObject::Create("Main Camera");
    cam->SetTag("MainCamera");
    cam->transform()->SetPosition({0, 8.5f, -10});
    cam->transform()->SetEulerAngles({20, 0, 0});
    // Beyond the end of the fog at 160, so objects already lost in fog can still be inside the
    // view and cost drawing time.
    cam->AddComponent<Camera>()->farClipPlane = 300;
    GameObject* sun = GameObject::Create("Sun");
    sun->transform()->SetEulerAngles({50, -30, 0});
    sun->AddComponent<Light>()->intensity = 0.9f;

    // Takes shared meshes and materials, so that objects given the same pair can be drawn as one
    // instanced group. Returns the renderer for callers that change it further, as the car loop
    // does.
    auto add = [](const char* name, Vector3 pos, Vector3 euler, Vector3 scale, std::shared_ptr<Mesh> mesh,
                  std::shared_ptr<Material> mat) {
        GameObject* go = GameObject::Create(name);
        go->transform()->SetPosition(pos);
        go->transform()->SetEulerAngles(euler);
        go->transform()->SetLocalScale(scale);
        auto* r = go->AddComponent<MeshRenderer>();
        r->SetMesh(std::move(mesh));
        r->SetSharedMaterial(std::move(mat));
        return r;
    };
    add("Ground", {0, 0, 100}, {}, Vector3::one(), Mesh::Plane(400, 400).Share(),
        Material::Lit({0.36f, 0.6f, 0.3f}));
    // Lifted 0.02 above the ground, since two surfaces at the same height would flicker against
    // each other in the depth test.
    add("Road", {0, 0.02f, 100}, {}, Vector3::one(), Mesh::Plane(12, 400).Share(),
        Material::Lit({0.3f, 0.3f, 0.33f}));

    // Trunk and crown are joined in one mesh, so a tree needs one renderer instead of two.
    Mesh tree("Tree");
    tree.Append(Mesh::Cylinder(0.25f, 2, 8, {0.45f, 0.3f, 0.18f}), {0, 1, 0});
    tree.Append(Mesh::Cone(1.4f, 3.5f, 10, {0.16f, 0.48f, 0.2f}), {0, 3.6f, 0});
    auto treeMesh = tree.Share();
    auto rock = Mesh::Sphere(1, 6, 10, {0.55f, 0.53f, 0.5f}).Share();
    auto box = Mesh::Box().Share();
    auto post = Mesh::Cylinder(0.12f, 3, 8).Share();
    // Shared by trees, rocks, lamps and half the kerbs. Trees and rocks bring their colours in the
    // mesh, so white leaves these unchanged.
    auto white = Material::Lit(Color::white());
    std::shared_ptr<Material> houses[] = {Material::Lit({0.85f, 0.45f, 0.35f}),
                                          Material::Lit({0.9f, 0.85f, 0.6f}),
                                          Material::Lit({0.5f, 0.6f, 0.8f})};
    auto kerbRed = Material::Lit({0.85f, 0.15f, 0.15f});
    // Counts the objects of the loops below: 60 + 30 + 120 + 50 + 40 + 8 = 308, without the ground
    // and the road.
    int n = 0;
    for (int i = 0; i < 60; ++i, ++n) {  // kerbs both sides
        float z = i * 3.0f;
        // i % 2 picks the side and i / 2 the colour: 0 and 1 are a white pair, 2 and 3 a red one,
        // so the colours alternate along both sides.
        add("Kerb", {i % 2 ? 6.3f : -6.3f, 0.1f, z}, {}, {0.6f, 0.2f, 3}, box, (i / 2) % 2 ? kerbRed : white);
    }
    for (int i = 0; i < 30; ++i, ++n)
        add("Lamp", {i % 2 ? 8 : -8.0f, 1.5f, i * 7.0f}, {}, Vector3::one(), post, white);
    for (int i = 0; i < 120; ++i, ++n) {
        float side = Random::Range(0, 2) ? 1.0f : -1.0f;
        // Entries in braces are evaluated from left to right, so the order of these draws is
        // fixed.
        Vector3 p{side * Random::Range(11.0f, 60.0f), 0, Random::Range(-5.0f, 200.0f)};
        float s = Random::Range(0.7f, 1.4f);
        add("Tree", p, {0, Random::Range(0.0f, 360.0f), 0}, {s, s, s}, treeMesh, white);
    }
    for (int i = 0; i < 50; ++i, ++n) {
        float side = Random::Range(0, 2) ? 1.0f : -1.0f;
        Vector3 p{side * Random::Range(9.0f, 40.0f), 0.2f, Random::Range(0.0f, 200.0f)};
        add("Rock", p, {0, Random::Range(0.0f, 360.0f), 0},
            Vector3{1.2f, 0.6f, 1} * Random::Range(0.4f, 1.2f), rock, white);
    }
    for (int i = 0; i < 40; ++i, ++n) {
        float side = i % 2 ? 1.0f : -1.0f;
        // Drawn into a variable because the height is used twice: as the scale, and halved to
        // stand the box on the ground.
        Vector3 size{Random::Range(4.0f, 8.0f), Random::Range(4.0f, 14.0f), Random::Range(4.0f, 8.0f)};
        add("House", {side * Random::Range(22.0f, 45.0f), size.y / 2, i * 5.0f + 10},
            {0, Random::Range(-10.0f, 10.0f), 0}, size, box, houses[i % 3]);
    }
    // Cars on the road: a body each, tinted per car through its own material copy.
    auto carBody = Material::Lit(Color::white());
    for (int i = 0; i < 8; ++i, ++n) {
        auto* r = add("Car", {(i % 3 - 1) * 3.0f, 0.6f, 4.0f + i * 6}, {}, {1.8f, 0.9f, 3.6f}, box, carBody);
        // The fraction runs from 0 to 7 / 7 = 1, so the first car is pure red and the last pure
        // blue.
        r->material()->SetColor(Color::Lerp(Color::red(), Color::blue(), i / 7.0f));
    }

    for (int k = 0; k < 2; ++k) {
        GameObject* fx = GameObject::Create(k ? "Sparks" : "Exhaust");
        fx->transform()->SetPosition({k ? 1.5f : -1.5f, 0.6f, 2.0f});
        fx->transform()->SetEulerAngles({-60, 180, 0});
        auto* ps = fx->AddComponent<ParticleSystem>();
        ps->simulationSpace = ParticleSimulationSpace::World;
        // With lifetimes of 0.6 to 1 s, 0.8 on average, each system settles at about 120 * 0.8 =
        // 96 particles.
        ps->rateOverTime = 120;
        ps->startLifetime = {0.6f, 1.0f};
        ps->startSpeed = {3, 6};
        ps->startSize = {0.2f, 0.5f};
        ps->gravityModifier = 0.5f;
        ps->startColor = k ? MinMaxGradient{{1, 0.9f, 0.3f, 1}, {1, 0.5f, 0.1f, 1}}
                           : MinMaxGradient{{0.9f, 0.9f, 0.9f, 0.8f}, {0.6f, 0.6f, 0.6f, 0.6f}};
        ps->colorOverLifetimeEnabled = true;
        ps->colorOverLifetime.keys = {{0, Color::white()}, {1, Color{1, 1, 1, 0}}};
        if (k) {
            // Works on a copy, because a new shader set on the default material itself would also
            // change the exhaust, which keeps that default.
            auto additive = std::make_shared<Material>(*ParticleSystem::DefaultMaterial());
            additive->SetShader(Shader::Find(ShaderNames::ParticlesAdditive));
            ps->SetSharedMaterial(additive);
        }
    }
    benchmark::DoNotOptimize(n);
    // 60 frames make one second, the longest particle lifetime, so by then particles die as fast
    // as they are born.
    for (int i = 0; i < 60; ++i) Engine::Get().Frame(1.0f / 60.0f);  // particles up to their steady count
}

void Report(benchmark::State& state) {
    const RenderStats& s = RenderSystem::Get()->stats();
    state.counters["draw_calls"] = s.drawCalls;
    state.counters["instances"] = s.instances;
    state.counters["culled"] = s.culledRenderers;
}

void BM_RenderFrameNull(benchmark::State& state) {
    RenderSystem* rs = RenderSystem::Install(nullptr);
    // There is no window to take a size from on the null device.
    rs->SetScreenSize(1280, 720);
    BuildScene();
    for (auto _ : state) Engine::Get().Frame(1.0f / 60.0f);
    Report(state);
    // The scene goes first, so that its renderers and camera do not outlive the render system.
    Engine::Get().Reset();
    RenderSystem::Uninstall();
}
BENCHMARK(BM_RenderFrameNull)->Unit(benchmark::kMillisecond);

void BM_RenderFrameGl(benchmark::State& state) {
    OffscreenGl gl(1280, 720);
    if (!gl.ok()) {
        state.SkipWithError(("no GL context: " + gl.error()).c_str());
        // SkipWithError only marks the run as failed and does not leave the function, so the
        // return is needed.
        return;
    }
    BuildScene();
    for (auto _ : state) {
        Engine::Get().Frame(1.0f / 60.0f);
        // Waits until GL has completed the frame. Without it the loop could time little more than
        // the handing over of commands.
        glFinish();
        gl.window()->Present();
    }
    state.counters["fps"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    Report(state);
    if (const char* dir = std::getenv("MK_RENDER_SHOTS")) {
        // After a swap the back buffer's content is not guaranteed, so a fresh frame is drawn for
        // the picture, outside the measured loop.
        Engine::Get().Frame(1.0f / 60.0f);
        std::string error;
        gl.window()->SaveScreenshot(std::string(dir) + "/bench_scene.png", &error);
    }
}
// Real time, because rendering done by other threads would not show in this thread's CPU time, and
// the fps rate is derived from the chosen time.
BENCHMARK(BM_RenderFrameGl)->Unit(benchmark::kMillisecond)->UseRealTime();
}  // namespace
