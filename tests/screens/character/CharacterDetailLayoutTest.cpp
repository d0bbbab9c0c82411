// The character screen under the menu's property bar from 4:3 to 21:9: the
// hero's title plate and the statistics card stay clear of the bar's plates
// (the energy refill timer under the energy plate included).
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "platform/core/GameObject.h"
#include "platform/ui/UIWidget.h"
#include "screens/character/CharacterDetailControllor.h"
#include "support/scene/SceneUIFixture.h"
#include "support/scene/ScreenBoxes.h"

namespace {
using M = UISceneModuleType;

using Aspect = ScreenAspect;
using Box = ScreenBox;

class CharacterDetailLayoutTest : public SceneUIFixture, public ::testing::WithParamInterface<Aspect> {
protected:
    Box BoxOf(Transform* module, const std::string& path) {
        return WidgetBox(module ? module->Find(path) : nullptr, path);
    }
};

TEST_P(CharacterDetailLayoutTest, TitleAndCardStayClearOfThePropertyBar) {
    screenWidth = GetParam().width;
    screenHeight = GetParam().height;
    BuildSceneUI(false);
    // As the loading page opens the menus: the bar, then the main menu.
    Show(M::PropertyDisplay);
    Show(M::MainInterface);
    Show(M::CharacterDetail);
    RunSeconds(1.0f);
    Transform* bar = Module(M::PropertyDisplay);
    Transform* screen = Module(M::CharacterDetail);
    ASSERT_TRUE(bar && screen);
    ASSERT_TRUE(bar->gameObject()->activeInHierarchy());
    // The refill timer shows whenever energy is below its limit.
    bar->Find("Strength/Timer")->gameObject()->SetActive(true);
    RunFrames(1);
    const Box plates[] = {BoxOf(bar, "Strength"), BoxOf(bar, "Strength/Timer"), BoxOf(bar, "Coin"),
                          BoxOf(bar, "Jewel")};
    const Box parts[] = {BoxOf(screen, "LeftContent/TitlePlate"), BoxOf(screen, "RightContent/Card")};
    for (const Box& a : parts)
        for (const Box& b : plates) {
            const bool apart = a.right <= b.left || b.right <= a.left || a.top <= b.bottom || b.top <= a.bottom;
            EXPECT_TRUE(apart) << a.name << " overlaps the bar's " << b.name;
        }
}

INSTANTIATE_TEST_SUITE_P(Aspects, CharacterDetailLayoutTest,
                         ::testing::Values(Aspect{"FourThree", 1024, 768}, Aspect{"Wide", 1280, 720},
                                           Aspect{"Ultrawide", 2560, 1080}),
                         [](const auto& info) { return std::string(info.param.name); });
}  // namespace
