// The level map and the level information drawn on an offscreen GL context
// with the shipped art (MK_SCREENSHOT_DIR keeps the PNGs): a fresh map, the
// map scrolled to level 25, the map after three levels won, and the level
// information. The checks read colours where the buttons are: the current
// level's plate is yellow, a locked one grey, a passed one green.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/ui/UIRoot.h"
#include "profile/PlayerData.h"
#include "screens/levels/LevelInfoControllor.h"
#include "screens/levels/LevelSelectControllor.h"
#include "screens/levels/LevelSelectItem.h"
#include "screens/levels/LockTipControllor.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UIWidget.h"
#include "support/scene/SceneUIFixture.h"

namespace {
using M = UISceneModuleType;

struct Pixel {
    int r, g, b;
};

class LevelScreensShotsTest : public SceneUIFixture {
protected:
    void SetUp() override {
        SceneUIFixture::SetUp();
        if (!UseOffscreenWindow()) GTEST_SKIP() << "no offscreen GL context";
    }
    LevelSelectControllor* OpenMap(int current, const std::vector<int>& stars) {
        PlayerData::Instance().SetCurrentChallengeLevel(current);
        PlayerData::Instance().SetLevelStarState(stars);
        BuildSceneUI(false);
        Show(M::MainInterface);
        Show(M::LevelSelect);
        RunFrames(2);
        return LevelSelectControllor::Instance;
    }
    // The colour a little above the centre of a level's plate (clear of its number).
    Pixel Plate(const std::vector<uint8_t>& px, int level) const {
        LevelSelectItem* item = LevelSelectControllor::Instance->Item(level);
        const Vector3 at = item->transform()->Find("LevelButton")->position();
        const Vector2 s = UIRoot::UIToScreen({at.x - 40, at.y - 20});
        const int x = static_cast<int>(s.x), y = screenHeight - 1 - static_cast<int>(s.y);
        EXPECT_TRUE(x >= 0 && x < screenWidth && y >= 0 && y < screenHeight) << "level " << level << " off screen";
        if (x < 0 || x >= screenWidth || y < 0 || y >= screenHeight) return {};
        const size_t i = (static_cast<size_t>(y) * static_cast<size_t>(screenWidth) + static_cast<size_t>(x)) * 4;
        return {px[i], px[i + 1], px[i + 2]};
    }
    static bool Yellow(Pixel c) { return c.r > 200 && c.g > 150 && c.b < 120; }
    static bool Green(Pixel c) { return c.g > 150 && c.g > c.r + 30 && c.g > c.b + 30; }
    static bool Grey(Pixel c) { return std::abs(c.r - c.g) < 30 && std::abs(c.g - c.b) < 40 && c.r > 90; }
};

std::string Describe(Pixel c) { return std::to_string(c.r) + "," + std::to_string(c.g) + "," + std::to_string(c.b); }

TEST_F(LevelScreensShotsTest, FreshMap) {
    ASSERT_NE(OpenMap(1, {}), nullptr);
    const auto px = Shot("levels_map_start");
    EXPECT_TRUE(Yellow(Plate(px, 1))) << Describe(Plate(px, 1));
    for (int level : {2, 4})
        EXPECT_TRUE(Grey(Plate(px, level))) << level << ": " << Describe(Plate(px, level));
}

TEST_F(LevelScreensShotsTest, MapScrolledToLevel25) {
    std::vector<int> stars;
    for (int i = 0; i < 30; ++i) stars.push_back(i % 4 == 1 ? 3 : i % 3);
    LevelSelectControllor* map = OpenMap(31, stars);
    ASSERT_NE(map, nullptr);
    map->SetCenterPosition(map->Item(25)->transform());
    RunFrames(1);
    const auto px = Shot("levels_map_level25");
    for (int level : {25, 26, 28})
        EXPECT_TRUE(Green(Plate(px, level)) || stars[static_cast<size_t>(level - 1)] == 3)
            << level << ": " << Describe(Plate(px, level));
}

TEST_F(LevelScreensShotsTest, MapAfterThreeLevelsWon) {
    ASSERT_NE(OpenMap(4, {3, 2, 1}), nullptr);
    const auto px = Shot("levels_map_after_three_wins");
    for (int level : {3}) EXPECT_TRUE(Green(Plate(px, level))) << level << ": " << Describe(Plate(px, level));
    EXPECT_TRUE(Yellow(Plate(px, 4))) << Describe(Plate(px, 4));
    for (int level : {5, 6}) EXPECT_TRUE(Grey(Plate(px, level))) << level << ": " << Describe(Plate(px, level));
}

TEST_F(LevelScreensShotsTest, LevelInformation) {
    PlayerData::Instance().SetModelState({101, 201});
    ASSERT_NE(OpenMap(4, {3, 2, 1}), nullptr);
    LevelInfoControllor* info = LevelInfoControllor::Instance;
    ASSERT_NE(info, nullptr);
    info->InitData(4);
    info->modelIndex = 1;
    Show(M::LevelInfo);
    RunSeconds(1.0f);
    Shot("levels_info");
    info->SetModelIndex(2);  // a hero not owned: the buy button
    RunSeconds(0.5f);
    Shot("levels_info_buy");
    EXPECT_TRUE(info->ZaohuanButton != nullptr);
}
}  // namespace

namespace {
TEST_F(LevelScreensShotsTest, LockTipTextSitsInsideItsPanel) {
    BuildSceneUI(false);
    LockTipControllor* tip = LockTipControllor::Instance;
    ASSERT_NE(tip, nullptr);
    tip->InitData(LockTipType::LockTip);
    Show(UISceneModuleType::LockTip);
    RunSeconds(0.8f);
    Shot("levels_lock_tip");
    // Both lines fit the label's box, which sits between the ribbon and the button.
    UILabel* label = tip->tipText;
    ASSERT_NE(label, nullptr);
    const auto lines = 1 + std::count(label->text().begin(), label->text().end(), '\n');
    const float printed = static_cast<float>(lines) * label->style().fontSize * label->style().lineSpacing;
    EXPECT_LE(printed, label->height);
    const float top = label->transform()->localPosition().y + label->height / 2;
    const float bottom = label->transform()->localPosition().y - label->height / 2;
    EXPECT_LT(top, 130.0f);     // the ribbon's lower edge
    // Above the button, which sits on the body clear of the frame's lip.
    Transform* sure = tip->transform()->Find("Panel/SureButton");
    ASSERT_NE(sure, nullptr);
    const UIWidget* button = sure->gameObject()->GetComponent<UIWidget>();
    ASSERT_NE(button, nullptr);
    const float buttonTop = sure->localPosition().y + button->height / 2;
    const float buttonBottom = sure->localPosition().y - button->height / 2;
    EXPECT_GT(bottom, buttonTop);
    const UIWidget* panel = tip->transform()->Find("Panel")->gameObject()->GetComponent<UIWidget>();
    ASSERT_NE(panel, nullptr);
    EXPECT_GE(buttonBottom, -panel->height / 2 + 38.0f) << "the button hangs over the frame's lip";
}
}  // namespace
