/*
 * Checks which layer's touches the interface cameras accept for each UI module. SetEventLayer
 * looks the module up and gives the main UI camera and the dialog camera the same mask, while a
 * module without a layer leaves the masks alone.
 */
#include <gtest/gtest.h>

#include "platform/core/GameObject.h"
#include "race/scenes/EventLayerController.h"
#include "race/scenes/UITouchCamera.h"
#include "support/EngineFixture.h"

namespace {
using M = UISceneModuleType;

class EventLayerControllerTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        GameObject* ui = GameObject::Create("UI Root");
        ui->AddComponent<UITouchCamera>();
        controller = ui->AddComponent<EventLayerController>();
        dialog1 = GameObject::Create("DialogCamera1")->AddComponent<UITouchCamera>();
        // Init runs last, once the cameras exist. No second dialog camera is created, and the
        // first test relies on that.
        controller->Init();
    }
    EventLayerController* controller = nullptr;
    UITouchCamera* dialog1 = nullptr;
};

TEST_F(EventLayerControllerTest, ModulesMoveTouchesToTheirLayer) {
    struct Case {
        M module;
        int mask;
    };
    // A mask holds one bit per layer: 32 is layer 5 and 2048 is layer 11. Zero selects no layer at
    // all.
    const Case cases[] = {
        {M::MainInterface, 32},     {M::GamePlayerUI, 32},   {M::GamePause, 2048}, {M::GameEndingScore, 2048},
        {M::CharacterDetail, 4096}, {M::SignInReward, 4096}, {M::Shop, 8192},      {M::RemoveAds, 8192},
        {M::GiftPackage, 16384},    {M::PlayerLevel, 16384}, {M::HintInGame, 0},   {M::GameSkill, 0},
        {M::UIGuide, 131072}};
    for (const Case& c : cases) {
        controller->SetEventLayer(c.module);
        EXPECT_EQ(controller->UICamera->eventReceiveMask, c.mask) << EnumName(c.module);
        EXPECT_EQ(dialog1->eventReceiveMask, c.mask) << EnumName(c.module);
    }
    EXPECT_EQ(controller->DialogCamera2, nullptr) << "a missing dialog camera is skipped";
}

TEST_F(EventLayerControllerTest, ModulesOutsideTheTableLeaveTheMask) {
    // Sets a known mask of 2048 first, so that a module that leaves it alone can be told from one
    // that clears it.
    controller->SetEventLayer(M::GameReborn);
    for (M m : {M::PassReward, M::PropertyDisplay}) {
        controller->SetEventLayer(m);
        EXPECT_EQ(controller->UICamera->eventReceiveMask, 2048);
    }
    controller->SetEventLayer(EventLayer::EveryThing);
    EXPECT_EQ(dialog1->eventReceiveMask, ~0);
    // Every module has a decision: a layer or an explicit "unchanged".
    int unchanged = 0;
    for (int m = 0; m <= 61; ++m)
        if (!EventLayerController::LayerOf(static_cast<M>(m))) ++unchanged;
    EXPECT_EQ(unchanged, 2);
}
}  // namespace
