// The race scene with its looks: what it builds (pools, camera with blur and
// overlays, kart and robot models wired to their cars, traffic), the race flow
// through the camera's fly-around, a speed-up and a robot form as the player
// sees them, and, on a real GL context, a race frame checked by colour.
#include <gtest/gtest.h>

#include <cstdlib>

#include "race/support/RaceFlowFixture.h"
#include "race/support/RaceLooksWindow.h"
#include "platform/core/GameObject.h"
#include "platform/pools/SpawnPool.h"
#include "platform/render/Animator.h"
#include "platform/render/Camera.h"
#include "platform/render/GlWindow.h"
#include "platform/render/OffscreenGl.h"
#include "platform/render/RenderSystem.h"
#include "support/GlContextRequirement.h"
#include "support/PixelProbe.h"
#include "props/PropControl.h"
#include "race/presentation/AnimatorManager.h"
#include "race/presentation/CameraEffect.h"
#include "race/presentation/CarCameraFollow.h"
#include "race/flow/CarManager.h"
#include "race/cars/CarMove.h"
#include "race/presentation/CarParticleControl.h"
#include "race/flow/GameController.h"
#include "race/flow/GameData.h"
#include "race/presentation/MechaAnimatorManager.h"
#include "race/cars/PlayerWheelsRotation.h"
#include "props/pickups/CreatePropManager.h"
#include "data/ItemTemplates.h"
#include "platform/render/Renderer.h"
#include "race/cars/NormalCarItem.h"
#include "race/scenes/RaceScenes.h"
#include "race/scenes/RaceUISeam.h"
#include "race/presentation/looks/LooksTheme.h"
#include "race/presentation/looks/RaceLooks.h"

namespace {
class RaceSceneLooksTest : public RaceFlowFixture {
protected:
    void SetUp() override {
        RaceFlowFixture::SetUp();
        RaceScenes::withLooks = true;
        RenderSystem::Install(nullptr)->SetScreenSize(1280, 720);
    }
    void TearDown() override {
        RaceFlowFixture::TearDown();  // the session: world, looks' templates, flags, render settings
        RenderSystem::Uninstall();
    }
    CarCameraFollow* camera() { return CarCameraFollow::Instance; }
};

TEST_F(RaceSceneLooksTest, BuildsTheSeenRace) {
    SelectLevel(1);
    BuildRace();
    for (const char* pool : {"CharactersPool", "CarParticlePool", "SceneParticlePool", "ItemPool"}) {
        ASSERT_NE(PoolManager::Get(pool), nullptr) << pool;
        EXPECT_FALSE(PoolManager::Get(pool)->TemplateNames().empty()) << pool;
    }
    Camera* main = Camera::main();
    ASSERT_NE(main, nullptr);
    EXPECT_EQ(main->GetComponent<CarCameraFollow>(), camera());
    EXPECT_NE(main->GetComponent<CameraEffect>(), nullptr);
    ASSERT_NE(camera()->SpeedUpEffectGO, nullptr);
    ASSERT_NE(camera()->LightingEffectGO, nullptr);
    EXPECT_FALSE(camera()->SpeedUpEffectGO->activeSelf());
    EXPECT_EQ(camera()->SpeedUpEffectGO->transform()->parent(), main->transform());

    ASSERT_GE(cars()->carMoveList.size(), 2u);
    for (size_t i = 0; i < cars()->carMoveList.size(); ++i) {
        CarMove* car = cars()->carMoveList[i];
        ASSERT_NE(car->carTransform, nullptr);
        EXPECT_NE(car->carTransform->gameObject()->GetComponent<Animator>(), nullptr)
            << "a kart, not a stand-in";
        EXPECT_EQ(car->animManager, car->carTransform->gameObject()->GetComponent<AnimatorManager>());
        ASSERT_NE(car->mechaAnimManager, nullptr);
        EXPECT_FALSE(car->mechaAnimManager->gameObject()->activeSelf()) << "the robot waits hidden";
        const auto wheels =
            car->carTransform->gameObject()->GetComponentsInChildren<PlayerWheelsRotation>(true);
        ASSERT_EQ(wheels.size(), 4u);
        for (PlayerWheelsRotation* w : wheels) EXPECT_EQ(w->runCar, car);
    }
    // The road from the spawner's first pass: pick-ups ahead of the grid, each
    // with its model. Level 1 lays no traffic (its groups teach coins and prop
    // boxes); the pool's traffic templates carry their looks for the levels that do.
    ASSERT_NE(CreatePropManager::Instance, nullptr);
    CreatePropManager::Instance->RunPasses();
    int laid = 0;
    for (const ItemContentStru& o : CreatePropManager::Instance->usingItemContentList) {
        ++laid;
        EXPECT_GT(o.pathZ, player()->moveLen);
        EXPECT_FALSE(o.selfTrans->GetComponentsInChildren<Renderer>(true).empty()) << o.prefabName;
    }
    EXPECT_GT(laid, 0);
    SpawnPool* items = PoolManager::Get("ItemPool");
    ASSERT_NE(items, nullptr);
    for (const ItemTemplate& t : ItemTemplates()) {
        if (t.type != EditItemType::Traffic) continue;
        Transform* car = items->Spawn(t.name, nullptr);
        ASSERT_NE(car, nullptr) << t.name;
        CarMove* move = car->gameObject()->GetComponent<CarMove>();
        ASSERT_NE(move, nullptr) << t.name;
        EXPECT_NE(move->carTransform, nullptr) << t.name << " has its model";
        EXPECT_NE(car->gameObject()->GetComponent<NormalCarItem>(), nullptr) << t.name;
        items->Despawn(car);
    }
    // The wheel trails and sparks are made once the models are in.
    RunUntil([] { return false; }, 0.2f);
    EXPECT_EQ(player()->carParticleCon->traceList.size(), 4u);
}

TEST_F(RaceSceneLooksTest, TheRaceStartsAfterTheFlyAroundAndTheCountdown) {
    SelectLevel(1);
    BuildRace();
    GameController::Instance->StartFromLoading();
    EXPECT_TRUE(data()->IsPause());
    ASSERT_TRUE(RunUntil([&] { return camera()->isStartAnim; }, 0.5f));
    ASSERT_TRUE(RunUntil([&] { return camera()->isStartRun; }, 4));
    EXPECT_TRUE(data()->IsPause()) << "the countdown runs while the cars wait";
    ASSERT_TRUE(RunUntil([&] { return !data()->IsPause(); }, 3.5f));
    const float start = player()->moveLen;
    RunUntil([] { return false; }, 2);
    EXPECT_GT(player()->moveLen, start + 10);
    // The camera is behind the player's car, looking its way.
    const Vector3 toCar = player()->transform()->position() - camera()->transform()->position();
    EXPECT_GT(Vector3::Dot(toCar.normalized(), camera()->transform()->forward()), 0.8f);
}

TEST_F(RaceSceneLooksTest, SpeedUpAndRobotFormShowOnCarAndCamera) {
    SelectLevel(1);
    BuildRace();
    camera()->isStartRun = true;
    GameController::Instance->StartGo();
    RunUntil([] { return false; }, 0.2f);
    PropControl* prop = player()->propCon;
    CarParticleControl* fx = player()->carParticleCon;

    cars()->StartSpeedUp(prop, 1.0f);
    RunUntil([] { return false; }, 0.3f);
    EXPECT_TRUE(CameraEffect::Instance->isUse);
    EXPECT_TRUE(fx->IsPlaying(CarParticleType::SpeedUp));
    EXPECT_TRUE(camera()->SpeedUpEffectGO->activeSelf());
    EXPECT_FLOAT_EQ(camera()->followSpeed, 10);
    RunUntil([] { return false; }, 2.0f);
    EXPECT_FALSE(CameraEffect::Instance->isUse);
    EXPECT_FALSE(fx->IsPlaying(CarParticleType::SpeedUp));
    EXPECT_FALSE(camera()->SpeedUpEffectGO->activeSelf());

    cars()->StartShapeShift(prop, 1.0f);
    EXPECT_TRUE(prop->isShapeShift);
    EXPECT_TRUE(player()->mechaAnimManager->gameObject()->activeSelf());
    EXPECT_FALSE(player()->carTransform->gameObject()->activeSelf());
    RunUntil([] { return false; }, 1.2f);
    EXPECT_TRUE(fx->IsPlaying(CarParticleType::ShapeSpeedUp));
    EXPECT_FLOAT_EQ(camera()->distance, -15.1f) << "the wide view";
    ASSERT_TRUE(RunUntil([&] { return !prop->isShapeShift; }, 4));
    EXPECT_FALSE(fx->IsPlaying(CarParticleType::ShapeSpeedUp));
    EXPECT_TRUE(player()->carTransform->gameObject()->activeSelf());
    EXPECT_FALSE(player()->mechaAnimManager->gameObject()->activeSelf());
    RunUntil([] { return false; }, 0.4f);
    EXPECT_FLOAT_EQ(camera()->distance, -12.1f) << "back to the normal view";
}

// A frame of the real race scene on SDL's offscreen GL driver.
using RaceFramePixelTest = RaceLooksWindow<RaceFlowFixture>;

TEST_F(RaceFramePixelTest, RaceFrameShowsRoadSkyAndThePlayersCar) {
    SelectLevel(1);
    BuildRace();
    CarCameraFollow* camera = CarCameraFollow::Instance;
    camera->isStartRun = true;
    camera->SetupStartPos();
    GameController::Instance->StartGo();
    RunUntil([] { return false; }, 1.0f);
    std::vector<uint8_t> px;
    ASSERT_TRUE(RenderSystem::Get()->ReadScreenPixels({0, 0, 1280, 720}, px));
    SaveShot("race_frame.png");
    EXPECT_LT(RenderSystem::Get()->drawCalls(), 300);

    const LooksTheme& theme = LooksTheme::For("Scene_City");  // level 1's scenery
    // Most of the top band is sky: each pixel near a colour between the
    // horizon's and the zenith's (towers may rise into it).
    int skyPixels = 0, bandPixels = 0;
    for (int y = 0; y < 36; ++y)
        for (int x = 0; x < 1280; x += 4, ++bandPixels) {
            const size_t i = static_cast<size_t>(((719 - y) * 1280 + x) * 4);
            const Rgb p{px[i] / 255.0f, px[i + 1] / 255.0f, px[i + 2] / 255.0f};
            float nearest = 9;
            for (float t = 0; t <= 1.0f; t += 0.05f)
                nearest = std::min(nearest, RgbDistance(p, Color::Lerp(theme.skyHorizon, theme.skyTop, t)));
            if (nearest < 0.15f) ++skyPixels;
        }
    EXPECT_GT(skyPixels, bandPixels / 2) << skyPixels << " of " << bandPixels << " sky pixels";
    // Asphalt beside and below the kart in the lower middle.
    for (const Rgb road : {MeanRgb(px, 0.3f, 0.9f, 0.4f, 0.97f), MeanRgb(px, 0.6f, 0.9f, 0.7f, 0.97f)})
        EXPECT_LT(RgbDistance(road, theme.asphalt), 0.35f)
            << "road " << road.r << "," << road.g << "," << road.b;
    // The player's red kart stands in front of the camera, below the centre.
    const Vector3 at =
        Camera::main()->WorldToViewportPoint(player()->carTransform->position() + Vector3{0, 0.6f, 0});
    ASSERT_GT(at.z, 0);
    ASSERT_GT(at.y, 0.05f);
    ASSERT_LT(at.y, 0.5f);
    const float cx = at.x, cy = 1 - at.y;  // from the top
    const Rgb car = MeanRgb(px, cx - 0.03f, cy - 0.03f, cx + 0.03f, cy + 0.03f);
    EXPECT_GT(car.r, car.g + 0.15f) << "car " << car.r << "," << car.g << "," << car.b;
    EXPECT_GT(car.r, car.b + 0.15f);
}
}  // namespace
