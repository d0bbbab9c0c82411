/*
 * Checks how the shared scene object sets up the device, saves the profile, and turns key orders
 * into race controls or moves and clicks of the focus cursor. The key tests replace the
 * UIModuleSeams hooks with lambdas that record or count calls, then choose racing or not through
 * GameData's pause and win flags and GlobalConst::SceneName. An order given to KeyBoardHandle is
 * judged by the calls recorded once it returns, with no frame run in between.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "ModulesFixture.h"
#include "foundation/GlobalConst.h"
#include "foundation/QualitySetting.h"
#include "platform/core/Application.h"
#include "platform/core/Engine.h"
#include "platform/core/SystemInfo.h"
#include "platform/core/GameObject.h"
#include "platform/ui/UIButton.h"
#include "profile/PlayerData.h"
#include "race/flow/GameData.h"
#include "ui/modules/PublicSceneObject.h"
#include "ui/modules/UIModuleSeams.h"

namespace {
using K = PublicSceneObject::KeyOrder;

class PublicSceneObjectTest : public ModulesFixture {
protected:
    void SetUp() override {
        ModulesFixture::SetUp();
        shared = PublicSceneObject::Instance();
        RunFrames(1);
    }
    PublicSceneObject* shared = nullptr;
};

TEST_F(PublicSceneObjectTest, InitKeepsTheScreenAwakeCapsTheFrameRateAndClassifiesTheDevice) {
    // A second object's Init runs with the hook set.
    int awake = 0;
    // The hook is set after SetUp has obtained the shared object, so the count of 1 belongs to the
    // second object created below.
    UIModuleSeams::keepScreenAwake = [&] { ++awake; };
    SystemInfo::SetGraphics({});  // the null device, whatever an earlier GL test left
    GameObject::Create("Second")->AddComponent<PublicSceneObject>();
    EXPECT_EQ(awake, 1);
    EXPECT_EQ(Application::targetFrameRate, 30);
    // The null device of a headless run is not of the ES 3 class.
    EXPECT_EQ(QualitySetting::deviceQualityLevel, DeviceQualityLevel::Low);
    ASSERT_NE(shared->focusPoint.focusPointTrans, nullptr);
    EXPECT_EQ(shared->focusPoint.focusPointTrans->name(), "AndroidTVPoint");
    EXPECT_FALSE(shared->focusPoint.focusPointTrans->activeSelf());
}

TEST_F(PublicSceneObjectTest, SavesTheProfileOnPauseAndOnDisable) {
    PlayerData& profile = PlayerData::Instance();
    const std::string path = profile.FilePath();
    profile.AddItemNum(ItemType::Coin, 123);
    // Read back after the addition instead of assuming 123, because the profile may already hold
    // coins.
    const int coins = profile.GetItemNum(ItemType::Coin);
    // With the old file gone, finding one after the pause proves that the pause wrote it.
    std::filesystem::remove(path);

    Engine::Get().BroadcastApplicationPause(true);
    EXPECT_TRUE(std::filesystem::exists(path));
    EXPECT_EQ(Application::targetFrameRate, 0);
    Engine::Get().BroadcastApplicationPause(false);
    EXPECT_EQ(Application::targetFrameRate, 30);

    // Removed again so that the save on disable has to write the file by itself and cannot pass on
    // the one left by the pause.
    std::filesystem::remove(path);
    shared->SetEnabled(false);
    ASSERT_TRUE(std::filesystem::exists(path));
    // Dropping the instance makes the next Instance() build a new one, so the coin count has to
    // come from what was saved and not from memory.
    PlayerData::DestroyInstanceForTests();
    EXPECT_EQ(PlayerData::Instance().GetItemNum(ItemType::Coin), coins);
}

// One key order in one race state. The expected list is compared in order and in full, so an empty
// list means that the key must do nothing.
struct KeyCase {
    const char* name;
    K key;
    bool racing;
    std::vector<std::string> expected;  // the calls made
};
// GoogleTest finds this by argument-dependent lookup and uses it to name the case in messages, so
// it has to stay in the namespace of KeyCase.
void PrintTo(const KeyCase& c, std::ostream* os) { *os << c.name; }

class KeyOrderTest : public PublicSceneObjectTest, public ::testing::WithParamInterface<KeyCase> {};

TEST_P(KeyOrderTest, ReachesTheRaceControlsWhileRacingAndTheCursorOtherwise) {
    const KeyCase& c = GetParam();
    std::vector<std::string> calls;
    UIModuleSeams::useCurrentProp = [&] { calls.push_back("prop"); };
    // The two flags become words: steer(true, true) is recorded as "left down" and steer(false,
    // false) as "right up".
    UIModuleSeams::steer = [&](bool left, bool down) {
        calls.push_back(std::string(left ? "left" : "right") + (down ? " down" : " up"));
    };
    UIModuleSeams::fireFlyBomb = [&] { calls.push_back("flybomb"); };
    UIModuleSeams::useSpeedUp = [&] { calls.push_back("speedup"); };
    auto* data = GameObject::Create("Race")->AddComponent<GameData>();
    // Pause is what separates the two groups of cases; the scene is GameScene in both.
    data->SetIsPause(!c.racing);
    GlobalConst::SceneName = SceneType::GameScene;
    // Two clickable buttons side by side on the cursor grid, the left one focused.
    shared->SizeGrid(1280, 720);
    auto make = [&](const char* name, float x) {
        GameObject* go = GameObject::Create(name);
        go->transform()->SetPosition({x, 0, 0});
        auto* b = go->AddComponent<UIButton>();
        b->AddEventListener([&calls, name] { calls.push_back(std::string("click ") + name); });
        return b;
    };
    UIButton* a = make("A", -100);
    UIButton* b = make("B", 100);
    // Placing without a first button leaves the cursor on the last one placed.
    shared->curSelectBtnList = {b, a};
    shared->PlaceBtnToGrid(false);
    shared->focusPoint.SetCurrentFocusItem(a);
    shared->KeyBoardHandle(c.key);
    // Moving the cursor calls none of the hooks, so the move is added to the list by hand and
    // checked along with the calls.
    if (shared->focusPoint.curFocusItem == b) calls.push_back("focus B");
    EXPECT_EQ(calls, c.expected);
}

// Down and Enter work on the cursor even while racing, and Jump is a speed-up in the race but a
// click when paused. RightDown steers or moves the cursor by the same rule, while both steering
// releases and Attack do nothing when paused.
INSTANTIATE_TEST_SUITE_P(
    EveryKey, KeyOrderTest,
    ::testing::Values(KeyCase{"UpRacing", K::Up, true, {"prop"}},
                      KeyCase{"DownRacingMovesAlongTheList", K::Down, true, {"focus B"}},
                      KeyCase{"LeftDownRacing", K::LeftDown, true, {"left down"}},
                      KeyCase{"LeftUpRacing", K::LeftUp, true, {"left up"}},
                      KeyCase{"RightDownRacing", K::RightDown, true, {"right down"}},
                      KeyCase{"RightUpRacing", K::RightUp, true, {"right up"}},
                      KeyCase{"EnterRacing", K::Enter, true, {"click A"}},
                      KeyCase{"AttackRacing", K::Attack, true, {"flybomb"}},
                      KeyCase{"JumpRacing", K::Jump, true, {"speedup"}},
                      KeyCase{"BackRacing", K::Back, true, {}},
                      KeyCase{"RightDownPausedMovesTheCursor", K::RightDown, false, {"focus B"}},
                      KeyCase{"RightUpPaused", K::RightUp, false, {}},
                      KeyCase{"LeftUpPaused", K::LeftUp, false, {}},
                      KeyCase{"AttackPaused", K::Attack, false, {}},
                      KeyCase{"JumpPausedClicks", K::Jump, false, {"click A"}},
                      KeyCase{"EnterPaused", K::Enter, false, {"click A"}}),
    [](const ::testing::TestParamInfo<KeyCase>& info) { return std::string(info.param.name); });

TEST_F(PublicSceneObjectTest, TheGuideStepsClickTheFocusedItemBeforeTheControl) {
    using G = UIModuleSeams::GuideStep;
    std::vector<std::string> calls;
    G shown = G::SteerLeft;
    // The lambda holds shown by reference, so assigning shown later changes the guide's step
    // without setting the hook again.
    UIModuleSeams::guideShows = [&](G step) { return step == shown; };
    UIModuleSeams::steer = [&](bool left, bool) { calls.push_back(left ? "left" : "right"); };
    UIModuleSeams::useCurrentProp = [&] { calls.push_back("prop"); };
    auto* data = GameObject::Create("Race")->AddComponent<GameData>();
    data->SetIsPause(false);
    GlobalConst::SceneName = SceneType::GameScene;
    auto* guideButton = GameObject::Create("GuideHand")->AddComponent<UIButton>();
    guideButton->AddEventListener([&] { calls.push_back("guide"); });
    shared->focusPoint.curFocusItem = guideButton;
    shared->KeyBoardHandle(K::LeftDown);
    shared->KeyBoardHandle(K::RightDown);  // not the step shown: no click
    shown = G::UseProp;
    shared->KeyBoardHandle(K::Up);
    // LeftDown matches the step shown and gives "guide", "left"; RightDown does not match and
    // gives just "right"; once the step is UseProp, Up gives "guide", "prop". The guide's click
    // comes before the control's own action.
    EXPECT_EQ(calls, (std::vector<std::string>{"guide", "left", "right", "guide", "prop"}));
}

TEST_F(PublicSceneObjectTest, AWonRaceIsNotRacing) {
    int props = 0;
    UIModuleSeams::useCurrentProp = [&] { ++props; };
    auto* data = GameObject::Create("Race")->AddComponent<GameData>();
    data->SetIsPause(false);
    data->IsWin = true;
    GlobalConst::SceneName = SceneType::GameScene;
    shared->KeyBoardHandle(K::Up);
    EXPECT_EQ(props, 0);
    // The win flag is cleared first, so in the second half the scene name is the one thing left
    // that can stop the prop.
    data->IsWin = false;
    GlobalConst::SceneName = SceneType::UIScene;  // the menus are never racing
    shared->KeyBoardHandle(K::Up);
    EXPECT_EQ(props, 0);
}
}  // namespace
