// The menu scene's first arrival through the loading page, on the shipped
// screens: whatever the profile asks the arrival to open beyond the main menu,
// the player ends on a screen that takes input, never on a dimmed menu whose
// input layer belongs to a screen the scene does not have.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "foundation/EnumNames.h"
#include "foundation/GlobalConst.h"
#include "platform/ui/UICamera.h"
#include "profile/PlayerData.h"
#include "race/scenes/EventLayerController.h"
#include "race/scenes/LoadingPage.h"
#include "support/scene/SceneUIFixture.h"
#include "ui/modules/TranslucentUIMaskManager.h"
#include "ui/modules/UIBoxBase.h"

namespace {
using M = UISceneModuleType;

struct ArrivalCase {
    std::string name;
    M showModuleType;   // GlobalConst::ShowModuleType
    int challenge;      // the profile's current challenge level
    bool signedIn;      // today's sign-in taken
    // The module on top once the page is gone; unset: whichever the screens
    // choose (the level map may open the current level's information itself).
    std::optional<M> top;
};

std::ostream& operator<<(std::ostream& os, const ArrivalCase& c) {
    return os << c.name;
}

class MenuArrivalTest : public SceneUIFixture, public testing::WithParamInterface<ArrivalCase> {
protected:
    // The run's first start: the loading page counts its 60 frames, holds, and arrives.
    void Arrive(const ArrivalCase& c) {
        PlayerData::Instance().SetCurrentChallengeLevel(c.challenge);
        GlobalConst::IsSignIn = c.signedIn;
        GlobalConst::ShowModuleType = static_cast<int>(c.showModuleType);
        BuildSceneUI(/*raceScene=*/false, /*firstStart=*/true);
        ASSERT_NE(LoadingPage::Instance, nullptr);
        RunSeconds(2.5f);
        ASSERT_FALSE(LoadingPage::Instance->isShown()) << "the page never arrived";
    }
    int TouchMask() const {
        EventLayerController* layers = EventLayerController::Instance;
        return layers && layers->uiCamera ? layers->uiCamera->eventReceiveMask() : -1;
    }
};

TEST_P(MenuArrivalTest, EndsOnAScreenThatTakesInput) {
    const ArrivalCase& c = GetParam();
    Arrive(c);
    if (c.top) EXPECT_EQ(manager->curBoxType, *c.top) << EnumName(manager->curBoxType);
    UIBoxBase* top = manager->Controller(manager->curBoxType);
    ASSERT_NE(top, nullptr) << "the top module " << EnumName(manager->curBoxType) << " has no screen";
    EXPECT_TRUE(top->gameObject()->activeInHierarchy());
    const auto layer = EventLayerController::LayerOf(manager->curBoxType);
    ASSERT_TRUE(layer.has_value());
    EXPECT_EQ(TouchMask(), EventLayerController::MaskOf(*layer));
}

// Signed-in state, level and target as a returning player meets them.
INSTANTIATE_TEST_SUITE_P(
    Profiles, MenuArrivalTest,
    testing::Values(ArrivalCase{"NewPlayer", M::MainInterface, 1, false, M::MainInterface},
                    // The sign-in would open here; without its screen the menu stays in charge.
                    ArrivalCase{"ReturningPlayerNotSignedIn", M::MainInterface, 3, false, M::MainInterface},
                    ArrivalCase{"ReturningPlayerSignedIn", M::MainInterface, 3, true, M::MainInterface},
                    ArrivalCase{"BackToTheLevelMap", M::LevelSelect, 3, false, std::nullopt},
                    ArrivalCase{"BackToTheLevelInformation", M::LevelInfo, 3, false, M::LevelInfo},
                    ArrivalCase{"EndlessJustUnlocked", M::LockTip, 7, true, M::LockTip}),
    [](const testing::TestParamInfo<ArrivalCase>& info) { return info.param.name; });

// The case the players met: at challenge level 3, not signed in today, the
// menu is on screen, undimmed, and its buttons answer.
TEST_F(MenuArrivalTest, AReturningPlayerCanUseTheMenuAtOnce) {
    Arrive({"", M::MainInterface, 3, false, M::MainInterface});
    ASSERT_TRUE(manager->Controller(M::SignIn) == nullptr)
        << "the sign-in screen exists now: this case no longer shows the fault";
    EXPECT_TRUE(LogContains("no SignIn screen in this scene"));
    ASSERT_NE(TranslucentUIMaskManager::Instance, nullptr);
    RunSeconds(0.5f);  // the backdrop's fade
    EXPECT_FLOAT_EQ(TranslucentUIMaskManager::Instance->color.a, 0) << "the menu is dimmed";
    Tap(CentreOf("UI Root/UICanvas/MainInterface/Features/SettingBtn"));
    RunSeconds(0.5f);
    EXPECT_EQ(manager->curBoxType, M::Setting);
}
}  // namespace
