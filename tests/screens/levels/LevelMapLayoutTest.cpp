// The level map's ground from 4:3 to 32:9: scrolled to its start or to its
// end, the tiled ground covers the whole screen (no bare backing colour at an
// edge of a wide screen).
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "platform/core/GameObject.h"
#include "platform/ui/UIRoot.h"
#include "platform/ui/UIWidget.h"
#include "profile/PlayerData.h"
#include "screens/levels/LevelSelectControllor.h"
#include "screens/levels/LevelSelectItem.h"
#include "support/scene/SceneUIFixture.h"
#include "support/scene/ScreenBoxes.h"

namespace {
using M = UISceneModuleType;

using Aspect = ScreenAspect;

// Opens the level map at each of several screen shapes and measures whether its tiled ground
// reaches past all four screen edges. The fixture's screen size is set from the parameter before
// the scene is built, then the map is scrolled through its controller and the ground's box is read
// back in UI units.
class LevelMapLayoutTest : public SceneUIFixture, public ::testing::WithParamInterface<Aspect> {};

TEST_P(LevelMapLayoutTest, TheGroundCoversTheScreenAtBothEndsOfTheMap) {
    screenWidth = GetParam().width;
    screenHeight = GetParam().height;
    PlayerData::Instance().SetCurrentChallengeLevel(4);
    BuildSceneUI(false);
    Show(M::MainInterface);
    Show(M::LevelSelect);
    RunFrames(2);
    LevelSelectControllor* map = LevelSelectControllor::Instance;
    ASSERT_NE(map, nullptr);
    ASSERT_NE(map->ItemContainer, nullptr);
    Transform* ground = map->ItemContainer->Find("Ground");
    ASSERT_NE(ground, nullptr);
    const UIWidget* tile = ground->gameObject()->GetComponent<UIWidget>();
    ASSERT_NE(tile, nullptr);
    // UI coordinates have their origin at the screen's centre, so the visible area runs from
    // -halfW to halfW and from -halfH to halfH.
    const float halfW = UIRoot::screenWidth() / 2, halfH = UIRoot::screenHeight() / 2;
    // The first and last level stand for the two ends of the scroll, where a ground that is too
    // short would show first.
    for (int level : {1, map->ItemCount()}) {
        map->SetCenterPosition(map->Item(level)->transform());
        RunFrames(1);
        const Vector3 at = ground->position();
        const Vector3 scale = ground->lossyScale();
        // Widget sizes are in local units, so the accumulated scale is applied before comparing
        // with world positions.
        const float hw = tile->width * scale.x / 2, hh = tile->height * scale.y / 2;
        EXPECT_LE(at.x - hw, -halfW) << "scrolled to level " << level;
        EXPECT_GE(at.x + hw, halfW) << "scrolled to level " << level;
        EXPECT_LE(at.y - hh, -halfH) << "scrolled to level " << level;
        EXPECT_GE(at.y + hh, halfH) << "scrolled to level " << level;
    }
}

INSTANTIATE_TEST_SUITE_P(Aspects, LevelMapLayoutTest,
                         ::testing::Values(Aspect{"FourThree", 1024, 768}, Aspect{"Wide", 1280, 720},
                                           Aspect{"Ultrawide", 2560, 1080}, Aspect{"SuperWide", 3840, 1080}),
                         [](const auto& info) { return std::string(info.param.name); });
}  // namespace
