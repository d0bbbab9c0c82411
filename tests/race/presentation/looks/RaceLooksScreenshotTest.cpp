// Renders race frames on a real GL context (SDL's offscreen driver) at
// 1280 x 720 and checks them by colour: road in the lower middle, sky in the top
// band, the player's kart in front of the camera. With MK_SCREENSHOT_DIR set,
// every frame is also written there as a PNG to look at.
#include <SDL.h>
#include <gtest/gtest.h>

#include <ostream>

#include <cstdlib>
#include <iostream>

#include "race/presentation/looks/LooksRaceScene.h"
#include "platform/core/Application.h"
#include "platform/core/Engine.h"
#include "platform/core/Time.h"
#include "platform/physics/PhysicsSystem.h"
#include "platform/render/Animator.h"
#include "platform/render/Camera.h"
#include "platform/render/GlWindow.h"
#include "platform/render/OffscreenGl.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/RenderSystem.h"
#include "platform/resources/Prefabs.h"
#include "support/PixelProbe.h"
#include "race/cars/CarMove.h"
#include "race/presentation/CarParticleType.h"
#include "race/road/RoadPathManager.h"
#include "race/presentation/looks/LooksKit.h"
#include "race/presentation/looks/LooksTheme.h"
#include "support/EngineFixture.h"
#include "support/GlContextRequirement.h"

namespace {
struct Shot {
    const char* name;
    int roadId;
    const char* roadModel;
    const char* scene;
    const char* extra;  // "", "flyaround", "start", "drift", "boost", "robot"
};
// A readable case name in test listings (and stable ctest names).
void PrintTo(const Shot& c, std::ostream* os) { *os << c.name; }


class RaceLooksScreenshotTest : public EngineFixture, public ::testing::WithParamInterface<Shot> {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        oldResources_ = Application::ResourcesPath();
        Application::SetResourcesPath(MK_SHIPPED_RESOURCES);
        gl.emplace(1280, 720);
        window = gl->window();
        MK_REQUIRE_GL_CONTEXT(window, gl->error());
        PhysicsSystem::Install();
        RaceLooks::RegisterAll();
    }
    void TearDown() override {
        EngineFixture::TearDown();
        gl.reset();
        Application::SetResourcesPath(oldResources_);
    }
    std::optional<OffscreenGl> gl;  // the context and the render system on it
    GlWindow* window = nullptr;
    std::string oldResources_;
};

TEST_P(RaceLooksScreenshotTest, FrameShowsRoadSkyAndCar) {
    const Shot shot = GetParam();
    LooksRaceScene scene;
    scene.Build(shot.roadId, shot.roadModel, shot.scene, std::string(shot.extra) != "flyaround");
    const std::string extra = shot.extra;
    CarMove* player = scene.racers.front().carMove;
    if (extra == "drift") {
        player->isTurnLeft = true;
        for (const char* fx : {"FX_huohua02", "FX_taihen01"})
            for (const char* wheel : {"lun_RL", "lun_RR"}) {
                Transform* w =
                    scene.racers.front().carModel->transform()->Find(std::string("Kart_Ardentche/") + wheel);
                if (GameObject* e = Prefabs::Instantiate(std::string("Effects/") + fx,
                                                         w ? w : scene.racers.front().carModel->transform()))
                    e->transform()->SetLocalPosition({0, -0.45f, 0});
            }
    }
    if (extra == "boost") {
        Prefabs::Instantiate("Effects/" + std::string(CarParticleObjectName(CarParticleType::SpeedUp)),
                             scene.racers.front().carModel->transform());
        Prefabs::Instantiate("Overlays/SpeedUpEffect", scene.camera->transform());
        scene.racers.front().carModel->GetComponent<Animator>()->SetTrigger("SpeedUpTrigger");
    }
    if (extra == "robot") {
        scene.racers.front().carModel->SetActive(false);
        scene.racers.front().mechaModel->SetActive(true);
        Engine::Get().Frame(0.02f);
        scene.racers.front().mechaModel->GetComponent<Animator>()->SetTrigger("OpenTrigger");
        Prefabs::Instantiate("Effects/" + std::string(CarParticleObjectName(CarParticleType::ShapeSpeedUp)),
                             scene.racers.front().mechaModel->transform());
    }
    // The scene settles (animations, particles, wheels) without being drawn: only
    // the last frame is read, and drawing the others at this size costs seconds.
    scene.camera->SetEnabled(false);
    for (int i = 0; i < 45; ++i) {
        Engine::Get().Frame(Time::fixedDeltaTime());
        if (extra != "flyaround") scene.PlaceChaseCamera();
    }
    scene.camera->SetEnabled(true);
    if (extra == "flyaround") {
        Transform* t = player->transform();
        scene.camera->transform()->SetPosition(t->position() + t->right() * 14 + t->forward() * 6 +
                                               Vector3{0, 6, 0});
        scene.camera->transform()->LookAt(t->position() + Vector3{0, 1, 0});
    }
    if (extra == "start") {
        Transform* t = player->transform();
        scene.camera->transform()->SetPosition(t->position() - t->forward() * 16 + Vector3{0, 5.5f, 0});
        scene.camera->transform()->LookAt(t->position() + t->forward() * 30);
    }
    Engine::Get().Frame(Time::fixedDeltaTime());
    const int calls = RenderSystem::Get()->drawCalls();
    std::vector<uint8_t> px;
    ASSERT_TRUE(RenderSystem::Get()->ReadScreenPixels({0, 0, 1280, 720}, px));
    if (const char* dir = std::getenv("MK_SCREENSHOT_DIR")) {
        std::string error;
        EXPECT_TRUE(window->SaveScreenshot(std::string(dir) + "/" + shot.name + ".png", &error)) << error;
    }
    RecordProperty("drawCalls", calls);
    std::cout << shot.name << ": " << calls << " draw calls, " << RenderSystem::Get()->stats().triangles
              << " triangles\n";
    EXPECT_LT(calls, 300);
    if (extra != "" && extra != "drift") return;  // the colour checks read the plain chase view

    const LooksTheme& theme = LooksTheme::For(shot.scene);
    const Rgb sky = MeanRgb(px, 0.05f, 0.0f, 0.95f, 0.06f);
    // The road just left and right of the player's kart, and the kart's red body.
    const Rgb roadLeft = MeanRgb(px, 0.28f, 0.72f, 0.4f, 0.82f);
    const Rgb roadRight = MeanRgb(px, 0.6f, 0.72f, 0.72f, 0.82f);
    const Rgb car = MeanRgb(px, 0.44f, 0.9f, 0.56f, 0.96f);
    // The sky band is sky-coloured: between the horizon and the zenith colours.
    EXPECT_LT(std::min(RgbDistance(sky, theme.skyTop), RgbDistance(sky, theme.skyHorizon)),
              RgbDistance(Rgb{theme.skyTop.r, theme.skyTop.g, theme.skyTop.b}, theme.skyHorizon) + 0.25f)
        << "sky " << sky.r << "," << sky.g << "," << sky.b;
    // The road: asphalt close to its theme colour under the theme's light.
    for (const Rgb& road : {roadLeft, roadRight})
        EXPECT_LT(RgbDistance(road, theme.asphalt), 0.35f)
            << "road " << road.r << "," << road.g << "," << road.b;
    // The player's red kart stands in front of the camera.
    EXPECT_GT(car.r, car.g + 0.15f) << "car " << car.r << "," << car.g << "," << car.b;
    EXPECT_GT(car.r, car.b + 0.15f);
}

const Shot kShots[] = {
    {"city_oval_chase", 1, "Road_Oval", "Scene_City", ""},
    {"meadow_highland_chase", 5, "Road_Highland", "Scene_Meadow", ""},
    {"harbour_bay_chase", 11, "Road_EndlessBay", "Scene_Harbour", ""},
    {"snow_ridge_chase", 12, "Road_EndlessRidge", "Scene_Snow", ""},
    {"desert_peanut_chase", 6, "Road_Peanut", "Scene_Desert", ""},
    {"volcano_oval_chase", 1, "Road_Oval", "Scene_Volcano", ""},
    {"jungle_delta_chase", 8, "Road_Delta", "Scene_Jungle", ""},
    {"canyon_crown_chase", 9, "Road_Crown", "Scene_Canyon", ""},
    {"city_start_grid", 1, "Road_Oval", "Scene_City", "start"},
    {"meadow_flyaround", 3, "Road_Switchback", "Scene_Meadow", "flyaround"},
    {"canyon_drift_sparks", 3, "Road_Switchback", "Scene_Canyon", "drift"},
    {"harbour_speedup", 2, "Road_Harbour", "Scene_Harbour", "boost"},
    {"snow_robot", 7, "Road_Clover", "Scene_Snow", "robot"},
};
INSTANTIATE_TEST_SUITE_P(Shots, RaceLooksScreenshotTest, ::testing::ValuesIn(kShots),
                         [](const auto& info) { return std::string(info.param.name); });
}  // namespace
