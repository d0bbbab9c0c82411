/*
 * Follows a pooled message box through its life: parked off screen by Init, centred by ShowDialog,
 * and deactivated by its countdown or a tap. The countdown depends on the pause state of GameData,
 * so set-up creates that object before it spawns and initialises the dialog.
 */
#include <gtest/gtest.h>

#include "ModulesFixture.h"
#include "foundation/GlobalConst.h"
#include "platform/core/GameObject.h"
#include "platform/pools/SpawnPool.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UILabel.h"
#include "race/flow/GameData.h"
#include "ui/modules/DialogBox.h"

namespace {
class DialogBoxTest : public ModulesFixture {
protected:
    void SetUp() override {
        ModulesFixture::SetUp();
        data = GameObject::Create("Race")->AddComponent<GameData>();
        Transform* t = pool->Spawn("DialogBox");
        // A failed assertion here leaves SetUp before the pointer is used, and the test body is
        // then not run.
        ASSERT_NE(t, nullptr);
        dialog = t->gameObject()->GetComponent<DialogBox>();
        ASSERT_NE(dialog, nullptr);
        dialog->Init();
    }
    GameData* data = nullptr;
    DialogBox* dialog = nullptr;
};

TEST_F(DialogBoxTest, InitParksTheBoxOffScreen) {
    EXPECT_EQ(DialogBox::Instance, dialog);
    EXPECT_EQ(dialog->transform()->localPosition(), GlobalConst::RightHidePos);
    ASSERT_NE(dialog->TextInfo, nullptr);
    ASSERT_NE(dialog->goBgImageBtn, nullptr);
}

TEST_F(DialogBoxTest, CountsDownOnlyWhileTheRaceRuns) {
    data->SetIsPause(true);
    dialog->ShowDialog("Shield ready", 2);
    EXPECT_TRUE(dialog->gameObject()->activeSelf());
    EXPECT_EQ(dialog->TextInfo->text(), "Shield ready");
    EXPECT_EQ(dialog->transform()->localPosition(), Vector3(0, 0, 0));
    // Three seconds pass against a two-second message, yet the full 2 remain because the race is
    // paused.
    RunSeconds(3);
    EXPECT_TRUE(dialog->gameObject()->activeSelf());
    EXPECT_FLOAT_EQ(dialog->TimeHideTime, 2);
    data->SetIsPause(false);
    RunSeconds(1.9f);
    EXPECT_TRUE(dialog->gameObject()->activeSelf());
    // 1.9 s and 0.15 s of running time make 2.05 s, just past the limit.
    RunSeconds(0.15f);
    EXPECT_FALSE(dialog->gameObject()->activeSelf());
}

TEST_F(DialogBoxTest, ATapClosesItAtOnce) {
    data->SetIsPause(false);
    dialog->ShowDialog("Tap me", 5);
    RunFrames(2);
    dialog->goBgImageBtn->SimulateClick();
    EXPECT_FALSE(dialog->gameObject()->activeSelf());
    // A new message starts a fresh countdown.
    dialog->ShowDialog("Again", 0.5f);
    // The first message had almost 5 s left, so closing within 0.6 s shows that its remainder was
    // dropped.
    RunSeconds(0.6f);
    EXPECT_FALSE(dialog->gameObject()->activeSelf());
}
}  // namespace
