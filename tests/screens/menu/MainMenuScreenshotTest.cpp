#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "data/ItemType.h"
#include "data/ModelData.h"
#include "platform/core/GameObject.h"
#include "platform/render/Camera.h"
#include "platform/ui/UIRawImage.h"
#include "profile/PlayerData.h"
#include "race/scenes/RaceScenes.h"
#include "screens/menu/MainInterfaceControllor.h"
#include "support/PixelProbe.h"
#include "support/scene/SceneUIFixture.h"
#include "ui/showcase/HeroShowcase.h"

namespace {
using M = UISceneModuleType;

struct ScreenSize {
    int width, height;
};
// Test output names the shape, not the parameter's bytes.
void PrintTo(const ScreenSize& s, std::ostream* os) { *os << s.width << "x" << s.height; }

// The main menu on a real GL context at the phone, tablet and wide desktop
// shapes: first launch, after buying a second hero, and with the settings and
// strength pop-ups up (MK_SCREENSHOT_DIR keeps the pictures).
class MainMenuScreenshotTest : public SceneUIFixture, public ::testing::WithParamInterface<ScreenSize> {};

TEST_P(MainMenuScreenshotTest, TheShowcaseDrawsTheHeroAndThePopUpsOpenOverTheMenu) {
    const ScreenSize size = GetParam();
    if (!UseOffscreenWindow(size.width, size.height)) GTEST_SKIP() << "no offscreen GL context";
    const std::string tag = std::to_string(size.width) + "x" + std::to_string(size.height);
    PlayerData& profile = PlayerData::Instance();
    profile.SetModelState({101});
    profile.SetSelectedModel(101);
    RaceScenes::withLooks = true;  // the heroes' real models (the session puts it back)
    BuildSceneUI(false);
    Show(M::MainInterface);
    Show(M::PropertyDisplay);
    RunSeconds(0.6f);
    auto* menu = Controller<MainInterfaceControllor>(M::MainInterface);
    ASSERT_NE(menu, nullptr);
    ASSERT_NE(menu->showcase, nullptr);
    ASSERT_TRUE(menu->showcase->draws());
    EXPECT_TRUE(menu->showcase->hasModels());

    // The hero picture: its middle changes when the showcase's picture is taken away.
    const std::vector<uint8_t> first = Shot("menu_first_launch_" + tag);
    const Vector3 centre = menu->showcase->transform()->position();
    const float fx = 0.5f + centre.x / screenWidth, fy = 0.5f - centre.y / screenHeight;
    const Rgb withHero = MeanRgb(first, fx - 0.04f, fy - 0.04f, fx + 0.04f, fy + 0.04f, screenWidth, screenHeight);
    menu->showcase->image()->SetEnabled(false);
    const Rgb without = MeanRgb(Shot("menu_no_showcase_" + tag), fx - 0.04f, fy - 0.04f, fx + 0.04f, fy + 0.04f,
                                screenWidth, screenHeight);
    menu->showcase->image()->SetEnabled(true);
    EXPECT_GT(RgbDistance(withHero, Color{without.r, without.g, without.b, 1}), 0.08f);

    // A second hero, bought with coins: the turn shows it and the buy button makes it owned.
    const int price = ModelData::Instance().GetZhaohuanCost(200);
    profile.SetItemNum(ItemType::Coin, price + 1200);
    menu->RightOnClick();
    RunSeconds(0.3f);
    menu->ZaohuanOnClick();
    RunSeconds(0.5f);
    EXPECT_EQ(menu->shownEntry(), 201);
    Shot("menu_second_hero_" + tag);

    Show(M::Setting);
    RunSeconds(0.6f);
    Shot("menu_settings_" + tag);
    Controller<UIBoxBase>(M::Setting)->Hide();
    RunSeconds(0.6f);
    Show(M::Strength);
    RunSeconds(0.6f);
    Shot("menu_strength_" + tag);
    EXPECT_EQ(manager->curBoxType, M::Strength);
}

INSTANTIATE_TEST_SUITE_P(Screens, MainMenuScreenshotTest,
                         ::testing::Values(ScreenSize{1280, 720}, ScreenSize{1024, 768}, ScreenSize{2560, 1080}),
                         [](const auto& info) {
                             return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
                         });
}  // namespace
