/*
 * Drives the main menu, the strength bar and the pop-ups around them through their controllers and
 * through key presses, then checks the player's profile, the labels and which objects are active.
 * The profile singleton is the state shared by test and screens: a test typically fills it in,
 * builds the scene UI, which reads it, and then acts. Time comes from a hand-moved clock, so
 * strength recovery over many minutes is tested without waiting. Loops that need a fresh session
 * for each case call the fixture's teardown and setup themselves.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include "audio/AudioManger.h"
#include "platform/audio/AudioSystem.h"
#include "data/ItemType.h"
#include "data/ModelData.h"
#include "data/StrengthData.h"
#include "foundation/GlobalConst.h"
#include "platform/core/Application.h"
#include "platform/core/GameObject.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UISlider.h"
#include "profile/PlayerData.h"
#include "screens/menu/ExitGameControllor.h"
#include "screens/menu/MainInterfaceControllor.h"
#include "screens/menu/PropertyDisplayControllor.h"
#include "screens/menu/SettingControllor.h"
#include "screens/menu/StrengthControllor.h"
#include "screens/menu/StrengthItem.h"
#include "screens/menu/ToolController.h"
#include "support/scene/SceneUIFixture.h"
#include "ui/showcase/HeroShowcase.h"
#include "ui/widgets/PagePoint.h"
#include "ui/modules/DialogBox.h"
#include "ui/modules/PublicSceneObject.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UISystem.h"

namespace {
using M = UISceneModuleType;
using Clock = std::chrono::system_clock;

// A wall clock the test moves by hand.
Clock::time_point g_now;

// Shared base for the menu tests. Besides the scene fixture it owns two pieces of global state,
// the profile's clock hook and the quit request, and puts both back in TearDown so that one test
// can't affect the next.
class MainMenuTest : public SceneUIFixture {
protected:
    // The base runs first, since it sets up the session that the hook serves. The clock restarts
    // at the same instant each time, 55 years of 365 days after the epoch, so a test that advanced
    // it leaves nothing behind. The lambda reads g_now on each call, which is why Advance takes
    // effect at once.
    void SetUp() override {
        SceneUIFixture::SetUp();
        g_now = Clock::time_point{} + std::chrono::hours(24 * 365 * 55);
        PlayerData::Hooks::Now = [] { return g_now; };
    }
    // Undoes SetUp in reverse: the hook goes before the base is torn down. The quit reset is
    // needed because confirming the exit pop-up leaves a request standing that outlives the test.
    void TearDown() override {
        PlayerData::Hooks::Now = nullptr;
        Application::ResetQuit();
        SceneUIFixture::TearDown();
    }
    // Builds the UI and shows the menu, with two frames for it to settle. Profile values that the
    // menu should open with must be stored before this call. The result can be null, so callers
    // assert on it before use.
    MainInterfaceControllor* OpenMenu() {
        BuildSceneUI(false);
        Show(M::MainInterface);
        RunFrames(2);
        return Controller<MainInterfaceControllor>(M::MainInterface);
    }
    static PlayerData& Profile() { return PlayerData::Instance(); }
    // Finds a label by its path below the module. A module, object or label that isn't there gives
    // a "<missing ...>" text instead of a crash, so the failed comparison prints the path that was
    // looked for.
    std::string Text(M module, const std::string& path) {
        Transform* t = Module(module) ? Module(module)->Find(path) : nullptr;
        auto* label = t ? t->gameObject()->GetComponent<UILabel>() : nullptr;
        return label ? label->text() : "<missing " + path + ">";
    }
    // False has three causes: no such module, no such path, or an object that is off itself or has
    // a parent that is off. The checks on optional buttons depend on this, as they treat absent
    // and hidden alike.
    bool Active(M module, const std::string& path) {
        Transform* t = Module(module) ? Module(module)->Find(path) : nullptr;
        return t && t->gameObject()->activeInHierarchy();
    }
    // Moves only the profile's clock. No frames run, so countdowns that tick with frames don't
    // move along with it.
    static void Advance(std::chrono::seconds s) { g_now += s; }
};

// An entry id is 100 times the hero's type plus its level, so 302 is type 3 at level 2 and 200 is
// type 2 not yet owned. Indices are the type minus one, which puts type 3 at index 2.
TEST_F(MainMenuTest, ShowcaseHoldsOneEntryPerTypeWithTheUnownedAtLevelZero) {
    Profile().SetModelState({101, 302});
    Profile().SetSelectedModel(302);
    MainInterfaceControllor* menu = OpenMenu();
    ASSERT_NE(menu, nullptr);
    const int types = ModelData::Instance().GetUseModelDataCount();
    ASSERT_GE(types, 3);
    ASSERT_EQ(menu->modelCount, types);
    std::vector<int> expected, unowned;
    for (int t = 1; t <= types; ++t) {
        // With five types this gives the ids 101, 200, 302, 400, 500 and the unowned indices 1, 3,
        // 4.
        expected.push_back(t == 1 ? 101 : t == 3 ? 302 : 100 * t);
        if (t != 1 && t != 3) unowned.push_back(t - 1);
    }
    EXPECT_EQ(menu->modelAllStateIds, expected);
    EXPECT_EQ(menu->DisableModelIndexList, unowned);
    // The selected hero is the one on show, in the showcase too.
    EXPECT_EQ(menu->modelIndex, 2);
    ASSERT_NE(menu->showcase, nullptr);
    EXPECT_EQ(menu->showcase->Count(), types);
    EXPECT_EQ(menu->showcase->shownIndex(), 2);
    EXPECT_EQ(Text(M::MainInterface, "Hero/NamePlate/Name"), ModelData::Instance().GetName(302) + " Lvl2");
}

// Checks that the menu's index, the showcase and the page dots stay in step on every turn, whether
// it came from the arrow or from a swipe.
TEST_F(MainMenuTest, ArrowsAndSwipesTurnTheShowcaseAndWrap) {
    MainInterfaceControllor* menu = OpenMenu();
    ASSERT_NE(menu, nullptr);
    const int last = menu->modelCount - 1;
    menu->modelIndex = 0;
    struct Step {
        const char* what;
        float swipe;  // 0: the left arrow; otherwise a swipe of this many units (positive to the right)
        int expected;
    };
    // The steps run as a chain: each starts from the entry the one before it left on show, so
    // reordering them changes the expected values. The limit is strict, with 30 units ignored and
    // 31 turning, and a long swipe of 200 still turns one entry.
    const Step steps[] = {
        {"left arrow wraps to the last", 0, last},
        {"swipe of exactly 30 to the left does nothing", -30, last},
        {"swipe of 31 to the left turns right, wrapping to the first", -31, 0},
        {"swipe of 30 to the right does nothing", 30, 0},
        {"swipe of 31 to the right turns left, wrapping to the last", 31, last},
        {"swipe of 200 to the left turns right once", -200, 0},
    };
    for (const Step& s : steps) {
        if (s.swipe == 0) {
            menu->LeftOnClick();
        } else {
            // Only the distance between press and release counts here: a swipe of -31 goes down at
            // x 100 and comes up at x 69.
            menu->SlideOnDown({100, 0});
            menu->SlideOnUp({100 + s.swipe, 0});
        }
        EXPECT_EQ(menu->modelIndex, s.expected) << s.what;
        EXPECT_EQ(menu->showcase->shownIndex(), s.expected) << s.what;
        ASSERT_NE(menu->pagePoint, nullptr);
        EXPECT_EQ(menu->pagePoint->curPageIndex, s.expected) << s.what;
    }
}

// Buying turns the level-zero id into level one, such as 200 into 201, and takes exactly the
// price. A failed purchase must leave the profile, the entry and the name plate as they were.
TEST_F(MainMenuTest, BuyingAHeroNeedsItsPrice) {
    struct Case {
        const char* what;
        int type;
        int extra;  // currency held beyond the price (negative: short by that much)
        bool bought;
    };
    const Case cases[] = {
        {"coin-priced hero with exactly its price", 2, 0, true},
        {"coin-priced hero one coin short", 2, -1, false},
        {"jewel-priced hero with more than its price", 4, 5, true},
        {"jewel-priced hero one jewel short", 4, -1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The tables belong to the session, which each case starts afresh.
        const ModelData& models = ModelData::Instance();
        Profile().SetModelState({101});
        Profile().SetSelectedModel(101);
        const int id = 100 * c.type;
        // Any cost type other than "Coin" is treated as jewels, and this choice also decides which
        // price label and which message are expected below.
        const ItemType currency = models.GetUpgradeCostType(id) == "Coin" ? ItemType::Coin : ItemType::Jewel;
        const int price = models.GetUpgradeCost(id);
        Profile().SetItemNum(currency, price + c.extra);
        MainInterfaceControllor* menu = OpenMenu();
        ASSERT_NE(menu, nullptr);
        menu->SetModelIndex(c.type - 1);
        EXPECT_EQ(Text(M::MainInterface, "Info/ZaohuanBtn/" + std::string(currency == ItemType::Coin ? "CoinType" : "JewelType") + "/Price"),
                  std::to_string(price));
        EXPECT_EQ(Text(M::MainInterface, "Info/ZaohuanBtn/" + std::string(currency == ItemType::Coin ? "CoinType" : "JewelType") + "/Text"), "Buy");
        menu->ZaohuanOnClick();
        // The stored state is optional. An empty list stands in when there is none, so the search
        // simply finds nothing.
        const std::vector<int> owned = Profile().GetModelState().value_or(std::vector<int>{});
        const bool has = std::find(owned.begin(), owned.end(), id + 1) != owned.end();
        EXPECT_EQ(has, c.bought);
        // After a purchase what remains is the extra, for example 5 when 5 more than the price was
        // held. When one short, the full price - 1 must still be there.
        EXPECT_EQ(Profile().GetItemNum(currency), c.bought ? c.extra : price + c.extra);
        EXPECT_EQ(menu->modelAllStateIds[static_cast<size_t>(c.type - 1)], c.bought ? id + 1 : id);
        const std::string name = Text(M::MainInterface, "Hero/NamePlate/Name");
        // The name plate adds a level only for an owned hero; an unowned one shows the bare name.
        EXPECT_EQ(name, c.bought ? models.GetName(id) + " Lvl1" : models.GetName(id));
        if (!c.bought) {
            EXPECT_TRUE(LogContains(currency == ItemType::Coin ? "gift offer 6" : "gift offer 8"));
            // Until the offers exist the player is told on screen what is short, and briefly.
            DialogBox* box = DialogBox::Instance;
            ASSERT_NE(box, nullptr);
            EXPECT_TRUE(box->gameObject()->activeInHierarchy());
            ASSERT_NE(box->TextInfo, nullptr);
            EXPECT_EQ(box->TextInfo->text(), currency == ItemType::Coin ? "Not enough coins for this hero yet!"
                                                                       : "Not enough jewels for this hero yet!");
            // The wait has to outlast the message's time on screen, because the next line expects
            // it to have closed by itself.
            RunSeconds(2.2f);
            EXPECT_FALSE(box->gameObject()->activeInHierarchy());
        }
        // Ends this case's session and starts another, so purchases and the open message don't
        // carry over. The pair leaves a session standing, which the framework's own TearDown then
        // closes after the last case.
        TearDown();
        SetUp();
    }
}

// The price of an upgrade sits on the row of the level being reached: going from 101 to 102 costs
// what row 102 says. Holding exactly that amount lets the first upgrade succeed and leaves 0, so
// the second must fail.
TEST_F(MainMenuTest, UpgradingTheShownHeroSpendsTheNextLevelsPrice) {
    const ModelData& models = ModelData::Instance();
    Profile().SetModelState({101});
    Profile().SetSelectedModel(101);
    const int price = models.GetUpgradeCost(102);
    Profile().SetItemNum(ItemType::Coin, price);
    MainInterfaceControllor* menu = OpenMenu();
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(Text(M::MainInterface, "Info/ZaohuanBtn/CoinType/Text"), "Up");
    EXPECT_EQ(Text(M::MainInterface, "Info/ZaohuanBtn/CoinType/Price"), std::to_string(price));
    menu->UpgradeModelEvent();
    EXPECT_EQ(menu->shownEntry(), 102);
    EXPECT_EQ(Profile().GetItemNum(ItemType::Coin), 0);
    EXPECT_EQ(Text(M::MainInterface, "Hero/NamePlate/Name"), models.GetName(102) + " Lvl2");
    // Too little for the next one: nothing changes and the coin offer opens.
    menu->UpgradeModelEvent();
    EXPECT_EQ(menu->shownEntry(), 102);
    EXPECT_EQ(Profile().GetItemNum(ItemType::Coin), 0);
    EXPECT_TRUE(LogContains("gift offer 6"));
    // An owned hero's button leads to the character screen when it exists.
    if (manager->Controller(M::CharacterDetail)) {
        menu->ZaohuanOnClick();
        EXPECT_EQ(manager->curBoxType, M::CharacterDetail);
    }
}

// The top id is built from the table, for example 105 if type 1 had five levels, so the test
// follows changes to the table.
TEST_F(MainMenuTest, TheTopLevelShowsTheMaxLevelButtonInsteadOfAPrice) {
    const int top = 100 + ModelData::Instance().GetMaxLevel(101);
    Profile().SetModelState({top});
    Profile().SetSelectedModel(top);
    OpenMenu();
    EXPECT_FALSE(Active(M::MainInterface, "Info/ZaohuanBtn"));
    EXPECT_TRUE(Active(M::MainInterface, "Info/MaxLevelBtn"));
}

// The count simulates paying level after level from what is held, keeping coins and jewels apart,
// and stops at the first row that can't be paid.
TEST_F(MainMenuTest, UpgradeBadgeCountsTheUpgradesThePlayerCanPayInARow) {
    const ModelData& models = ModelData::Instance();
    // Type 3 climbs with coins, then jewels: a jewel row too dear stops the count.
    ASSERT_EQ(models.GetUpgradeCostType(302), "Coin");
    ASSERT_EQ(models.GetUpgradeCostType(303), "Coin");
    ASSERT_EQ(models.GetUpgradeCostType(304), "Jewel");
    const int c2 = models.GetUpgradeCost(302), c3 = models.GetUpgradeCost(303);
    const int j4 = models.GetUpgradeCost(304), j5 = models.GetUpgradeCost(305);
    struct Case {
        const char* what;
        int id, coins, jewels, expected;
    };
    // From 301, c2 + c3 - 1 coins pay for 302 but fall one short of 303, so the count is 1
    // although jewels are left. From 303, j4 + j5 - 1 jewels pay for 304 and leave j5 - 1, again
    // 1. For the unowned 300 the hero's own price makes 1, and with no coins the coin-priced 302
    // can't add to it.
    const Case cases[] = {
        {"one coin short of the first", 301, c2 - 1, 1000, 0},
        {"the first only", 301, c2 + c3 - 1, 1000, 1},
        {"both coin rows, then too few jewels", 301, c2 + c3, j4 - 1, 2},
        {"every level", 301, c2 + c3, j4 + j5, 4},
        {"from the third level", 303, 0, j4 + j5 - 1, 1},
        {"at the top there is nothing to count", 305, 100000, 100000, 0},
        {"not owned, price held", 300, 0, models.GetZhaohuanCost(300), 1},
        {"not owned, one short", 300, 0, models.GetZhaohuanCost(300) - 1, 0},
    };
    for (const Case& c : cases) {
        // Both balances are set for every case, since the cases share one profile and leftovers
        // would raise the next count.
        Profile().SetItemNum(ItemType::Coin, c.coins);
        Profile().SetItemNum(ItemType::Jewel, c.jewels);
        EXPECT_EQ(ToolController::GetTipCounnt(c.id), c.expected) << c.what;
    }
    // The badge by the button shows the same count and hides at zero.
    Profile().SetModelState({101, 301});
    Profile().SetSelectedModel(301);
    Profile().SetItemNum(ItemType::Coin, c2 + c3);
    Profile().SetItemNum(ItemType::Jewel, 0);
    OpenMenu();
    EXPECT_TRUE(Active(M::MainInterface, "Info/ZaohuanBtn/Badge"));
    EXPECT_EQ(Text(M::MainInterface, "Info/ZaohuanBtn/Badge/Count"), "2");
    Profile().SetItemNum(ItemType::Coin, 0);
    // Refreshes the badge directly after the balance changed, so the check covers the hiding at
    // zero and not when the menu chooses to refresh.
    Controller<MainInterfaceControllor>(M::MainInterface)->SetUpgradeCount();
    EXPECT_FALSE(Active(M::MainInterface, "Info/ZaohuanBtn/Badge"));
}

// Counts of zero or below give an empty text. The flag caps the text above 99: 100 becomes "99+"
// with it and stays "100" without it.
TEST_F(MainMenuTest, BadgeTexts) {
    struct Case {
        int count;
        bool wheel;
        const char* expected;
    };
    const Case cases[] = {{0, false, ""}, {-3, true, ""}, {1, false, "1"}, {99, true, "99"}, {100, true, "99+"}, {100, false, "100"}};
    for (const Case& c : cases) EXPECT_EQ(MainInterfaceControllor::BadgeText(c.count, c.wheel), c.expected) << c.count;
}

// Recovery is worked out from the stored time on return, not ticked while away. A stored time of 0
// counts as never set and is replaced by the present when the bar is built, which gives the 35
// minutes a starting point.
TEST_F(MainMenuTest, StrengthRegeneratesAcrossThirtyFiveMinutesInTheBackground) {
    Profile().SetItemNum(ItemType::Strength, 2);
    Profile().SetStrengthRecoverLT(0);  // never set
    BuildSceneUI(false);
    auto* bar = Controller<PropertyDisplayControllor>(M::PropertyDisplay);
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(Profile().GetStrengthRecoverLT(), PropertyDisplayControllor::NowTicks());
    EXPECT_TRUE(bar->countingDown());
    bar->OnApplicationPause(true);
    Advance(std::chrono::minutes(35) + std::chrono::seconds(40));
    bar->OnApplicationPause(false);
    // 2140 s: seven whole periods of 300 s and 40 s into the eighth.
    EXPECT_EQ(Profile().GetItemNum(ItemType::Strength), 9);
    // The countdown is the rest of the current period, 300 - 40 = 260. The stored time moves
    // forward by whole periods only, so it lies 40 s back and those seconds still count towards
    // the next point.
    EXPECT_EQ(bar->countDownTime, 260);
    EXPECT_EQ(Profile().GetStrengthRecoverLT(), PropertyDisplayControllor::NowTicks() - 40 * PropertyDisplayControllor::kTicksPerSecond);
    EXPECT_EQ(Text(M::PropertyDisplay, "Strength/Count"), "9");
    EXPECT_TRUE(bar->timerShown());
}

TEST_F(MainMenuTest, StrengthRecomputedOnReturn) {
    struct Case {
        const char* what;
        int strength;
        int awaySeconds;
        int expectedStrength;
        int expectedCountDown;
        int expectedStoredBack;  // seconds before now of the stored time
        bool counting;
    };
    // For 1000 s there are three periods of 300 and 100 over, which leaves 200 on the countdown
    // and a stored time 100 s back. With 9 points the gain is cut at 10, yet the stored time and
    // countdown are worked out the same way. 5000 s is sixteen periods and 200 over, so 100 is
    // left, while 14 points are neither raised nor cut to 10.
    const Case cases[] = {
        {"1000 s with 4: three points, 200 s left", 4, 1000, 7, 200, 100, true},
        {"1000 s with 9: stops at the limit", 9, 1000, 10, 200, 100, false},
        {"within a second: a fresh period", 5, 0, 5, 300, 0, true},
        {"less than a period: the countdown goes on", 5, 120, 5, 180, 120, true},
        {"bought above the limit stays", 14, 5000, 14, 100, 200, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Profile().SetItemNum(ItemType::Strength, c.strength);
        // The stored time must be set before the UI is built, as the bar reads it then; the time
        // away is measured from here.
        Profile().SetStrengthRecoverLT(PropertyDisplayControllor::NowTicks());
        BuildSceneUI(false);
        auto* bar = Controller<PropertyDisplayControllor>(M::PropertyDisplay);
        ASSERT_NE(bar, nullptr);
        Advance(std::chrono::seconds(c.awaySeconds));
        // Only the return is signalled, with no pause before it, so the result has to come from
        // the stored time alone.
        bar->OnApplicationPause(false);
        EXPECT_EQ(Profile().GetItemNum(ItemType::Strength), c.expectedStrength);
        EXPECT_EQ(bar->countDownTime, c.expectedCountDown);
        EXPECT_EQ(Profile().GetStrengthRecoverLT(),
                  PropertyDisplayControllor::NowTicks() - c.expectedStoredBack * PropertyDisplayControllor::kTicksPerSecond);
        EXPECT_EQ(bar->countingDown(), c.counting);
        // The timer belongs to a bar below the limit of 10; at or above it there is nothing to
        // wait for.
        EXPECT_EQ(bar->timerShown(), c.expectedStrength < 10);
        // Renews the session and also sets the clock back to its starting instant, so each case
        // measures its own time away.
        TearDown();
        SetUp();
    }
}

// A full bar doesn't count, so the time spent full must not be credited. The first point spent has
// to store the present moment, and further spending must not push that moment later, or the
// running period would be lost.
TEST_F(MainMenuTest, SpendingFromAFullBarStartsAFreshPeriod) {
    Profile().SetItemNum(ItemType::Strength, 10);
    BuildSceneUI(false);
    auto* bar = Controller<PropertyDisplayControllor>(M::PropertyDisplay);
    ASSERT_NE(bar, nullptr);
    Show(M::PropertyDisplay);
    RunFrames(2);
    EXPECT_FALSE(bar->timerShown());
    EXPECT_FALSE(bar->countingDown());
    Advance(std::chrono::seconds(50));
    // No frame runs between this and the checks, so the bar must react to the change of the
    // balance itself.
    Profile().AddItemNum(ItemType::Strength, -1);
    EXPECT_TRUE(bar->countingDown());
    EXPECT_TRUE(bar->timerShown());
    EXPECT_EQ(Profile().GetStrengthRecoverLT(), PropertyDisplayControllor::NowTicks());
    // A second point spent while counting keeps the stored time.
    const int64_t stored = Profile().GetStrengthRecoverLT();
    Advance(std::chrono::seconds(5));
    Profile().AddItemNum(ItemType::Strength, -1);
    EXPECT_EQ(Profile().GetStrengthRecoverLT(), stored);
    // Each second of the countdown shows minutes and padded seconds.
    bar->countDownTime = 300;
    bar->StrengthRecoverCountDown();
    EXPECT_EQ(Text(M::PropertyDisplay, "Strength/Timer/Text"), "4:59");
    // The last second ends the period. Two points were spent from 10, so 8 gains one and becomes
    // 9, and the countdown starts over at 300 because the bar is still not full.
    bar->countDownTime = 1;
    bar->StrengthRecoverCountDown();
    EXPECT_EQ(Profile().GetItemNum(ItemType::Strength), 9);
    EXPECT_EQ(bar->countDownTime, 300);
}

// Row ids start at 1 and the list at 0. One unit short must change nothing, and the exact price
// must leave 0 and add the row's count to the 3 points held.
TEST_F(MainMenuTest, StrengthRowsBuyWithTheirCurrency) {
    const StrengthData& table = StrengthData::Instance();
    BuildSceneUI(false);
    auto* popup = Controller<StrengthControllor>(M::Strength);
    ASSERT_NE(popup, nullptr);
    ASSERT_EQ(popup->items.size(), 3u);
    for (int row = 1; row <= 3; ++row) {
        SCOPED_TRACE(row);
        StrengthItem* item = popup->items[static_cast<size_t>(row - 1)];
        EXPECT_EQ(item->iItemID, row);
        EXPECT_EQ(item->count, table.GetCount(row));
        EXPECT_EQ(item->costCount, table.GetCostCount(row));
        Profile().SetItemNum(item->itemType, item->costCount - 1);
        Profile().SetItemNum(ItemType::Strength, 3);
        EXPECT_FALSE(item->Buy());
        EXPECT_EQ(Profile().GetItemNum(ItemType::Strength), 3);
        Profile().SetItemNum(item->itemType, item->costCount);
        EXPECT_TRUE(item->Buy());
        EXPECT_EQ(Profile().GetItemNum(ItemType::Strength), 3 + item->count);
        EXPECT_EQ(Profile().GetItemNum(item->itemType), 0);
    }
}

// The volumes are stored before the UI is built because building it applies them, both to the
// audio and to the sliders.
TEST_F(MainMenuTest, StoredVolumesAreAppliedAtStartAndSlidersStoreThem) {
    Profile().SetMusicVolume(0.3f);
    Profile().SetSoundVolume(0.65f);
    BuildSceneUI(false);
    AudioManger* audio = AudioManger::Instance();
    ASSERT_NE(audio, nullptr);
    // The menus have their own tune.
    EXPECT_EQ(AudioSystem::CurrentMusic(), "UIBackground");
    EXPECT_FLOAT_EQ(audio->MusicVolume(), 0.3f);
    EXPECT_FLOAT_EQ(audio->SoundVolume(), 0.65f);
    auto* settings = Controller<SettingControllor>(M::Setting);
    ASSERT_NE(settings, nullptr);
    ASSERT_NE(settings->MusicValueBar, nullptr);
    ASSERT_NE(settings->SoundValueBar, nullptr);
    EXPECT_FLOAT_EQ(settings->MusicValueBar->value(), 0.3f);
    EXPECT_FLOAT_EQ(settings->SoundValueBar->value(), 0.65f);
    Show(M::Setting);
    // A drag is press, change, frame, release, in that order. The frame in between gives the
    // pop-up a chance to follow the slider before the release.
    settings->MusicVolumeBtDown();
    settings->MusicValueBar->SetValue(0);
    Frame();
    settings->MusicVolumeBtUp();
    settings->SoundVolumeBtDown();
    settings->SoundValueBar->SetValue(0.8f);
    Frame();
    settings->SoundVolumeBtUp();
    // Music pulled down to 0 is stored as the lowest allowed volume, not as 0.
    EXPECT_FLOAT_EQ(Profile().GetMusicVolume(), SettingControllor::kMinMusicVolume);
    EXPECT_FLOAT_EQ(Profile().GetSoundVolume(), 0.8f);
    EXPECT_FLOAT_EQ(audio->SoundVolume(), 0.8f);
    // The next start of the menus applies what was stored.
    audio->SetSoundVolume(1);
    Profile().SetSoundVolume(0.8f);
    SettingControllor::ApplyStoredVolumes();
    EXPECT_FLOAT_EQ(audio->SoundVolume(), 0.8f);
}

// The same key has three results depending on the box in front: it closes a pop-up, opens the quit
// question on the menu, or cancels that question. The waits let each change of box finish before
// the next press.
TEST_F(MainMenuTest, TheBackKeyAsksToQuitOnlyOnTheMainMenu) {
    OpenMenu();
    ASSERT_NE(Controller<ExitGameControllor>(M::ExitGame), nullptr);
    // Over a pop-up the back key closes the pop-up.
    Show(M::Setting);
    RunFrames(2);
    PressKey(SDLK_ESCAPE);
    RunSeconds(0.5f);
    EXPECT_EQ(manager->curBoxType, M::MainInterface);
    EXPECT_FALSE(Module(M::ExitGame)->gameObject()->activeSelf());
    // On the main menu it asks.
    PressKey(SDLK_ESCAPE);
    RunSeconds(0.5f);
    EXPECT_EQ(manager->curBoxType, M::ExitGame);
    EXPECT_TRUE(Module(M::ExitGame)->gameObject()->activeSelf());
    EXPECT_FALSE(Application::QuitRequested());
    // Back again cancels; the second time the player confirms.
    PressKey(SDLK_ESCAPE);
    RunSeconds(0.5f);
    EXPECT_EQ(manager->curBoxType, M::MainInterface);
    EXPECT_FALSE(Application::QuitRequested());
    PressKey(SDLK_ESCAPE);
    RunSeconds(0.5f);
    // Confirming only raises a request that the test can read; the fixture's TearDown clears it.
    Controller<ExitGameControllor>(M::ExitGame)->SureOnClick();
    EXPECT_TRUE(Application::QuitRequested());
}

TEST_F(MainMenuTest, FeatureButtonsShowOnlyForModulesThatExist) {
    OpenMenu();
    RunFrames(2);
    struct Case {
        const char* button;
        M module;
    };
    const Case cases[] = {{"Features/SettingBtn", M::Setting}, {"Features/ComplainBtn", M::Complain},
                          {"Features/ShopBtn", M::Shop},       {"Features/TurnplateBtn", M::Turnplate},
                          {"Features/SignInBtn", M::SignIn},   {"Features/AchieveBtn", M::Achievement}};
    // The expected value is read from the scene itself, so the test holds whichever of these
    // modules are built, and a button without its module must be hidden.
    for (const Case& c : cases)
        EXPECT_EQ(Active(M::MainInterface, c.button), manager->Controller(c.module) != nullptr) << c.button;
    // The property bar's buttons likewise: coins and jewels need the shop.
    Show(M::PropertyDisplay);
    RunFrames(2);
    EXPECT_EQ(Active(M::PropertyDisplay, "Coin/Add"), manager->Controller(M::Shop) != nullptr);
    EXPECT_EQ(Active(M::PropertyDisplay, "Jewel/Add"), manager->Controller(M::Shop) != nullptr);
    // Buying strength has its own pop-up and doesn't go through the shop, so this button is
    // expected in every case.
    EXPECT_TRUE(Active(M::PropertyDisplay, "Strength/Add"));
}
}  // namespace


namespace {
// Adds nothing to the fixture; it gives the test below a suite name of its own.
class MainMenuKeysTest : public MainMenuTest {};

// A newcomer with only keys: the first arrow press takes the cursor to the
// level map button, Return opens the level map (which opens the first level's
// information for a newcomer), and Escape comes back without asking to quit.
TEST_F(MainMenuKeysTest, KeysAloneLeadFromTheMainMenuIntoTheLevelMap) {
    OpenMenu();
    RunSeconds(1);
    PublicSceneObject* shared = PublicSceneObject::Existing();
    ASSERT_NE(shared, nullptr);
    // Looks the cursor's item up anew on each call, since key presses change it, and gives an
    // empty name when nothing is focused.
    auto focused = [&] {
        return shared->focusPoint.curFocusItem ? shared->focusPoint.curFocusItem->gameObject()->name() : std::string();
    };
    PressKey(SDLK_DOWN);
    RunFrames(3);
    EXPECT_EQ(focused(), "LevelGameButton");
    PressKey(SDLK_RETURN);
    RunSeconds(1);
    ASSERT_NE(manager->curBoxType, M::MainInterface);
    EXPECT_TRUE(manager->curBoxType == M::LevelSelect || manager->curBoxType == M::LevelInfo)
        << static_cast<int>(manager->curBoxType);
    // Only the level map's buttons answer now: the main menu's are not on the cursor's list.
    for (UIButton* b : shared->curSelectBtnList) {
        ASSERT_NE(b, nullptr);
        // Checks the module's own object apart from its descendants, so a button sitting on the
        // root would be caught as well.
        EXPECT_FALSE(Module(M::MainInterface)->gameObject() == b->gameObject() ||
                     b->transform()->IsChildOf(Module(M::MainInterface)))
            << b->gameObject()->name();
    }
    // How many presses are needed depends on whether the level information is open over the map,
    // so up to three are allowed. The loop must stop as soon as the menu is back, because one more
    // Escape there would open the quit question.
    for (int i = 0; i < 3 && manager->curBoxType != M::MainInterface; ++i) {
        PressKey(SDLK_ESCAPE);
        RunSeconds(0.6f);
    }
    EXPECT_EQ(manager->curBoxType, M::MainInterface);
    EXPECT_FALSE(Module(M::ExitGame)->gameObject()->activeSelf());
}
// Keys only: the locked endless button opens its tip, the tip's button closes
// it, and the cursor is back on the endless button, shown, with no arrow pressed.
TEST_F(MainMenuTest, ClosingTheEndlessLockTipPutsTheFocusBackOnItsButton) {
    Profile().SetCurrentChallengeLevel(1);  // the endless mode is still locked
    OpenMenu();
    RunSeconds(0.7f);  // the layer's buttons and the property bar's are on the grid
    PublicSceneObject* shared = PublicSceneObject::Existing();
    ASSERT_NE(shared, nullptr);
    auto focusedName = [&] {
        UIButton* b = shared->focusPoint.curFocusItem;
        return b ? b->gameObject()->name() : std::string("<none>");
    };
    // The limit of 8 presses keeps a broken grid from looping for ever; the assertion after it
    // then reports where the cursor ended up.
    for (int i = 0; i < 8 && focusedName() != "ClassicGameButton"; ++i) PressKey(SDLK_DOWN);
    ASSERT_EQ(focusedName(), "ClassicGameButton");
    // Keeps the button itself, so the later checks compare the very same object and not just one
    // of the same name.
    UIButton* endless = shared->focusPoint.curFocusItem;
    PressKey(SDLK_RETURN);
    RunSeconds(0.7f);
    ASSERT_EQ(manager->curBoxType, M::LockTip);
    PressKey(SDLK_RETURN);  // the tip's own button
    RunSeconds(0.7f);
    ASSERT_EQ(manager->curBoxType, M::MainInterface);
    EXPECT_EQ(shared->focusPoint.curFocusItem, endless) << focusedName();
    ASSERT_NE(UISystem::Get(), nullptr);
    // The cursor's item and the UI system's focus are held in two places. Both must name the
    // button, or the cursor would be right while the player sees no focus.
    EXPECT_EQ(UISystem::Get()->focus().focused(), endless) << "the focus is not shown";
}
}  // namespace
