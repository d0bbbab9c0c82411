// The level map, the level information and the lock tip on the shipped
// layouts and tables, driven through the menu scene's module manager: the
// buttons' looks for each kind of progress, the scroll that follows a button,
// the automatic opening on the first levels, the start that spends one
// strength, the test drive, the missions and drops shown, the lock tip's
// texts and the loading page's arrival steps after a race.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "data/GameLevelData.h"
#include "data/ItemType.h"
#include "data/LevelData.h"
#include "data/MissionData.h"
#include "data/MissionType.h"
#include "data/RewardData.h"
#include "foundation/GlobalConst.h"
#include "platform/core/GameObject.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UIScrollArea.h"
#include "platform/ui/UISprite.h"
#include "profile/PlayerData.h"
#include "race/scenes/LoadingPage.h"
#include "screens/levels/LevelInfoControllor.h"
#include "screens/levels/LevelItemJsonData.h"
#include "screens/levels/LevelSelectControllor.h"
#include "screens/levels/LevelSelectItem.h"
#include "screens/levels/LockTipControllor.h"
#include "screens/levels/TaskItem.h"
#include "support/scene/SceneUIFixture.h"
#include "ui/modules/PublicSceneObject.h"

namespace {
using M = UISceneModuleType;

// Drives the level map, the level information pop-up and the lock tip the way a player would and
// checks what they show and what they write back. A test usually writes the player's progress
// first, builds the menu scene, shows the modules and then reaches the controllers through their
// static instances. The profile, the scene name and the module to show are global state shared by
// tests and screens, so tests set the ones they depend on. Tests that loop over cases run the
// fixture's TearDown and SetUp by hand to begin each case with a new session. The derived fixtures
// add opening the pop-up and steering the cursor by keys.
class LevelScreensTest : public SceneUIFixture {
protected:
    static PlayerData& Profile() { return PlayerData::Instance(); }
    // The profile of a player who has reached `current` with these stars.
    static void Progress(int current, const std::vector<int>& stars) {
        Profile().SetCurrentChallengeLevel(current);
        Profile().SetLevelStarState(stars);
    }
    // Progress has to be written before this call, since the buttons take their looks from the
    // profile while the map opens. The main interface is shown first, as the map is reached from
    // it, and two frames run before anything is read.
    LevelSelectControllor* OpenMap() {
        BuildSceneUI(false);
        Show(M::MainInterface);
        Show(M::LevelSelect);
        RunFrames(2);
        return LevelSelectControllor::Instance;
    }
    // A null object counts as hidden, so a missing part fails an expectation of being shown
    // instead of crashing the test.
    static bool Active(GameObject* go) { return go && go->activeSelf(); }
    static bool Active(UISprite* s) { return s && s->gameObject()->activeSelf(); }
};

// What a level button shows.
struct Look {
    // Compared with the sprite name of the button's plate, which carries the kind of progress:
    // gray locked, yellow current, green passed, color passed with three stars.
    const char* plate;
    // The two icons are separate objects, and a three-star button shows neither. The locked flag
    // is also checked in reverse as the button's focusability.
    bool colourIcon, greyIcon, locked, pin;
    int stars;  // -1: no stars shown
};

// The profile is given by current and stars, while level picks the button to look at, so one
// profile can serve several rows.
struct ProgressCase {
    const char* name;
    int current;
    std::vector<int> stars;
    int level;
    Look look;
};

TEST_F(LevelScreensTest, ButtonsLookByProgressWithTheProfilesStars) {
    // The star list is indexed by level minus one. With {3, 1, 0} and current level 4, level 1 has
    // three stars, level 2 one and level 3 none, while level 4 has no entry because it is still to
    // be played.
    const std::vector<ProgressCase> cases = {
        {"fresh profile: level 1 is current", 1, {}, 1, {"btn_level_yellow", true, false, false, true, -1}},
        {"fresh profile: level 2 is locked", 1, {}, 2, {"btn_level_gray", false, true, true, false, -1}},
        {"three stars: colour plate, no icon", 4, {3, 1, 0}, 1, {"btn_level_color", false, false, false, false, 3}},
        {"one star: green plate with icon", 4, {3, 1, 0}, 2, {"btn_level_green", true, false, false, false, 1}},
        {"no star yet passed: green, none lit", 4, {3, 1, 0}, 3, {"btn_level_green", true, false, false, false, 0}},
        {"the level after the passed ones", 4, {3, 1, 0}, 4, {"btn_level_yellow", true, false, false, true, -1}},
        {"beyond the current level", 4, {3, 1, 0}, 5, {"btn_level_gray", false, true, true, false, -1}},
        {"two stars deep in the map", 26, std::vector<int>(25, 2), 25, {"btn_level_green", true, false, false, false, 2}},
    };
    for (const ProgressCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The test framework calls SetUp only once per test, so each row tears the scene down and
        // builds a new one; otherwise the buttons of the previous profile would still be there.
        TearDown();
        SetUp();
        Progress(c.current, c.stars);
        LevelSelectControllor* map = OpenMap();
        ASSERT_NE(map, nullptr);
        ASSERT_EQ(map->ItemCount(), 40);
        LevelSelectItem* item = map->Item(c.level);
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->gameObject()->name(), "LevelItem" + std::to_string(c.level));
        ASSERT_NE(item->IconImage, nullptr);
        EXPECT_EQ(item->IconImage->spriteName(), c.look.plate);
        EXPECT_EQ(Active(item->IconHeadImage), c.look.colourIcon);
        EXPECT_EQ(Active(item->IconHeadGrayImage), c.look.greyIcon);
        EXPECT_EQ(item->lockFlag, c.look.locked);
        EXPECT_EQ(Active(item->LevelPS), c.look.pin);
        // Zero and -1 differ here: a passed level with zero stars keeps its star row visible with
        // none lit, while -1 expects the whole row to be hidden.
        EXPECT_EQ(Active(item->StarContainer), c.look.stars >= 0);
        if (c.look.stars >= 0) EXPECT_EQ(item->shownStars(), c.look.stars);
        ASSERT_NE(item->button(), nullptr);
        // Focusability is what the key cursor goes by, so a locked button that stayed focusable
        // would become a stop on the road.
        EXPECT_EQ(item->button()->focusable, !c.look.locked);
        // Numbers are padded to two digits: level 5 is written "05" and level 25 stays "25".
        const std::string number = (c.level < 10 ? "0" : "") + std::to_string(c.level);
        ASSERT_NE(item->LevelText, nullptr);
        EXPECT_EQ(item->LevelText->text(), number);
    }
}

TEST_F(LevelScreensTest, EveryButtonIsPlacedFromTheMapDocument) {
    const std::vector<Vector3> places = LevelItemJsonData::Load();
    // The document must hold one place per level, otherwise the index level - 1 used below could
    // run past the end of the list.
    ASSERT_EQ(static_cast<int>(places.size()), GlobalConst::MaxLevel());
    LevelSelectControllor* map = OpenMap();
    ASSERT_NE(map, nullptr);
    for (int level = 1; level <= map->ItemCount(); ++level) {
        const Vector3 at = map->Item(level)->transform()->localPosition();
        EXPECT_FLOAT_EQ(at.x, places[static_cast<size_t>(level - 1)].x) << level;
        EXPECT_FLOAT_EQ(at.y, places[static_cast<size_t>(level - 1)].y) << level;
    }
}

TEST_F(LevelScreensTest, APassedLevelWithoutItsStarEntryKeepsItsCreatedLook) {
    // The star list ends after level 1, so level 2 is below the current level yet has no entry to
    // read.
    Progress(3, {2});  // level 2 passed, but its stars were never written
    LevelSelectControllor* map = OpenMap();
    ASSERT_NE(map, nullptr);
    // The gap is reported in the log and the map still opens; the neighbouring levels 1 and 3 must
    // get their normal plates.
    EXPECT_TRUE(LogContains("star State"));
    EXPECT_EQ(map->Item(2)->IconImage->spriteName(), "btn_level_gray");  // the template's plate
    EXPECT_EQ(map->Item(1)->IconImage->spriteName(), "btn_level_green");
    EXPECT_EQ(map->Item(3)->IconImage->spriteName(), "btn_level_yellow");
}

TEST_F(LevelScreensTest, TheLastLevelCountsAsPassedOnceEveryLevelHasStars) {
    const int last = GlobalConst::MaxLevel();
    // Other tests give one entry fewer than the current level. Here the list also covers the last
    // level, and since no level follows it, that extra entry is the only sign that it has been
    // passed.
    std::vector<int> stars(static_cast<size_t>(last), 1);
    stars.back() = 3;
    Progress(last, stars);
    LevelSelectControllor* map = OpenMap();
    ASSERT_NE(map, nullptr);
    EXPECT_EQ(map->Item(last)->IconImage->spriteName(), "btn_level_color");
    EXPECT_FALSE(Active(map->Item(last)->LevelPS));
}

TEST_F(LevelScreensTest, ScrollShiftIsTheButtonsXClampedToTheMapsEnd) {
    struct Case {
        float x, shift;
    };
    // The shift equals x between 0 and 7100 and is held at those limits outside: 8000 gives 7100,
    // -50 gives 0 and 300 stays 300.
    for (const Case c : {Case{8000, 7100}, Case{-50, 0}, Case{0, 0}, Case{300, 300}, Case{7100, 7100}})
        EXPECT_FLOAT_EQ(LevelSelectControllor::ShiftFor(c.x), c.shift) << c.x;
}

TEST_F(LevelScreensTest, TheMapOpensAtTheCurrentLevelAndFollowsAButton) {
    Progress(26, std::vector<int>(25, 3));
    LevelSelectControllor* map = OpenMap();
    ASSERT_NE(map, nullptr);
    ASSERT_NE(map->scrollArea, nullptr);
    const float x26 = map->Item(26)->transform()->localPosition().x;
    // No scroll has been asked for by the test yet, so this offset comes from opening the map
    // alone.
    EXPECT_FLOAT_EQ(map->scrollArea->offset(), LevelSelectControllor::ShiftFor(x26));
    map->SetCenterPosition(map->Item(3)->transform());
    EXPECT_FLOAT_EQ(map->scrollArea->offset(), LevelSelectControllor::ShiftFor(map->Item(3)->transform()->localPosition().x));
    map->SetCenterPosition(map->Item(40)->transform());
    // Level 40 lies at the far end of the road, so the scroll rests on its upper limit.
    EXPECT_FLOAT_EQ(map->scrollArea->offset(), 7100);
}

TEST_F(LevelScreensTest, TheFirstLevelsOpenTheirInformationByThemselves) {
    struct Case {
        int current;
        bool opens;
    };
    for (const Case c : {Case{1, true}, Case{3, true}, Case{4, false}, Case{12, false}}) {
        SCOPED_TRACE(c.current);
        TearDown();
        SetUp();
        // A player at level n has passed n - 1 levels, so that many star entries are written; for
        // level 1 the list is empty.
        Progress(c.current, std::vector<int>(static_cast<size_t>(c.current - 1), 1));
        LevelSelectControllor* map = OpenMap();
        ASSERT_NE(map, nullptr);
        // The counter is static, so only its change over the wait is compared, not its value.
        const int entries = LevelSelectControllor::enterLevelSelectTimes;
        RunSeconds(0.3f);
        EXPECT_EQ(manager->curBoxType == M::LevelInfo, c.opens);
        // The counter goes up by one when the map stays open without the pop-up, and stands still
        // when the pop-up opens by itself: level 3 gives 0, level 4 gives 1.
        EXPECT_EQ(LevelSelectControllor::enterLevelSelectTimes - entries, c.opens ? 0 : 1);
        if (c.opens) EXPECT_EQ(LevelInfoControllor::Instance->levelId, c.current);
    }
}

TEST_F(LevelScreensTest, ATapOnALockedLevelDoesNothingAndOnAnOpenOneShowsItsInformation) {
    Progress(6, {3, 3, 2, 1, 0});
    LevelSelectControllor* map = OpenMap();
    ASSERT_NE(map, nullptr);
    // The locked level is tapped first. After the open one the pop-up would already be the current
    // box, and the check for no reaction would mean nothing.
    map->Item(9)->LevelOnClick();
    EXPECT_NE(manager->curBoxType, M::LevelInfo);
    map->Item(4)->LevelOnClick();
    EXPECT_EQ(manager->curBoxType, M::LevelInfo);
    EXPECT_EQ(LevelInfoControllor::Instance->levelId, 4);
}

class LevelInfoTest : public LevelScreensTest {
protected:
    // Opens the map beneath the pop-up and fills the pop-up with the level before showing it.
    // Returns null when the scene has no pop-up controller, which callers assert on.
    LevelInfoControllor* OpenInfo(int level) {
        OpenMap();
        LevelInfoControllor* info = LevelInfoControllor::Instance;
        if (!info) return nullptr;
        info->InitData(level);
        Show(M::LevelInfo);
        RunFrames(2);
        return info;
    }
};

TEST_F(LevelInfoTest, MissionsDropsAndMarksComeFromTheTablesAndTheProfile) {
    // A level with a time-limit mission shows the level's time in its text.
    int timed = 0;
    // Looks for the first level with a time-limit mission, so the test does not depend on a fixed
    // level number. A level without a mission list is passed over, and timed stays 0 if nothing is
    // found, which the last check reports.
    for (int level = 1; level <= GlobalConst::MaxLevel() && !timed; ++level)
        for (int id : LevelData::Instance().GetMissionIdList(level).value_or(std::vector<int>{}))
            if (MissionData::Instance().GetMissionType(id) == MissionType::LimitTime) timed = level;
    for (int level : {4, 17, timed}) {
        if (level == 0) continue;
        SCOPED_TRACE(level);
        TearDown();
        SetUp();
        // A new session loads the tables again.
        const LevelData& levels = LevelData::Instance();
        const MissionData& missions = MissionData::Instance();
        // Every level is reachable this way: with 40 levels, 39 star entries leave only the last
        // one unpassed.
        Progress(GlobalConst::MaxLevel(), std::vector<int>(39, 1));
        // The optionals are dereferenced directly, so the chosen levels must have their lists in
        // the tables.
        const std::vector<int> ids = *levels.GetMissionIdList(level);
        const std::vector<int> nums = *levels.GetMissionNumList(level);
        const std::vector<int> drops = *levels.GetDropItemRewardIdList(level);
        ASSERT_EQ(ids.size(), 3u);
        // Only the second mission is recorded as done, so exactly row 2 must carry the mark; this
        // catches marks set by position or for the whole level.
        Profile().SetLevelMissionState(level, {ids[1]});
        LevelInfoControllor* info = OpenInfo(level);
        ASSERT_NE(info, nullptr);
        auto* title = info->LevelText;
        ASSERT_NE(title, nullptr);
        EXPECT_EQ(title->text(), "Race " + std::to_string(level));
        for (int k = 1; k <= 3; ++k) {
            const size_t i = static_cast<size_t>(k - 1);
            TaskItem* row = info->Task(k);
            ASSERT_NE(row, nullptr);
            // A time-limit mission takes its number from the level's time, other missions from the
            // level's own number list.
            const int number = missions.GetMissionType(ids[i]) == MissionType::LimitTime
                                   ? GameLevelData::Instance().GetUseTime(level)
                                   : nums[i];
            std::string expected = missions.GetDesc(ids[i]);
            // Each capital N in the description is a place for the number. The search resumes
            // after the start of the inserted digits, which contain no N, so the loop ends.
            for (size_t at = expected.find('N'); at != std::string::npos; at = expected.find('N', at + 1))
                expected.replace(at, 1, std::to_string(number));
            ASSERT_NE(row->ContentText, nullptr);
            EXPECT_EQ(row->ContentText->text(), expected) << k;
            EXPECT_EQ(row->completed(), k == 2) << k;
            EXPECT_EQ(info->DropIconName(k), RewardData::Instance().GetIconName(drops[i])) << k;
        }
    }
    EXPECT_NE(timed, 0) << "no level has a time-limit mission";
}

TEST_F(LevelInfoTest, StartSpendsOneStrengthOnceAndLoadsTheRaceAfterTheIconFlies) {
    Progress(5, {3, 2, 2, 1});
    Profile().SetItemNum(ItemType::Strength, 3);
    LevelInfoControllor* info = OpenInfo(5);
    ASSERT_NE(info, nullptr);
    // The scene name is put to a known value first, so the later change to the game scene can only
    // come from this start.
    GlobalConst::SceneName = SceneType::UIScene;
    info->StartOnClick();
    info->StartOnClick();  // pressed again while the icon flies
    // Strength goes from 3 to 2, not to 1: the second press finds a start already under way. The
    // spending happens at the press, before the icon arrives.
    EXPECT_EQ(Profile().GetItemNum(ItemType::Strength), 2);
    EXPECT_TRUE(info->starting());
    EXPECT_EQ(Profile().GetSelectedLevel(), 5);
    EXPECT_EQ(Profile().GetGameMode(), "Level");
    ASSERT_NE(info->EventMask, nullptr);
    EXPECT_TRUE(info->EventMask->activeSelf());
    // The two waits bracket the load: nothing after 1.3 seconds, done by 1.7 seconds. A change to
    // the flight's length has to stay within these bounds or move them.
    RunSeconds(1.3f);
    EXPECT_EQ(GlobalConst::SceneName, SceneType::UIScene) << "loads before the icon arrived";
    RunSeconds(0.4f);
    EXPECT_EQ(GlobalConst::SceneName, SceneType::GameScene);
    // Checked again after the load, to show that the icon's arrival does not spend a second
    // strength.
    EXPECT_EQ(Profile().GetItemNum(ItemType::Strength), 2);
}

TEST_F(LevelInfoTest, StartWithoutStrengthSpendsNothingAndStartsNothing) {
    Progress(5, {3, 2, 2, 1});
    Profile().SetItemNum(ItemType::Strength, 0);
    // Level 2 is a marker that differs from the level opened, so a refused start that still wrote
    // its selection would be noticed.
    Profile().SetSelectedLevel(2);
    LevelInfoControllor* info = OpenInfo(5);
    ASSERT_NE(info, nullptr);
    GlobalConst::SceneName = SceneType::UIScene;
    info->StartOnClick();
    // Longer than a successful start takes, so a delayed load would have shown by now.
    RunSeconds(2);
    EXPECT_EQ(Profile().GetItemNum(ItemType::Strength), 0);
    EXPECT_FALSE(info->starting());
    EXPECT_EQ(Profile().GetSelectedLevel(), 2);
    EXPECT_EQ(GlobalConst::SceneName, SceneType::UIScene);
    // Once strength is there the same button starts the race.
    Profile().SetItemNum(ItemType::Strength, 2);
    // A refused press must not leave the pop-up in its starting state, or this second press would
    // be ignored and strength would stay at 2.
    info->StartOnClick();
    EXPECT_EQ(Profile().GetItemNum(ItemType::Strength), 1);
}

TEST_F(LevelInfoTest, StuckOnAnEarlyLevelTheRaceIsATestDriveWithTheLentHero) {
    struct Case {
        int level, fails, plays;
        bool testDrive;
    };
    // The false rows each step over one limit: two fails, six plays on level 5, level 11 and level
    // 2. Level 10 still qualifies with ten plays while level 5 does not with six, so the play
    // limit depends on the level.
    const std::vector<Case> cases = {
        {5, 3, 5, true}, {5, 2, 5, false}, {5, 3, 6, false}, {3, 4, 1, true},
        {10, 3, 10, true}, {11, 3, 2, false}, {2, 5, 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("level " + std::to_string(c.level) + " fails " + std::to_string(c.fails) + " plays " +
                     std::to_string(c.plays));
        TearDown();
        SetUp();
        Progress(12, std::vector<int>(11, 1));
        Profile().SetModelState({101});
        Profile().SetItemNum(ItemType::Strength, 3);
        Profile().SetSelectedLevel(c.level);
        // The fail count is set without a level number, so the selected level is set next to it to
        // match the level under test.
        Profile().SetEachLevelFailCount(c.fails);
        // Play counts are indexed by level minus one. For level 5 with five plays the list is {0,
        // 0, 0, 0, 5}.
        std::vector<int> plays(static_cast<size_t>(c.level), 0);
        plays.back() = c.plays;
        Profile().WriteList("LevelCount", {}, plays);
        LevelInfoControllor* info = OpenInfo(c.level);
        ASSERT_NE(info, nullptr);
        // Chooses the one owned hero, 101, so any other selected model after the start must come
        // from the test drive.
        info->SetModelIndex(0);
        info->StartOnClick();
        const int selected = Profile().GetSelectedModel();
        EXPECT_EQ(selected == LevelInfoControllor::kLentModel, c.testDrive) << selected;
        if (!c.testDrive) EXPECT_EQ(selected, 101);
    }
}

TEST_F(LevelInfoTest, AHeroNotOwnedShowsItsBuyButtonInsteadOfStart) {
    Progress(2, {1});
    Profile().SetModelState({101});
    LevelInfoControllor* info = OpenInfo(2);
    ASSERT_NE(info, nullptr);
    ASSERT_GE(info->modelCount, 2);
    // Index 0 is the owned hero and index 1 is not, so one step to the right must swap the two
    // buttons. Exactly one of them is active at a time.
    info->SetModelIndex(0);
    EXPECT_TRUE(info->StartButton->gameObject()->activeSelf());
    EXPECT_FALSE(info->ZaohuanButton->gameObject()->activeSelf());
    info->RightOnClick();
    EXPECT_EQ(info->modelIndex, 1);
    EXPECT_FALSE(info->StartButton->gameObject()->activeSelf());
    EXPECT_TRUE(info->ZaohuanButton->gameObject()->activeSelf());
    // Browsing wraps from the first hero to the last.
    info->LeftOnClick();
    // The first press went from index 1 back to 0; this one steps below 0 and must land on
    // modelCount - 1.
    info->LeftOnClick();
    EXPECT_EQ(info->modelIndex, info->modelCount - 1);
}

TEST_F(LevelInfoTest, BuyingTheShownHeroWithEnoughCoinsOwnsItAndShowsStart) {
    Progress(2, {1});
    Profile().SetModelState({101});
    // Both currencies are plentiful, so the result does not hang on which one the price is in.
    Profile().SetItemNum(ItemType::Coin, 1000000);
    Profile().SetItemNum(ItemType::Jewel, 1000000);
    LevelInfoControllor* info = OpenInfo(2);
    ASSERT_NE(info, nullptr);
    info->SetModelIndex(1);
    const int before = info->modelAllStateIds[1];
    // An id ending in 00 stands for a hero not owned yet, and buying adds one: 200 would become
    // 201. If the hero were owned already, the check for before + 1 would be meaningless.
    ASSERT_EQ(before % 100, 0);
    info->ZaohuanOnClick();
    EXPECT_EQ(info->modelAllStateIds[1], before + 1);
    EXPECT_TRUE(info->StartButton->gameObject()->activeSelf());
    // The pop-up's own id list is not enough; the purchase must also be in the profile, which
    // outlives the screen.
    const std::vector<int> owned = Profile().GetModelState().value_or(std::vector<int>{});
    EXPECT_NE(std::find(owned.begin(), owned.end(), before + 1), owned.end());
}

TEST_F(LevelScreensTest, LockTipShowsOneOfItsTwoTexts) {
    BuildSceneUI(false);
    LockTipControllor* tip = LockTipControllor::Instance;
    ASSERT_NE(tip, nullptr);
    ASSERT_NE(tip->tipText, nullptr);
    tip->InitData(LockTipType::LockTip);
    EXPECT_EQ(tip->tipText->text(), "Turn off on the seventh，\nabout you come to war！");
    // Values outside the enum are accepted too: 7 gives the same text as LockTip and -1 the same
    // as UnlockTip, so there is no value tried here that leaves the label empty.
    tip->InitData(static_cast<LockTipType>(7));
    EXPECT_EQ(tip->tipText->text(), "Turn off on the seventh，\nabout you come to war！");
    tip->InitData(LockTipType::UnlockTip);
    EXPECT_EQ(tip->tipText->text(), "Has been opened，\nimmediately challenge！");
    tip->InitData(static_cast<LockTipType>(-1));
    EXPECT_EQ(tip->tipText->text(), "Has been opened，\nimmediately challenge！");
    Show(M::LockTip);
    // Gives the opening and, further down, the closing time to finish before the manager's current
    // box is read.
    RunSeconds(0.6f);
    EXPECT_EQ(manager->curBoxType, M::LockTip);
    tip->CloseOnClick();
    RunSeconds(0.6f);
    EXPECT_NE(manager->curBoxType, M::LockTip);
    EXPECT_FALSE(tip->gameObject()->activeSelf());
}

TEST_F(LevelScreensTest, AfterARaceTheLoadingPageOpensTheMapAndTheNextLevelsInformation) {
    Progress(3, {3, 1});
    Profile().SetModelState({101, 301});
    Profile().SetSelectedModel(301);
    BuildSceneUI(false);
    // The page is created by hand and its completion step called directly, so the arrival is
    // tested without loading a scene.
    LoadingPage* page = GameObject::Create("LoadingPage")->AddComponent<LoadingPage>();
    // This global tells the loading page which module to open on arrival, so it must be set before
    // LoadUISceneComplete.
    GlobalConst::ShowModuleType = static_cast<int>(M::LevelInfo);
    GlobalConst::SceneName = SceneType::UIScene;
    page->LoadUISceneComplete();
    RunFrames(2);
    ASSERT_NE(LevelInfoControllor::Instance, nullptr);
    EXPECT_EQ(manager->curBoxType, M::LevelInfo);
    EXPECT_EQ(LevelInfoControllor::Instance->levelId, 3);
    EXPECT_EQ(LevelInfoControllor::Instance->modelIndex, 2);  // type 3's place in the showcase
    ASSERT_NE(LevelSelectControllor::Instance, nullptr);
    // The map must be active along with the pop-up, so that closing the information leaves the
    // player on the map.
    EXPECT_TRUE(LevelSelectControllor::Instance->gameObject()->activeSelf());
    EXPECT_EQ(LevelInfoControllor::Instance->LevelText->text(), "Race 3");
}

TEST_F(LevelScreensTest, AfterTheRaceThatOpenedTheEndlessModeTheLockTipSaysSo) {
    BuildSceneUI(false);
    LoadingPage* page = GameObject::Create("LoadingPage")->AddComponent<LoadingPage>();
    LockTipControllor* tip = LockTipControllor::Instance;
    ASSERT_NE(tip, nullptr);
    // Puts the other text in first, so the check at the end passes only if the loading page itself
    // switches the tip.
    tip->InitData(LockTipType::LockTip);
    GlobalConst::ShowModuleType = static_cast<int>(M::LockTip);
    page->LoadUISceneComplete();
    RunSeconds(0.6f);
    EXPECT_EQ(manager->curBoxType, M::LockTip);
    EXPECT_EQ(tip->tipText->text(), tip->tipStr2);
}

TEST_F(LevelScreensTest, InTheOpenLevelsPayVersionTheMapOpensEveryLevelAfterTheFourth) {
    struct Case {
        int current, after;
    };
    const int last = GlobalConst::MaxLevel();
    // The unlocking starts above level 4: a player at 4 stays there, while 5 and 6 jump to the
    // last level. The last level has nowhere further to go.
    for (const Case c : {Case{6, last}, Case{4, 4}, Case{5, last}, Case{last, last}}) {
        SCOPED_TRACE(c.current);
        TearDown();
        SetUp();
        // Set after SetUp and before the map opens, since opening the map is what moves the
        // current level.
        PlayerData::Hooks::PayVersionType = [] { return PlayerData::kGuangDianPayVersion; };
        Progress(c.current, std::vector<int>(static_cast<size_t>(c.current - 1), 2));
        LevelSelectControllor* map = OpenMap();
        ASSERT_NE(map, nullptr);
        EXPECT_EQ(Profile().GetCurrentChallengeLevel(), c.after);
        EXPECT_EQ(map->CurChallengeLevel, c.after);
        if (c.after == last && c.current < last) {
            // Levels jumped over get an entry of 0 stars. From level 6 the profile starts with
            // five entries, and afterwards level 6 and the last level both read 0.
            EXPECT_EQ(Profile().GetLevelStarState(c.current), 0);
            EXPECT_EQ(Profile().GetLevelStarState(last), 0);
            EXPECT_FALSE(map->Item(last - 1)->lockFlag);
        }
        // The hook is static and would otherwise carry this pay version into the next case and
        // into other tests.
        PlayerData::Hooks::PayVersionType = nullptr;
    }
}
}  // namespace

namespace {
class LevelKeysTest : public LevelScreensTest {
protected:
    static UIButton* Focused() {
        PublicSceneObject* shared = PublicSceneObject::Existing();
        // Null covers both cases of having no cursor: no shared object yet, or no item in focus.
        return shared ? shared->focusPoint.curFocusItem : nullptr;
    }
    // Presses `key` until `target` has the cursor; false after `tries` presses.
    bool FocusBy(SDL_Keycode key, UIButton* target, int tries = 24) {
        // The focus is checked before each press, so no key is sent when the target already has
        // it, and the limit on tries stops a target that cannot be reached from looping forever.
        for (int i = 0; i < tries && Focused() != target; ++i) PressKey(key);
        return Focused() == target;
    }
};

TEST_F(LevelKeysTest, TheCursorWalksTheOpenLevelsAndTheMapFollowsIt) {
    Progress(26, std::vector<int>(25, 2));
    LevelSelectControllor* map = OpenMap();
    ASSERT_NE(map, nullptr);
    RunSeconds(0.5f);
    // Walk left to level 20, then right to the current level: the map scrolls
    // so that the focused button stays in view.
    ASSERT_TRUE(FocusBy(SDLK_LEFT, map->Item(20)->button(), 40));
    // Only keys were pressed, so this offset shows that moving the cursor scrolls the map by the
    // same clamped rule as SetCenterPosition.
    EXPECT_FLOAT_EQ(map->scrollArea->offset(), LevelSelectControllor::ShiftFor(map->Item(20)->transform()->localPosition().x));
    ASSERT_TRUE(FocusBy(SDLK_RIGHT, map->Item(26)->button(), 40));
    EXPECT_FLOAT_EQ(map->scrollArea->offset(), LevelSelectControllor::ShiftFor(map->Item(26)->transform()->localPosition().x));
    // Locked levels are no stop for the cursor.
    for (int i = 0; i < 6; ++i) {
        // The cursor stands on level 26, the last open one. It may leave the road, but after each
        // of the six presses it must not be on any of the locked levels 27 to 40.
        PressKey(SDLK_RIGHT);
        for (int level = 27; level <= 40; ++level) EXPECT_NE(Focused(), map->Item(level)->button());
    }
}

TEST_F(LevelKeysTest, TheFirstArrowOffTheRoadLandsOnTheLevelToPlay) {
    Progress(6, {3, 2, 2, 1, 2});
    LevelSelectControllor* map = OpenMap();
    ASSERT_NE(map, nullptr);
    RunSeconds(0.5f);
    PublicSceneObject* shared = PublicSceneObject::Existing();
    ASSERT_NE(shared, nullptr);
    UIButton* back = map->transform()->Find("BackButton")->gameObject()->GetComponent<UIButton>();
    ASSERT_NE(back, nullptr);
    // From the back button (as from the property bar's buttons) a sideways
    // arrow goes onto the road, to the current level, not along the bar.
    for (SDL_Keycode key : {SDLK_RIGHT, SDLK_LEFT}) {
        // The cursor is put back before each key, because the first press has already moved it to
        // level 6.
        shared->focusPoint.SetCurrentFocusItem(back);
        RunFrames(1);
        PressKey(key);
        EXPECT_EQ(Focused(), map->Item(6)->button()) << (key == SDLK_RIGHT ? "right" : "left");
    }
    // Level 6 still has the cursor from the last round of the loop, so Enter opens that level.
    PressKey(SDLK_RETURN);
    RunSeconds(0.6f);
    EXPECT_EQ(manager->curBoxType, M::LevelInfo);
}

TEST_F(LevelKeysTest, KeysAloneOpenALevelAndStartItsRace) {
    Progress(5, {3, 2, 2, 1});
    Profile().SetItemNum(ItemType::Strength, 4);
    LevelSelectControllor* map = OpenMap();
    ASSERT_NE(map, nullptr);
    RunSeconds(0.5f);
    // Level 3 is neither the current level 5 nor the place the map opens at, so the pop-up and the
    // race must follow the cursor rather than the progress.
    ASSERT_TRUE(FocusBy(SDLK_LEFT, map->Item(3)->button(), 40));
    PressKey(SDLK_RETURN);
    RunSeconds(0.6f);
    ASSERT_EQ(manager->curBoxType, M::LevelInfo);
    LevelInfoControllor* info = LevelInfoControllor::Instance;
    EXPECT_EQ(info->levelId, 3);
    // The cursor starts out from the start button's place: up to the hero, down to start.
    PressKey(SDLK_UP);
    // Four presses are enough to come back down from the hero; more would mean that the pop-up's
    // focus path had changed.
    ASSERT_TRUE(FocusBy(SDLK_DOWN, info->StartButton, 4));
    GlobalConst::SceneName = SceneType::UIScene;
    PressKey(SDLK_RETURN);
    // The second Enter comes while the start is under way and must not spend again: strength goes
    // from 4 to 3 only.
    PressKey(SDLK_RETURN);
    EXPECT_EQ(Profile().GetItemNum(ItemType::Strength), 3);
    RunSeconds(1.6f);
    EXPECT_EQ(GlobalConst::SceneName, SceneType::GameScene);
    EXPECT_EQ(Profile().GetSelectedLevel(), 3);
}
}  // namespace
