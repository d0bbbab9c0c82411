// The road's pick-ups as the player sees them, on SDL's offscreen GL driver: a
// stretch full of coins, boxes, pads, eggs and a gift box ahead of the kart,
// and the magnet drawing coins in from beside the lane. MK_SCREENSHOT_DIR
// writes the frames out.
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>

#include "platform/core/GameObject.h"
#include "platform/render/GlWindow.h"
#include "platform/render/Renderer.h"
#include "platform/render/OffscreenGl.h"
#include "platform/render/RenderSystem.h"
#include "props/PropControl.h"
#include "props/pickups/CoinProp.h"
#include "props/pickups/CreatePropManager.h"
#include "props/pickups/PickupFixture.h"
#include "race/support/RaceLooksWindow.h"
#include "race/cars/CarMove.h"
#include "race/flow/GameController.h"
#include "race/presentation/CarCameraFollow.h"
#include "race/road/RoadPathManager.h"
#include "race/scenes/RaceScenes.h"
#include "support/GlContextRequirement.h"

namespace {
class PickupLooksTest : public RaceLooksWindow<PickupFixture> {
protected:
    // The race from behind the kart, its spawner running every sixth frame.
    void Go() {
        CarCameraFollow* camera = CarCameraFollow::Instance;
        camera->isStartRun = true;
        camera->SetupStartPos();
        spawner->SetEnabled(true);
        GameController::Instance->StartGo();
    }
    void Drive(float seconds) { RunUntil([] { return false; }, seconds); }
    void Save(const char* name) { SaveShot(name); }
};

// Lanes of coins with a box row, pads, eggs and the gift box among them.
std::string FullStretch() {
    std::string s;
    auto add = [&](const std::string& o) { s += (s.empty() ? "" : "|") + o; };
    for (int k = 0; k < 14; ++k) {
        const float z = 30 + 9.0f * static_cast<float>(k);
        add(At("SmallCoin", -10, z));
        add(At(k % 4 == 0 ? "BigCoin" : "SmallCoin", 0, z));
        add(At("SmallCoin", 10, z));
    }
    for (float x : {-12.0f, -4.0f, 4.0f, 12.0f}) add(At("RandomProp", x, 170));
    add(At("SpeedUpProp", -6, 195));
    add(At("SpeedUpProp", 6, 195));
    add(At("ColorEgg", -12, 215));
    add(At("ColorEgg", 12, 215));
    add(At("LiBao", 0, 235));
    return s;
}

TEST_F(PickupLooksTest, ARoadFullOfPickUpsCarriesTheirModels) {
    AddGroups({"9200," + FullStretch() + ",a full stretch", "9201," + At("SmallCoin", 0, 40) + ",filler"});
    SelectLevel(1);
    StartSpawner({"9200", "9201"});
    Go();
    Drive(1.0f);  // eleven objects a round: the whole stretch is out
    for (const char* name : {"SmallCoin", "BigCoin", "RandomProp", "SpeedUpProp", "ColorEgg"}) {
        const auto objects = Spawned(name);
        ASSERT_FALSE(objects.empty()) << name;
        EXPECT_FALSE(objects.front()->GetComponentsInChildren<Renderer>().empty())
            << name << " is drawn";
    }
    std::vector<uint8_t> px;
    ASSERT_TRUE(RenderSystem::Get()->ReadScreenPixels({0, 0, 1280, 720}, px));
    Save("road_full_of_pickups.png");
}

TEST_F(PickupLooksTest, TheMagnetDrawsCoinsInFromBesideTheLane) {
    std::string coins;
    for (int k = 0; k < 12; ++k)
        for (float x : {-9.0f, 9.0f})
            coins += (coins.empty() ? "" : "|") + At("SmallCoin", x, 60 + 8.0f * static_cast<float>(k));
    AddGroups({"9200," + coins + ",coins beside the lane", "9201," + At("SmallCoin", 0, 40) + ",filler"});
    SelectLevel(1);
    StartSpawner({"9200", "9201"});
    Go();
    playerProps()->StartMagnet(30);
    int pulling = 0;
    for (int i = 0; i < 200 && pulling == 0; ++i) {
        Drive(0.02f);
        for (GameObject* c : Spawned("SmallCoin"))
            if (c->activeSelf() && c->GetComponent<CoinProp>()->isUseAbsorbing) ++pulling;
    }
    EXPECT_GT(pulling, 0) << "coins on their way to the kart";
    Drive(0.04f);
    Save("magnet_pulling_coins.png");
}
}  // namespace
