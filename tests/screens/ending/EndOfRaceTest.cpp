/*
 * Drives the pause menu, the resume countdown, the revive offer and the result screen in a really
 * running race, and checks what each does to the race, the profile and the scene that follows. The
 * race tests enter a level or the endless run, open a screen or end the race, press its buttons by
 * path and run game time on. For rewards they read the inventory before and after, and compare the
 * difference with the figures on the result screen plus the star awards from the level table.
 * Reloading the profile from its file then shows what was really saved. The two tests of plain
 * rules run on a bare game session, with no race.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>

#include "data/ItemType.h"
#include "data/GameLevelData.h"
#include "data/LevelData.h"
#include "data/ModelData.h"
#include "data/RewardData.h"
#include "data/WuJingConfigData.h"
#include "foundation/ConvertTool.h"
#include "foundation/GlobalConst.h"
#include "platform/core/GameObject.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UIWidget.h"
#include "platform/ui/UISprite.h"
#include "profile/PlayerData.h"
#include "profile/UIGuideType.h"
#include "props/PropControl.h"
#include "race/cars/CarMove.h"
#include "race/flow/CarManager.h"
#include "race/flow/GameController.h"
#include "race/flow/GameData.h"
#include "race/flow/RaceResult.h"
#include "race/scenes/RaceUISeam.h"
#include "screens/character/CharacterDetailControllor.h"
#include "screens/ending/EndOfRaceFixture.h"
#include "screens/ending/GameEndingScoreControllor.h"
#include "screens/ending/GamePauseControllor.h"
#include "screens/ending/GameRebornControllor.h"
#include "screens/ending/GameResumeControllor.h"
#include "ui/modules/DialogBox.h"

namespace {
using M = UISceneModuleType;

// Every inventory count, to see exactly what a commit added.
using Items = std::map<ItemType, int>;
// Asks for item types 1 to 19 whatever their count, so any two readings have the same keys. Gain
// relies on that. A type numbered 20 or above would go unnoticed until the bound is raised.
Items ReadItems() {
    Items items;
    for (int t = 1; t <= 19; ++t) items[static_cast<ItemType>(t)] = PlayerData::Instance().GetItemNum(static_cast<ItemType>(t));
    return items;
}
// Keeps only the types whose count changed; a loss appears as a negative number. Comparing the
// result with an empty map therefore proves that nothing was added and nothing was taken. The
// lookup by at() throws if a type is missing from the earlier reading, so both maps should come
// from ReadItems.
Items Gain(const Items& before, const Items& after) {
    Items gain;
    for (const auto& [type, n] : after)
        if (n != before.at(type)) gain[type] = n - before.at(type);
    return gain;
}
// The star awards of stars first+1 … last of `level`, from the level table.
void AddAwards(Items& into, int level, int first, int last) {
    // With first 1 and last 3 this adds the awards of stars 2 and 3. With first 3 and last 2 the
    // loop does not run, as a win below the record pays no star award.
    for (int k = first + 1; k <= last; ++k) {
        // An award is a list split at '|', each entry being "reward=count". The reward number is
        // not an ItemType itself; RewardData translates it below.
        auto entries = ConvertTool::StringToAnyTypeList<std::string>(LevelData::Instance().GetLevelAwardStar(k, level), '|');
        // A failed ASSERT leaves only this helper. The calling test goes on with whatever awards
        // were added so far, so its comparison will probably fail as well.
        ASSERT_TRUE(entries.has_value());
        for (const std::string& e : *entries) {
            auto parts = ConvertTool::StringToAnyTypeList<int>(e, '=');
            ASSERT_TRUE(parts && parts->size() == 2) << e;
            // Adds to what is there, since an award can be of a type the race itself already paid,
            // such as coins.
            into[RewardData::Instance().GetItemType((*parts)[0])] += (*parts)[1];
        }
    }
}
// A missing object or label gives a marker text with the path instead of a crash, so the failed
// comparison tells which label was not found.
std::string Text(Transform* root, const std::string& path) {
    Transform* t = root ? root->Find(path) : nullptr;
    UILabel* label = t ? t->gameObject()->GetComponent<UILabel>() : nullptr;
    return label ? label->text() : "<no label " + path + ">";
}
// Reads the profile back from its file, as the next start of the game would.
void ReloadFromDisk() {
    // Loads into the one PlayerData object, so references handed out by profile() stay usable
    // after the reload.
    PlayerData& p = PlayerData::Instance();
    p.InitData(p.DataFileName);
}

// Adds shortcuts to the result screen and the expected figures to the fixture that enters and ends
// races.
class EndOfRaceTest : public EndOfRaceFixture {
protected:
    // Looked up afresh on each call because a restart loads a new race scene with its own result
    // screen. Null while there is none, so check it before use where a result is not certain.
    GameEndingScoreControllor* Result() const { return GameEndingScoreControllor::Instance; }
    Transform* ResultRoot() const { return Result() ? Result()->transform() : nullptr; }
    bool WaitButtons() {
        // Waits up to ten seconds of game time. The buttons become active only once the win
        // animation is over; a loss has them active from the start.
        return RunUntil([this] { return Result() && Result()->isButtonEnable; }, 10);
    }
    // The race's figures the pause must hold still.
    struct Snapshot {
        // The comparison is exact, even for the floats: a frozen race must not move by the
        // smallest step, so no tolerance is wanted.
        float playerLen, opponentLen, clock, speedUpLeft;
        long long steps;
        bool operator==(const Snapshot&) const = default;
    };
    // What the commit should have added for a won level race: the figures the
    // screen read (the car may still pick up coins between the finish and the
    // result) and the race's fruit.
    Items WinGain() const {
        // Needs a committed result on screen. Star awards are not included; a test that wins stars
        // adds them with AddAwards. Zero figures are left out because Gain has no entries for
        // unchanged types, and an extra zero would make the maps differ.
        Items gain;
        const RaceResult& r = Result()->result();
        if (r.coins) gain[ItemType::Coin] = r.coins;
        if (r.eggs) gain[ItemType::ColorEgg] = r.eggs;
        for (auto [type, n] : data()->RewardDic)
            if (n > 0) gain[type] += n;
        return gain;
    }
    // The last car in the list stands for the opponents, so the snapshot also catches a rival
    // driving on while the player's car stands still.
    Snapshot Take() const {
        return {player()->moveLen, cars()->carMoveList.back()->moveLen, cars()->playerUseTime,
                player()->propCon->speedUpTime, cars()->raceSteps};
    }
};

TEST_F(EndOfRaceTest, PauseFreezesTheRaceAndEveryTimedState) {
    ASSERT_TRUE(EnterLevel(1));
    Run(1.5f);
    // Half a second of the 4 s is used up before the pause, leaving 3.5 s. The 6 s under the menu
    // would end the speed-up if its timer still ran.
    cars()->StartSpeedUp(player()->propCon, 4);
    Run(0.5f);
    ASSERT_TRUE(player()->propCon->isSpeedUp);
    Show(M::GamePause);
    // The snapshot is taken after this frame, so any movement made while the menu opens is not
    // counted against the pause.
    Frame({}, kFrame);
    ASSERT_TRUE(Showing(M::GamePause));
    EXPECT_TRUE(data()->IsPause());
    const Snapshot paused = Take();
    Run(6);  // longer than the speed-up had left
    EXPECT_EQ(Take(), paused) << "something ran on under the pause menu";
    EXPECT_TRUE(player()->propCon->isSpeedUp);
}

TEST_F(EndOfRaceTest, ContinueCountsThreeTwoOneWithTheBackKeyOffThenResumes) {
    ASSERT_TRUE(EnterLevel(1));
    Run(1);
    Show(M::GamePause);
    Frame({}, kFrame);
    const Snapshot paused = Take();
    Click(M::GamePause, "Panel/ContinueBtn");
    EXPECT_FALSE(Showing(M::GamePause));
    ASSERT_TRUE(Showing(M::GameResume));
    GameResumeControllor* resume = GameResumeControllor::Instance;
    ASSERT_NE(resume, nullptr);
    // Each number stays 1.5 s; the race stays frozen and the back key off throughout.
    struct Step {
        float at;  // seconds since continue
        const char* number;
    };
    // Starts at one frame, the time the click is taken to have used.
    float elapsed = kFrame;
    // With 1.5 s for each number, the 3 gives way at 1.5 s, the 2 at 3.0 s, and the 1 ends at 4.5
    // s. The samples sit 0.1 s from these changes, so a number that is a little too short or too
    // long is caught.
    for (const Step& s : {Step{0.1f, "Countdown_3"}, Step{1.4f, "Countdown_3"}, Step{1.6f, "Countdown_2"},
                          Step{3.1f, "Countdown_1"}, Step{4.4f, "Countdown_1"}}) {
        // Run takes a duration, not a point in time: from the sample at 1.4 s to the one at 1.6 s
        // it runs 0.2 s.
        Run(s.at - elapsed);
        elapsed = s.at;
        EXPECT_EQ(resume->textCountDown->spriteName(), s.number) << "at " << s.at << " s";
        EXPECT_FALSE(BackKeyOn()) << "at " << s.at << " s";
        EXPECT_TRUE(data()->IsPause()) << "at " << s.at << " s";
        EXPECT_TRUE(Showing(M::GameResume));
    }
    // Compared with the snapshot from before the click, so it covers the click and the 4.4 s of
    // countdown together.
    EXPECT_EQ(Take(), paused);
    // The back key does nothing while the countdown runs.
    PressKey(SDLK_ESCAPE);
    // The key press is counted as two frames of 1/60 s, about 0.033 s, not as kFrame steps. The
    // run below then lasts about 0.27 s and stops at 4.7 s, just past the end of the countdown at
    // 4.5 s.
    elapsed += 2 * (1.0f / 60.0f);
    EXPECT_FALSE(Showing(M::GamePause));
    Run(4.7f - elapsed);
    EXPECT_FALSE(data()->IsPause());
    EXPECT_TRUE(BackKeyOn());
    EXPECT_FALSE(Showing(M::GameResume));
    Run(0.5f);
    EXPECT_GT(player()->moveLen, paused.playerLen) << "the race runs again";
}

// The second press acts like the continue button: it closes the menu but goes through the
// countdown, so the race is not running again at once. The 5 s limit leaves half a second beyond
// the 4.5 s countdown.
TEST_F(EndOfRaceTest, TheBackKeyPausesTheRaceAndAgainContinuesIt) {
    ASSERT_TRUE(EnterLevel(1));
    Run(1);
    PressKey(SDLK_ESCAPE);
    ASSERT_TRUE(Showing(M::GamePause));
    EXPECT_TRUE(data()->IsPause());
    PressKey(SDLK_ESCAPE);
    EXPECT_FALSE(Showing(M::GamePause));
    EXPECT_TRUE(Showing(M::GameResume));
    EXPECT_TRUE(RunUntil([this] { return !data()->IsPause(); }, 5));
    EXPECT_FALSE(Showing(M::GameResume));
}

TEST_F(EndOfRaceTest, PauseRestartCostsOneStrengthOrOpensTheOffer) {
    struct Case {
        int strength;
        bool restarts;
    };
    for (const Case c : {Case{3, true}, Case{1, true}, Case{0, false}}) {
        SCOPED_TRACE("strength " + std::to_string(c.strength));
        // Gives each case a fresh game and profile. The first TearDown undoes the SetUp the test
        // framework ran, and the last SetUp is undone by the framework's own TearDown, so the
        // calls stay paired even when an ASSERT leaves the loop early.
        TearDown();
        SetUp();
        ASSERT_TRUE(EnterLevel(2));
        // Set after the level is entered, so this is exactly the count the restart button finds.
        profile().SetItemNum(ItemType::Strength, c.strength);
        CarManager* race = cars();
        MarkRace();
        Show(M::GamePause);
        Frame({}, kFrame);
        PlanRace(false, 2);  // should the menus open, the same race follows
        Click(M::GamePause, "Panel/RestartBtn");
        // 3 becomes 2 and 1 becomes 0, so the last strength still buys a restart. With 0 nothing
        // is charged and the count does not go negative.
        EXPECT_EQ(profile().GetItemNum(ItemType::Strength), c.restarts ? c.strength - 1 : 0);
        EXPECT_EQ(Leaving(), c.restarts);
        if (c.restarts) {
            EXPECT_EQ(GlobalConst::SceneName, SceneType::GameScene);
            EXPECT_TRUE(RunUntilNewRace()) << "the race did not start again";
        } else {
            ASSERT_NE(DialogBox::Instance, nullptr);
            EXPECT_TRUE(DialogBox::Instance->gameObject()->activeInHierarchy()) << "no offer for the missing strength";
            // Gives a scene change that was wrongly started time to show itself before the checks
            // that the old race is still there.
            Run(1);
            // An equal address alone would not prove it is the same race, as a new one may reuse
            // it; hence the check against the mark as well.
            EXPECT_EQ(cars(), race);
            EXPECT_FALSE(NewRaceRunning());
            EXPECT_TRUE(Showing(M::GamePause));
        }
    }
}

TEST_F(EndOfRaceTest, PauseBackToTheMenuLeavesThroughTheLoadingPage) {
    ASSERT_TRUE(EnterLevel(3));
    // Read after entering, so only what leaving costs can make a difference.
    const int strength = profile().GetItemNum(ItemType::Strength);
    Show(M::GamePause);
    Frame({}, kFrame);
    Click(M::GamePause, "Panel/BackMainUIBtn");
    EXPECT_TRUE(Leaving());
    EXPECT_EQ(GlobalConst::SceneName, SceneType::UIScene);
    EXPECT_EQ(GlobalConst::ShowModuleType, static_cast<int>(M::MainInterface));
    EXPECT_EQ(profile().GetItemNum(ItemType::Strength), strength);
    // The scene change is complete only when the race's CarManager is gone; Leaving() above merely
    // shows that it has begun.
    EXPECT_TRUE(RunUntil([] { return !CarManager::Instance; }, 30)) << "the race scene stayed";
}

// The revive offer after a time-out: when it comes, what it costs, what accepting gives.
TEST_F(EndOfRaceTest, ReviveOfferComesAfterAKnockOutAndRevivesWithTimeAndASpeedUp) {
    struct Case {
        const char* name;
        bool endless;
        int level;
        int jewels;
        bool revives;
        int jewelsAfter;
    };
    // A paid revive costs 10 jewels: 25 leave 15, while 9 are one too few and stay untouched. On
    // level 2 it is free, so it works with no jewels at all.
    const Case cases[] = {
        {"paid in jewels", true, 0, 25, true, 15},
        {"too few jewels", true, 0, 9, false, 9},
        {"free on level 2", false, 2, 0, true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        ASSERT_TRUE(c.endless ? EnterEndless() : EnterLevel(c.level));
        // With the guide still ahead, the first revive of a profile would be free and the jewel
        // price would never be asked.
        profile().SetUIGuideToFalse(UIGuideType::GameRebornGuide);
        profile().SetItemNum(ItemType::Jewel, c.jewels);
        const int freeUsed = profile().GetFreeRebornTimes();
        Run(1);
        // Read before the knock-out, as the base for the 20 s that a revive adds to the time
        // limit.
        const float limit = cars()->totalUseTime;
        GameController::Instance->Dead();
        EXPECT_TRUE(data()->IsPause());
        // The offer is due 0.7 s after the knock-out. The two waits look at 0.6 s and again at 0.8
        // s, on either side of it.
        Run(0.6f);
        EXPECT_FALSE(Showing(M::GameReborn)) << "the offer came before 0.7 s";
        Run(0.2f);
        ASSERT_TRUE(Showing(M::GameReborn));
        GameRebornControllor* offer = GameRebornControllor::Instance;
        EXPECT_EQ(offer->bIsFreeReborn, !c.endless);
        const float len = player()->moveLen;
        Click(M::GameReborn, "Panel/RebornBtn");
        EXPECT_EQ(profile().GetItemNum(ItemType::Jewel), c.jewelsAfter);
        EXPECT_EQ(profile().GetFreeRebornTimes(), freeUsed) << "a revive on the first levels is not counted";
        if (!c.revives) {
            EXPECT_TRUE(Showing(M::GameReborn)) << "an unpaid revive keeps the offer open";
            EXPECT_TRUE(data()->IsPause());
            // The checks below need a running race, but here it stays paused under the open offer.
            continue;
        }
        EXPECT_FALSE(Showing(M::GameReborn));
        EXPECT_FALSE(data()->IsPause());
        EXPECT_FLOAT_EQ(cars()->totalUseTime, limit + 20);
        EXPECT_TRUE(player()->propCon->isSpeedUp) << "a revive starts a speed-up";
        Run(0.5f);
        EXPECT_GT(player()->moveLen, len);
        EXPECT_FALSE(Showing(M::GameEndingScore));
    }
}

TEST_F(EndOfRaceTest, OnlyTheFirstReviveOfAProfileIsTheGuidesFreeOne) {
    ASSERT_TRUE(EnterEndless());
    ASSERT_TRUE(profile().GetUIGuideState(UIGuideType::GameRebornGuide)) << "a new profile has the revive guide ahead";
    profile().SetItemNum(ItemType::Jewel, 0);
    // The jewels stay at 0 through both rounds, so only a free revive can close the offer. The
    // first round uses up the guide, and the second finds the same profile without it.
    for (bool free : {true, false}) {
        SCOPED_TRACE(free ? "first revive" : "second revive");
        Run(1);
        GameController::Instance->Dead();
        ASSERT_TRUE(RunUntil([this] { return Showing(M::GameReborn); }, 2));
        EXPECT_EQ(GameRebornControllor::Instance->bIsFreeReborn, free);
        EXPECT_EQ(GameRebornControllor::Instance->isGuideReborn, free);
        Click(M::GameReborn, "Panel/RebornBtn");
        EXPECT_EQ(Showing(M::GameReborn), !free) << "no jewels: only the free revive goes through";
    }
    EXPECT_EQ(profile().GetFreeRebornTimes(), 0) << "the guide's revive is not one of the allowance";
}

TEST_F(EndOfRaceTest, ReviveUpgradeLinkOpensTheCharacterScreenOnTheSelectedHero) {
    // Chosen before the race is entered, so the race already starts with this hero.
    profile().SetSelectedModel(302);
    ASSERT_TRUE(EnterEndless());
    Run(1);
    GameController::Instance->Dead();
    ASSERT_TRUE(RunUntil([this] { return Showing(M::GameReborn); }, 2));
    Click(M::GameReborn, "Panel/UpgradeBtn");
    ASSERT_NE(CharacterDetailControllor::Instance, nullptr);
    EXPECT_TRUE(Showing(M::CharacterDetail));
    // Model ids are the hero's type times 100 plus the level: 302 is type 3 at level 2, and the
    // index counts types from 0, which gives 2.
    EXPECT_EQ(CharacterDetailControllor::Instance->modelIndex, 2) << "not the selected hero's type";
    EXPECT_TRUE(data()->IsPause()) << "the race waits under the character screen";
    // Coins earned meanwhile (a purchase on that screen) show on the offer's badge once it closes.
    GameRebornControllor* offer = GameRebornControllor::Instance;
    // With no coins the badge must be off. The refresh is called by hand here only to set this
    // starting point; after the coins are added below, closing the character screen has to bring
    // the badge up to date by itself.
    profile().SetItemNum(ItemType::Coin, 0);
    offer->RefreshTipsNum();
    EXPECT_FALSE(offer->goTips->activeSelf());
    // Exactly the price of going from 302 to 303, so the badge must read 1.
    profile().SetItemNum(ItemType::Coin, ModelData::Instance().GetUpgradeCost(303));
    CharacterDetailControllor::Instance->Hide();
    Frame({}, kFrame);
    EXPECT_TRUE(Showing(M::GameReborn));
    EXPECT_TRUE(offer->goTips->activeSelf());
    EXPECT_EQ(offer->textTipsNum->text(), "1");
}

// How many successive upgrades the coins pay for, from the character table's prices.
TEST(ReviveUpgradeBadge, CountsTheUpgradesTheCoinsPayFor) {
    // No race is needed, only the shipped tables. The session is created before the tables are
    // read and must stay alive until the end of the test.
    GameSessionOptions options;
    options.resourcesPath = MK_SHIPPED_RESOURCES;
    GameSession session(options);
    ModelData& models = ModelData::Instance();
    // Type 1 has the ids from 101 up to 100 plus its top level. The price stored under an id is
    // what it costs to reach it, so 102 holds the first upgrade.
    const int top = 100 + models.GetMaxLevel(101);
    // The cases use the prices of 102 and 103, so the hero must have at least two upgrades.
    ASSERT_GE(top, 103);
    const int p2 = models.GetUpgradeCost(102), p3 = models.GetUpgradeCost(103);
    // The sum of every price from 102 to top, which makes top - 101 upgrades: with a top of 105
    // that would be the four prices of 102 to 105.
    int all = 0;
    for (int id = 102; id <= top; ++id) all += models.GetUpgradeCost(id);
    struct Case {
        int model, coins, upgrades;
    };
    // One coin below a price must not buy that step, and p2 + p3 - 1 still buys the first. Ten
    // times the full sum stops at the top level. Model 102 with p3 coins shows that counting
    // starts at the hero's own level.
    for (const Case c : {Case{101, 0, 0}, Case{101, p2 - 1, 0}, Case{101, p2, 1}, Case{101, p2 + p3 - 1, 1},
                         Case{101, p2 + p3, 2}, Case{101, all, top - 101}, Case{101, all * 10, top - 101},
                         Case{102, p3, 1}, Case{top, all, 0}})
        EXPECT_EQ(GameRebornControllor::AffordableUpgrades(c.model, c.coins), c.upgrades)
            << "model " << c.model << " with " << c.coins << " coins";
}

// The result must be on screen and already committed when the key press returns, with no further
// game time run, and the race must stay paused beneath it.
TEST_F(EndOfRaceTest, DeclinedReviveLeadsToTheResult) {
    ASSERT_TRUE(EnterEndless());
    Run(1);
    GameController::Instance->Dead();
    ASSERT_TRUE(RunUntil([this] { return Showing(M::GameReborn); }, 2));
    PressKey(SDLK_ESCAPE);  // the back key declines too
    EXPECT_FALSE(Showing(M::GameReborn));
    EXPECT_TRUE(Showing(M::GameEndingScore));
    ASSERT_NE(Result(), nullptr);
    EXPECT_TRUE(Result()->committed());
    EXPECT_TRUE(data()->IsPause());
}

// The commit happens once per race whatever the player does next, and is on disk at once.
TEST_F(EndOfRaceTest, CommitCreditsEachFigureOnceAcrossShowsRestartsAndQuits) {
    ASSERT_TRUE(EnterLevel(4));
    profile().SetItemNum(ItemType::Strength, 5);
    // Read once the strength is set, so that preparation does not count as a gain.
    const Items start = ReadItems();
    const int challenge = profile().GetCurrentChallengeLevel();
    Earnings e;
    e.coins = 37;
    e.eggs = 2;
    // No stars, hence no star awards: the expected gain is then just what WinGain returns.
    e.stars = 0;
    e.fruit = {{static_cast<int>(ItemType::Apple), 3}, {static_cast<int>(ItemType::Grape), 1}};
    const float factor = data()->AddCoinPecent;
    // What a headless run prints comes from here: once, with the committed figures.
    int reported = 0;
    // The result screen must already hold its figures when this is called, since the handler reads
    // them back. It stays set for the rest of the test, so the second race calls it too.
    RaceUISeam::onResult = [&](const RaceResult& r) {
        ++reported;
        EXPECT_EQ(r.coins, Result()->result().coins);
    };
    ASSERT_TRUE(FinishLevel(true, e));
    EXPECT_EQ(reported, 1);
    const Items expected = WinGain();
    EXPECT_EQ(Gain(start, ReadItems()), expected);
    // The expected gain was read from the screen itself, so these checks tie it to the figures the
    // test asked for. Coins and fruit are lower bounds because the car may still pick some up
    // before the result; the eggs must match exactly.
    EXPECT_GE(Result()->result().coins, RaceResult::CreditedCoins(37, factor));
    EXPECT_GE(expected.count(ItemType::Apple) ? expected.at(ItemType::Apple) : 0, 3);
    EXPECT_GE(expected.count(ItemType::Grape) ? expected.at(ItemType::Grape) : 0, 1);
    EXPECT_EQ(Result()->result().eggs, 2);
    // Quit right now: the file already holds it.
    const Items committed = ReadItems();
    ReloadFromDisk();
    EXPECT_EQ(ReadItems(), committed) << "the result was not saved when committed";
    // Showing the screen again (a pop-up closing over it) commits nothing more.
    Result()->Show();
    // The same counts as after the reload: a second commit would add the race's coins, eggs and
    // fruit once more.
    EXPECT_EQ(ReadItems(), committed);
    EXPECT_EQ(reported, 1);
    ASSERT_TRUE(WaitButtons());
    // Restart from the result: one strength, nothing credited again.
    MarkRace();
    Click(M::GameEndingScore, "LevelMode/RightContent/Buttons/RestartBtn");
    Click(M::GameEndingScore, "LevelMode/RightContent/Buttons/RestartBtn");  // a second tap while leaving
    ASSERT_TRUE(RunUntilNewRace());
    Items afterRestart = committed;
    // Of the two taps only one may be charged: 5 strength becomes 4, not 3.
    afterRestart[ItemType::Strength] -= 1;
    EXPECT_EQ(ReadItems(), afterRestart);
    EXPECT_EQ(profile().GetCurrentChallengeLevel(), challenge) << "level 4 was not the challenge level";
    // The second race is credited on its own, once.
    e.fruit.clear();
    e.coins = 10;
    e.eggs = 0;
    ASSERT_TRUE(FinishLevel(true, e));
    // Built on the counts after the restart, so any figure of the first race credited again would
    // show up as too much.
    Items second = afterRestart;
    for (auto [type, n] : WinGain()) second[type] += n;
    EXPECT_EQ(ReadItems(), second);
    ReloadFromDisk();
    EXPECT_EQ(ReadItems(), second);
}

// Stars, their awards and the stars shown, for a first win with 1, 2 and 3 stars
// and for a win below the level's record.
TEST_F(EndOfRaceTest, StarsAndTheirAwards) {
    struct Case {
        int level;
        int oldStars;
        int stars;
    };
    // Level 5 goes from 1 star to 3 and pays the awards of stars 2 and 3 only. Level 6 is won with
    // 2 stars against a record of 3: no award, and the record stays at 3.
    for (const Case c : {Case{1, 0, 1}, Case{2, 0, 2}, Case{3, 0, 3}, Case{5, 1, 3}, Case{6, 3, 2}}) {
        SCOPED_TRACE("level " + std::to_string(c.level) + ", " + std::to_string(c.oldStars) + " -> " +
                     std::to_string(c.stars) + " stars");
        TearDown();
        SetUp();
        ASSERT_TRUE(EnterLevel(c.level));
        if (c.oldStars > 0) profile().SetLevelStarState(c.level, c.oldStars);
        // A win raises the challenge level only when it is won on that level, so each case makes
        // its own level the current one.
        profile().SetCurrentChallengeLevel(c.level);
        const Items start = ReadItems();
        Earnings e;
        e.stars = c.stars;
        ASSERT_TRUE(FinishLevel(true, e));
        Items expected = WinGain();
        AddAwards(expected, c.level, c.oldStars, c.stars);
        EXPECT_EQ(Gain(start, ReadItems()), expected);
        EXPECT_EQ(profile().GetLevelStarState(c.level), std::max(c.oldStars, c.stars));
        EXPECT_EQ(profile().GetCurrentChallengeLevel(), c.level + 1);
        // The buttons wait for the stars to pop in, then the race's stars stand.
        EXPECT_FALSE(Result()->isButtonEnable);
        // FinishLevel returns as soon as the result is committed, while the stars are still
        // popping in, so the locked state can be seen here.
        EXPECT_FALSE(BackKeyOn());
        ASSERT_TRUE(WaitButtons());
        EXPECT_TRUE(BackKeyOn());
        // Shows the stars of this race, not the record: level 6 lights two although three are
        // stored.
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(Result()->transArrStarsFront[static_cast<size_t>(i)]->gameObject()->activeSelf(), i < c.stars)
                << "star " << i;
        EXPECT_EQ(Result()->titleSprite->spriteName(), "text_crosslevel");
        EXPECT_EQ(Result()->textNextLevelBtn->text(), "Next level");
    }
}

// The level panel is wider than a 4:3 screen: it is shown scaled down, whole.
TEST_F(EndOfRaceTest, TheLevelResultFitsNarrowScreens) {
    struct Case {
        int width, height;
    };
    for (const Case c : {Case{1280, 720}, Case{1024, 768}, Case{1600, 720}}) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        TearDown();
        SetUp();
        // Set after SetUp and before the level is entered, so that the scenes are loaded and laid
        // out at this size.
        screenWidth = c.width;
        screenHeight = c.height;
        ASSERT_TRUE(EnterLevel(1));
        ASSERT_TRUE(FinishLevel(true, Earnings{}));
        ASSERT_TRUE(WaitButtons());
        // Positions are measured from the middle of the screen, so a width of 1024 leaves 512 on
        // each side.
        const float half = static_cast<float>(c.width) / 2;  // screen pixels from the centre
        for (const char* edge : {"LevelMode/LeftContent/Rays", "LevelMode/RightContent/Frame"}) {
            Transform* t = ResultRoot()->Find(edge);
            ASSERT_NE(t, nullptr) << edge;
            auto* rect = t->gameObject()->GetComponent<UIWidget>();
            ASSERT_NE(rect, nullptr) << edge;
            // Half the drawn width is the widget's width times its total scale, halved. Added to
            // the distance from the centre it gives the outer edge, on the left or the right
            // alike. One pixel is allowed for rounding: 513 on a 1024 screen.
            const float x = t->position().x, w = rect->width * t->lossyScale().x / 2;
            EXPECT_LE(std::fabs(x) + w, half + 1) << edge << " reaches off the screen";
        }
    }
}

// The score line: seconds for a time-limit win and for a survived elimination,
// the finishing position otherwise.
TEST_F(EndOfRaceTest, TheScoreLineFollowsTheModeAndOutcome) {
    struct Case {
        GameLevelModel model;
        bool win;
        bool seconds;
    };
    // The two modes that show seconds are opposites: LimitTime shows them when won, Weedout when
    // lost. Their other outcome shows the rank, as do Rank and DualMeet.
    const Case cases[] = {{GameLevelModel::Rank, true, false},     {GameLevelModel::Rank, false, false},
                          {GameLevelModel::LimitTime, true, true}, {GameLevelModel::LimitTime, false, false},
                          {GameLevelModel::Weedout, false, true},  {GameLevelModel::Weedout, true, false},
                          {GameLevelModel::DualMeet, true, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(EnumName(c.model)) + (c.win ? " won" : " lost"));
        TearDown();
        SetUp();
        int level = 0;
        // Stops at the first level of the mode, so the test does not depend on level numbers. A
        // level of 0 means that none was found.
        for (int id = 1; id <= GlobalConst::MaxLevel() && !level; ++id)
            if (GameLevelData::Instance().GetGameLevelModelValue(id) == c.model) level = id;
        ASSERT_GT(level, 0) << "no level of this mode";
        ASSERT_TRUE(EnterLevel(level));
        // Lets the clock pass two seconds, so that a score line stuck at zero seconds cannot pass.
        Run(2.5f);
        ASSERT_TRUE(FinishLevel(c.win, Earnings{}));
        const RaceResult& r = Result()->result();
        ASSERT_GE(r.raceTime, 2.0f);
        // The seconds are cut off, not rounded: 2.9 is shown as "2(s)".
        EXPECT_EQ(Text(ResultRoot(), "LevelMode/RightContent/Score/Count"),
                  c.seconds ? std::to_string(static_cast<int>(r.raceTime)) + "(s)" : "Rank " + std::to_string(r.rank));
    }
}

TEST_F(EndOfRaceTest, TheResultIgnoresTheBackKeyWhileTheStarsPopAndThenLeavesForTheMenu) {
    ASSERT_TRUE(EnterLevel(2));
    Earnings e;
    e.stars = 2;
    ASSERT_TRUE(FinishLevel(true, e));
    PressKey(SDLK_ESCAPE);
    // Both ways out, the back key and the close button, are tried while the animation runs. The
    // same key has to work once the buttons are active.
    Click(M::GameEndingScore, "LevelMode/RightContent/Buttons/CloseBtn");
    EXPECT_FALSE(Leaving()) << "a button acted during the win animation";
    ASSERT_TRUE(WaitButtons());
    PressKey(SDLK_ESCAPE);
    EXPECT_TRUE(Leaving());
    EXPECT_EQ(GlobalConst::SceneName, SceneType::UIScene);
    EXPECT_EQ(GlobalConst::ShowModuleType, static_cast<int>(M::MainInterface));
}

TEST_F(EndOfRaceTest, ALostLevelCreditsNothingAndCountsAFailure) {
    ASSERT_TRUE(EnterLevel(3));
    // Makes level 3 the current challenge, so that a loss wrongly treated as a win would raise it
    // to 4.
    profile().SetCurrentChallengeLevel(3);
    const int fails = profile().GetEachLevelFailCount();
    const Items start = ReadItems();
    Earnings e;
    // Every figure is above zero, so each kind of reward would be noticed if the loss paid it out.
    e.coins = 50;
    e.eggs = 4;
    e.stars = 2;
    e.fruit = {{static_cast<int>(ItemType::Pear), 2}};
    ASSERT_TRUE(FinishLevel(false, e));
    // An empty gain also means that no item was taken away.
    EXPECT_EQ(Gain(start, ReadItems()), Items{});
    EXPECT_EQ(profile().GetEachLevelFailCount(), fails + 1);
    EXPECT_EQ(profile().GetCurrentChallengeLevel(), 3);
    EXPECT_EQ(profile().GetLevelStarState(3), 0);
    EXPECT_TRUE(Result()->isButtonEnable) << "a loss has no animation to wait for";
    // Time enough for stars or reward slots to appear late if the win animation were started after
    // a loss.
    Run(3);
    for (Transform* star : Result()->transArrStarsFront) EXPECT_FALSE(star->gameObject()->activeSelf());
    for (Transform* slot : Result()->tranArrProps) EXPECT_FALSE(slot->gameObject()->activeSelf());
    EXPECT_EQ(Text(ResultRoot(), "LevelMode/RightContent/Coin/Count"), "0");
    EXPECT_EQ(Result()->titleSprite->spriteName(), "again_word");
    EXPECT_EQ(Result()->textNextLevelBtn->text(), "Level info");
    ReloadFromDisk();
    EXPECT_EQ(profile().GetEachLevelFailCount(), fails + 1) << "the failure was not saved at once";
}

TEST_F(EndOfRaceTest, EndlessResultShowsAndPaysDistanceCoinsJewelsAndEggs) {
    ASSERT_TRUE(EnterEndless());
    const Items start = ReadItems();
    const float factor = data()->AddCoinPecent;
    ASSERT_TRUE(EndEndless(1161, 24, 3));
    const int jewels = WuJingConfigData::Instance().GetJewelCountByDistance(1161);
    // Also keeps the comparison below valid: Gain leaves out unchanged types, so an expected entry
    // of 0 jewels could never match.
    ASSERT_GT(jewels, 0) << "the endless table pays nothing for 1161 m";
    // The coins are compared exactly here, unlike in a won level: the given 24 with the race's
    // coin factor applied, and nothing else.
    const Items expected = {{ItemType::Coin, RaceResult::CreditedCoins(24, factor)}, {ItemType::Jewel, jewels},
                            {ItemType::ColorEgg, 3}};
    EXPECT_EQ(Gain(start, ReadItems()), expected);
    Run(2);  // the counts roll up
    Transform* panel = ResultRoot()->Find("ClassicMode/Panel");
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->gameObject()->activeInHierarchy());
    EXPECT_FALSE(ResultRoot()->Find("LevelMode")->gameObject()->activeSelf());
    EXPECT_EQ(Text(panel, "Distance/Count"), "1161 m");
    EXPECT_EQ(Text(panel, "Coin/Count"), std::to_string(expected.at(ItemType::Coin)));
    EXPECT_EQ(Text(panel, "Jewel/Count"), std::to_string(jewels));
    EXPECT_TRUE(panel->Find("ColorEgg")->gameObject()->activeSelf());
    EXPECT_EQ(Text(panel, "ColorEgg/Count"), "x3");
    ReloadFromDisk();
    EXPECT_EQ(Gain(start, ReadItems()), expected);
    // The endless restart runs again at once and costs nothing.
    const int strength = profile().GetItemNum(ItemType::Strength);
    MarkRace();
    Click(M::GameEndingScore, "ClassicMode/Panel/Buttons/RestartBtn");
    ASSERT_TRUE(RunUntilNewRace());
    EXPECT_EQ(profile().GetItemNum(ItemType::Strength), strength);
    // Still measured from before the first result, so neither a second payment nor a charge for
    // the restart can hide.
    EXPECT_EQ(Gain(start, ReadItems()), expected);
}

TEST_F(EndOfRaceTest, EndlessResultKeepsTheBestRunAndSaysWhenItIsNew) {
    ASSERT_TRUE(EnterEndless());
    ASSERT_TRUE(EndEndless(1161, 10, 0));
    Run(2);
    Transform* panel = ResultRoot()->Find("ClassicMode/Panel");
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(Text(panel, "Distance/Best/Caption"), "NEW BEST!");
    EXPECT_EQ(Text(panel, "Distance/Best/Value"), "1161 m");
    ReloadFromDisk();
    EXPECT_EQ(profile().GetWuJinBestDistance(), 1161);
    // A shorter run next: the best stays, and is not called new.
    MarkRace();
    Click(M::GameEndingScore, "ClassicMode/Panel/Buttons/RestartBtn");
    ASSERT_TRUE(RunUntilNewRace());
    // Shorter than the 1161 m of the first run, which must therefore stay the best.
    ASSERT_TRUE(EndEndless(766, 10, 0));
    Run(2);
    // Looked up again because the new race has its own result screen; the earlier pointer belongs
    // to the scene that was replaced.
    panel = ResultRoot()->Find("ClassicMode/Panel");
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(Text(panel, "Distance/Count"), "766 m");
    EXPECT_EQ(Text(panel, "Distance/Best/Caption"), "BEST");
    EXPECT_EQ(Text(panel, "Distance/Best/Value"), "1161 m");
    ReloadFromDisk();
    EXPECT_EQ(profile().GetWuJinBestDistance(), 1161);
}

TEST(EndlessLuckyNumbers, TheLastDigitSetsAtMostOneState) {
    struct Case {
        int distance;
        bool one, six, eight;
    };
    // Only the last digit decides: 1161 also contains a 6 and 768 also contains a 6, yet they
    // count as 1 and 8. 1165 ends in none of the three and sets nothing.
    for (const Case c : {Case{1161, true, false, false}, Case{766, false, true, false}, Case{768, false, false, true},
                         Case{1165, false, false, false}, Case{1168, false, false, true}}) {
        // Each distance gets its own session, so that a state set by one is not carried into the
        // next.
        GameSessionOptions options;
        options.resourcesPath = MK_SHIPPED_RESOURCES;
        GameSession session(options);
        PlayerData& p = PlayerData::Instance();
        GameEndingScoreControllor::SetLuckyNumberState(p, c.distance);
        EXPECT_EQ(p.GetLuckyNumbersOneState(), c.one) << c.distance;
        EXPECT_EQ(p.GetLuckyNumbersSixState(), c.six) << c.distance;
        EXPECT_EQ(p.GetLuckyNumbersEightState(), c.eight) << c.distance;
        // One run sets a single digit's state, so the combined state must stay off.
        EXPECT_FALSE(p.GetLuckyNumbersOneSixEightState()) << c.distance;
    }
}

// Winning the level before the endless mode opens, for the first time, in a
// build where that mode is locked: every way out leads to the lock tip.
TEST_F(EndOfRaceTest, FirstWinBeforeTheEndlessUnlockShowsTheLockTipWhicheverButton) {
    const int level = GlobalConst::UnlockWujinLevel() - 1;
    ASSERT_GT(level, 0);
    for (const char* button : {"LevelMode/RightContent/Buttons/RestartBtn", "LevelMode/RightContent/Buttons/NextLevelBtn",
                               "LevelMode/RightContent/Buttons/CloseBtn"}) {
        SCOPED_TRACE(button);
        TearDown();
        SetUp();
        ASSERT_TRUE(EnterLevel(level));
        // Makes this the first win of the level, which the lock tip depends on.
        profile().SetCurrentChallengeLevel(level);
        const int strength = profile().GetItemNum(ItemType::Strength);
        Earnings e;
        e.stars = 1;
        ASSERT_TRUE(FinishLevel(true, e));
        EXPECT_TRUE(Result()->showLockTip);
        ASSERT_TRUE(WaitButtons());
        Click(M::GameEndingScore, button);
        EXPECT_TRUE(Leaving());
        EXPECT_EQ(GlobalConst::SceneName, SceneType::UIScene);
        EXPECT_EQ(GlobalConst::ShowModuleType, static_cast<int>(M::LockTip));
        EXPECT_EQ(profile().GetItemNum(ItemType::Strength), strength) << "no restart, so no strength spent";
    }
}

TEST_F(EndOfRaceTest, WinningAnOldLevelKeepsTheChallengeLevelAndTheLastLevelStaysLast) {
    struct Case {
        int level, challenge, after;
    };
    const int last = GlobalConst::MaxLevel();
    // Winning level 2 while the challenge is at 6 must not pull it back to 3. On the last level
    // there is no next one, so the challenge stays there instead of going to last + 1.
    for (const Case c : {Case{2, 6, 6}, Case{last, last, last}}) {
        SCOPED_TRACE("level " + std::to_string(c.level));
        TearDown();
        SetUp();
        ASSERT_TRUE(EnterLevel(c.level));
        profile().SetCurrentChallengeLevel(c.challenge);
        ASSERT_TRUE(FinishLevel(true, Earnings{}));
        EXPECT_EQ(profile().GetCurrentChallengeLevel(), c.after);
    }
}
}  // namespace
