// The race display's rules on a real race scene and the shipped layout: which
// buttons a level shows, what a paid prop button spends, cool-downs, the
// pick-up lock, the animated coin count, steering by touch and keys, the time
// left and the position.
#include <SDL_events.h>
#include <SDL_keycode.h>
#include <gtest/gtest.h>

#include <ostream>

#include <algorithm>

#include "data/BuySkillData.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UISprite.h"
#include "profile/PlayerData.h"
#include "race/cars/CarMove.h"
#include "race/flow/CarManager.h"
#include "race/flow/GameData.h"
#include "race/flow/MissionBoard.h"
#include "screens/race/GamePlayerUIControllor.h"
#include "screens/race/RaceDisplayFixture.h"
#include "screens/race/UIItemData.h"
#include "ui/modules/DialogBox.h"

namespace {
using M = UISceneModuleType;

// An empty subclass, because GoogleTest wants one fixture class per suite and the plain tests here
// need a suite name apart from the parameterised ones.
class RaceDisplayTest : public RaceDisplayFixture {};

// ---- which controls a level shows ----

struct LevelButtons {
    // The player's challenge level, the only input that differs between the cases.
    int challenge;
    bool basics;  // pick-up, steering, pause
    bool paid;    // speed-up, flying bomb, shield
};
// Case names in test listings, never the bytes.
void PrintTo(const LevelButtons& c, std::ostream* os) { *os << "challenge " << c.challenge; }

// Takes WithParamInterface rather than TestWithParam, since the fixture already brings in the
// GoogleTest base class and a second copy would make it ambiguous.
class RaceDisplayLevelTest : public RaceDisplayFixture, public ::testing::WithParamInterface<LevelButtons> {};

TEST_P(RaceDisplayLevelTest, ShowsTheControlsTheLevelAllows) {
    const LevelButtons c = GetParam();
    // The race level stays 1 in each case, so a button that appears or goes can only do so because
    // of the challenge level.
    BuildRace(1, c.challenge);
    for (const char* basic : {"PickProp", "Left", "Right", "Pause"}) EXPECT_EQ(Shown(basic), c.basics) << basic;
    for (const char* paid : {"SpeedUp", "FlyBomb", "Shield"}) EXPECT_EQ(Shown(paid), c.paid) << paid;
}

// Level 1 hides both groups, 2 brings in the basics, 3 is the first with the paid buttons, and 12
// shows that they stay on later levels.
INSTANTIATE_TEST_SUITE_P(Levels, RaceDisplayLevelTest,
                         ::testing::Values(LevelButtons{1, false, false}, LevelButtons{2, true, false},
                                           LevelButtons{3, true, true}, LevelButtons{12, true, true}),
                         [](const auto& info) { return "Challenge" + std::to_string(info.param.challenge); });

// ---- paid prop buttons ----

struct PaidCase {
    const char* name;
    const char* button;
    ItemType item;
    PropType prop;
    // Put into the profile before the race is built: items of this kind in stock, and jewels to
    // buy one with.
    int owned, jewels;
    bool used;        // the prop ran and the cool-down started
    int ownedAfter;   // items left
    bool paidJewels;  // the price came off the jewels
};
void PrintTo(const PaidCase& c, std::ostream* os) { *os << c.name; }

class RaceDisplayPaidTest : public RaceDisplayFixture, public ::testing::WithParamInterface<PaidCase> {};

// One tap is followed through to each of its effects: the stock, the jewels, the cool-down flag,
// the recorded prop call and the pause. An owned item goes first, so SpeedUpOwned drops from 2 to
// 1 with the jewels untouched.
TEST_P(RaceDisplayPaidTest, SpendsAnOwnedItemOrJewels) {
    const PaidCase c = GetParam();
    PlayerData& profile = PlayerData::Instance();
    profile.SetItemNum(c.item, c.owned);
    profile.SetItemNum(ItemType::Jewel, c.jewels);
    BuildRace(3, 3);
    StartRace();
    // The price is read from the game's own table, so the expected jewels follow a price change. A
    // price of zero would make a purchase look the same as no purchase, hence the assertion.
    const int price = BuySkillData::Instance().GetCostValue(static_cast<int>(c.item));
    ASSERT_GT(price, 0);
    // Tapping the screen position brings the layout and the hit test into play, which a direct
    // call to the handler would skip. CentreOf takes the path from the UI root, while DisplayPart
    // below starts at the display.
    Tap(CentreOf("UI Root/UICanvas/GamePlayerUI/" + std::string(c.button)));
    auto* item = DisplayPart(c.button)->gameObject()->GetComponent<UIItemData>();
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(profile.GetItemNum(c.item), c.ownedAfter);
    // SpeedUpBought, for example, must end with 100 minus the price, and its item count stays at 0
    // because the bought item is used at once.
    EXPECT_EQ(profile.GetItemNum(ItemType::Jewel), c.paidJewels ? c.jewels - price : c.jewels);
    EXPECT_EQ(item->coolFlag, c.used);
    // Comparing the whole list also catches a prop that runs twice or a button wired to the wrong
    // prop.
    EXPECT_EQ(usedProps, c.used ? std::vector<PropType>{c.prop} : std::vector<PropType>{});
    // Short of jewels the race waits on a message and then goes on.
    EXPECT_EQ(data->IsPause(), !c.used);
    // SpeedUpShort and ShieldNoneOfferInstead both come through here, so either way the player
    // gets a text and the race resumes by itself. The extra 0.2 s keeps the check clear of the
    // exact frame on which the wait ends.
    if (!c.used) {
        ASSERT_NE(DialogBox::Instance, nullptr);
        EXPECT_FALSE(DialogBox::Instance->TextInfo->text().empty());
        RunSeconds(display->shortOfJewelsSeconds + 0.2f);
        EXPECT_FALSE(data->IsPause());
    }
}

// The amounts lean on the price table: a speed-up must cost more than 1 jewel and at most 100, and
// a flying bomb at most 50. A price outside those bounds breaks the Short or Bought cases although
// the button logic is unchanged.
INSTANTIATE_TEST_SUITE_P(
    Buttons, RaceDisplayPaidTest,
    ::testing::Values(
        PaidCase{"SpeedUpOwned", "SpeedUp", ItemType::SpeedUp, PropType::SpeedUp, 2, 0, true, 1, false},
        PaidCase{"SpeedUpBought", "SpeedUp", ItemType::SpeedUp, PropType::SpeedUp, 0, 100, true, 0, true},
        PaidCase{"SpeedUpShort", "SpeedUp", ItemType::SpeedUp, PropType::SpeedUp, 0, 1, false, 0, false},
        PaidCase{"FlyBombOwned", "FlyBomb", ItemType::FlyBomb, PropType::FlyBmob, 1, 50, true, 0, false},
        PaidCase{"FlyBombBought", "FlyBomb", ItemType::FlyBomb, PropType::FlyBmob, 0, 50, true, 0, true},
        PaidCase{"ShieldOwned", "Shield", ItemType::ProtectShield, PropType::Shield, 3, 0, true, 2, false},
        // Outside the one pay version an empty shield opens its offer, never the jewels.
        PaidCase{"ShieldNoneOfferInstead", "Shield", ItemType::ProtectShield, PropType::Shield, 0, 100, false, 0,
                 false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(RaceDisplayTest, ACoolingButtonRefusesTheNextPressUntilItsPropEnds) {
    PlayerData::Instance().SetItemNum(ItemType::SpeedUp, 3);
    BuildRace(3, 3);
    StartRace();
    // Both calls come with no frame between them, so the first must set the cool-down at once. If
    // that waited for the next update, the second press would take the stock from 3 to 1.
    display->UseSpeedUpProp();
    display->UseSpeedUpProp();
    EXPECT_EQ(PlayerData::Instance().GetItemNum(ItemType::SpeedUp), 2);
    EXPECT_EQ(usedProps.size(), 1u);
    // The veil shrinks as the effect time runs.
    UIItemData* item = display->SpeedUpItemData;
    // Guards the half-way checks: with a very short effect time, a few frames would already use up
    // the 0.1 tolerance and the veil could not be measured.
    ASSERT_GT(item->skillTime, 0.5f);
    RunSeconds(item->skillTime / 2);
    EXPECT_TRUE(item->coolFlag);
    // Half the effect time has gone, so the clip rectangle should have moved by about half its
    // height.
    EXPECT_NEAR(item->ClippedSprite->clipRect.y, -0.5f, 0.1f);
    // Together with the first half this runs 0.2 s past the full effect time, after which the
    // button must accept a press again and take the stock from 2 to 1.
    RunSeconds(item->skillTime / 2 + 0.2f);
    EXPECT_FALSE(item->coolFlag);
    display->UseSpeedUpProp();
    EXPECT_EQ(PlayerData::Instance().GetItemNum(ItemType::SpeedUp), 1);
    EXPECT_EQ(usedProps.size(), 2u);
}

TEST_F(RaceDisplayTest, TheCoolDownWaitsWhileTheRaceIsPaused) {
    PlayerData::Instance().SetItemNum(ItemType::ProtectShield, 1);
    BuildRace(3, 3);
    StartRace();
    display->UseShieldProp();
    UIItemData* item = display->ShieldItemData;
    // Read straight after the press and before the pause, so the paused second has to leave
    // exactly this value.
    const float left = item->coolTime;
    data->SetIsPause(true);
    RunSeconds(1);
    EXPECT_FLOAT_EQ(item->coolTime, left);
    EXPECT_TRUE(item->coolFlag);
}

TEST_F(RaceDisplayTest, AKeyPressesOnlyAButtonThatIsShown) {
    // Two are in stock so that an empty stock cannot be the reason why the key does nothing.
    PlayerData::Instance().SetItemNum(ItemType::SpeedUp, 2);
    BuildRace(1, 2);  // the paid buttons are hidden below level 3
    StartRace();
    KeyDown(SDLK_1);
    KeyUp(SDLK_1);
    EXPECT_TRUE(usedProps.empty());
    EXPECT_EQ(PlayerData::Instance().GetItemNum(ItemType::SpeedUp), 2);
}

TEST_F(RaceDisplayTest, KeysPressTheSameButtonsAsFingers) {
    PlayerData& profile = PlayerData::Instance();
    profile.SetItemNum(ItemType::SpeedUp, 5);
    profile.SetItemNum(ItemType::FlyBomb, 5);
    profile.SetItemNum(ItemType::ProtectShield, 5);
    BuildRace(3, 3);
    StartRace();
    // The order of the keys matters, because the recorded props are compared as a sequence. Each
    // key is released again so that the second round below sends new presses and not repeats of a
    // held key.
    for (SDL_Keycode key : {SDLK_1, SDLK_2, SDLK_3}) {
        KeyDown(key);
        KeyUp(key);
    }
    EXPECT_EQ(usedProps, (std::vector<PropType>{PropType::SpeedUp, PropType::FlyBmob, PropType::Shield}));
    // Each is cooling now: the same keys again do nothing.
    for (SDL_Keycode key : {SDLK_1, SDLK_2, SDLK_3}) {
        KeyDown(key);
        KeyUp(key);
    }
    EXPECT_EQ(usedProps.size(), 3u);
    // Two rounds of presses took one item of each kind, from 5 to 4.
    for (ItemType t : {ItemType::SpeedUp, ItemType::FlyBomb, ItemType::ProtectShield}) EXPECT_EQ(profile.GetItemNum(t), 4);
}

TEST_F(RaceDisplayTest, KeysDoNothingWhileTheRaceIsPaused) {
    PlayerData::Instance().SetItemNum(ItemType::SpeedUp, 2);
    BuildRace(3, 3);
    // The countdown has not run: the race is still paused.
    ASSERT_TRUE(data->IsPause());
    KeyDown(SDLK_1);
    // Steering is tried as well as a prop key, since the two act on different objects and each has
    // to respect the pause.
    KeyDown(SDLK_a);
    EXPECT_TRUE(usedProps.empty());
    EXPECT_FALSE(playerCar->isTurnLeft);
}

TEST_F(RaceDisplayTest, AGamepadPressesTheSameButtons) {
    PlayerData& profile = PlayerData::Instance();
    for (ItemType t : {ItemType::SpeedUp, ItemType::FlyBomb, ItemType::ProtectShield}) profile.SetItemNum(t, 5);
    BuildRace(3, 3);
    StartRace();
    // Sends one button event in a frame of its own, so a press and its release never share a
    // frame.
    auto button = [&](uint8_t b, bool down) {
        SDL_Event e{};
        e.type = down ? SDL_CONTROLLERBUTTONDOWN : SDL_CONTROLLERBUTTONUP;
        e.cbutton.button = b;
        Frame({e});
    };
    // The A button uses the held pick-up, which needs a prop in hand. That use is counted in
    // heldUses and not in usedProps, so the list below has three entries for four buttons.
    display->SetPropIcon("Prop_Missile");
    for (uint8_t b : {SDL_CONTROLLER_BUTTON_X, SDL_CONTROLLER_BUTTON_Y, SDL_CONTROLLER_BUTTON_RIGHTSHOULDER,
                      SDL_CONTROLLER_BUTTON_A}) {
        button(b, true);
        button(b, false);
    }
    EXPECT_EQ(usedProps, (std::vector<PropType>{PropType::SpeedUp, PropType::FlyBmob, PropType::Shield}));
    EXPECT_EQ(heldUses, 1);
    // The stick steers past its dead zone.
    SDL_Event stick{};
    stick.type = SDL_CONTROLLERAXISMOTION;
    stick.caxis.axis = SDL_CONTROLLER_AXIS_LEFTX;
    // SDL axis values run from -32768 to 32767, so this is about 92 percent to the left, while the
    // 2000 sent later is about 6 percent and must count as centred.
    stick.caxis.value = -30000;
    Frame({stick});
    RunFrames(1);
    EXPECT_TRUE(playerCar->isTurnLeft);
    stick.caxis.value = 2000;
    Frame({stick});
    RunFrames(1);
    EXPECT_FALSE(playerCar->isTurnLeft);
    button(SDL_CONTROLLER_BUTTON_START, true);
    RunFrames(1);
    EXPECT_EQ(manager->curBoxType, M::GamePause);
}

// ---- the held pick-up ----

TEST_F(RaceDisplayTest, TheLockedPickUpButtonKeepsItsProp) {
    BuildRace(3, 3);
    StartRace();
    display->SetPropIcon("Prop_Missile");
    EXPECT_TRUE(Shown("PickProp/Icon"));
    EXPECT_TRUE(Shown("PickProp/Glow"));
    // The lock must refuse the key and the direct click alike, and leave the icon in place so that
    // the prop can still be used afterwards.
    display->SetPropLock(true);
    EXPECT_TRUE(Shown("PickProp/Lock"));
    KeyDown(SDLK_SPACE);
    display->UsePropOnClick();
    EXPECT_EQ(heldUses, 0);
    EXPECT_TRUE(Shown("PickProp/Icon"));
    display->SetPropLock(false);
    // The key is still down from the refused attempt, so it is let go first to make the next
    // KeyDown a new press.
    KeyUp(SDLK_SPACE);
    KeyDown(SDLK_SPACE);
    EXPECT_EQ(heldUses, 1);
    EXPECT_FALSE(Shown("PickProp/Icon"));
    EXPECT_FALSE(Shown("PickProp/Glow"));
}

TEST_F(RaceDisplayTest, AnUnusedPickUpOnAnEarlyLevelPausesForTheHintOnce) {
    BuildRace(2, 2);
    StartRace();
    int hints = 0;
    // Counts the calls and returns true each time, standing in for the real hint.
    GamePlayerUIControllor::showUsePropGuide = [&] { return ++hints > 0; };
    display->SetPropIcon("Prop_Missile");
    // Stops one second short of the delay, and the next run ends half a second past it, so the
    // hint has to come in between.
    RunSeconds(display->usePropGuideDelay - 1);
    EXPECT_EQ(hints, 0);
    RunSeconds(1.5f);
    EXPECT_EQ(hints, 1);
    EXPECT_TRUE(data->IsPause());
    EXPECT_FALSE(display->isPreShowUsePropGuide);
    // The hook is static and its lambda refers to the local counter, so it must be cleared before
    // this function returns or a later race would write to a dead variable.
    GamePlayerUIControllor::showUsePropGuide = nullptr;
}

TEST_F(RaceDisplayTest, UsingThePickUpCancelsTheHint) {
    BuildRace(2, 2);
    StartRace();
    int hints = 0;
    GamePlayerUIControllor::showUsePropGuide = [&] { return ++hints > 0; };
    display->SetPropIcon("Prop_Missile");
    // Lets part of the delay pass before the prop is used. The full delay then runs again, so a
    // timer that was not cancelled would have fired by the end.
    RunSeconds(2);
    display->UsePropOnClick();
    RunSeconds(display->usePropGuideDelay);
    EXPECT_EQ(hints, 0);
    EXPECT_FALSE(data->IsPause());
    GamePlayerUIControllor::showUsePropGuide = nullptr;
}

// ---- counts and texts ----

TEST_F(RaceDisplayTest, TheCoinCountRunsUpToTheRealCount) {
    BuildRace(3, 3);
    StartRace();
    EXPECT_EQ(LabelText("Coins/Text"), "0");
    data->SetCurCoin(40);
    // Long enough for the number to have started and too short for it to arrive. The test depends
    // on the run from 0 to 40 taking longer than 0.4 s.
    RunSeconds(0.4f);
    const int midway = std::stoi(LabelText("Coins/Text"));
    EXPECT_GT(midway, 0);
    EXPECT_LT(midway, 40);
    // A new count mid-way starts from what is shown.
    data->SetCurCoin(45);
    RunSeconds(0.9f);
    EXPECT_EQ(LabelText("Coins/Text"), "45");
    EXPECT_EQ(display->iCoinCount, 45);
}

TEST_F(RaceDisplayTest, APaidButtonShowsItsCountOrItsPrice) {
    PlayerData& profile = PlayerData::Instance();
    profile.SetItemNum(ItemType::SpeedUp, 3);
    profile.SetItemNum(ItemType::FlyBomb, 0);
    profile.SetItemNum(ItemType::ProtectShield, 0);
    BuildRace(3, 3);
    EXPECT_EQ(LabelText("SpeedUp/Number"), "X3");
    EXPECT_FALSE(Shown("SpeedUp/JewelCost"));
    EXPECT_FALSE(Shown("FlyBomb/Number"));
    EXPECT_TRUE(Shown("FlyBomb/JewelCost"));
    EXPECT_EQ(LabelText("FlyBomb/JewelCost/Text"), BuySkillData::Instance().GetCost(static_cast<int>(ItemType::FlyBomb)));
    // An empty shield shows "X0" with its attention glow (its offer, not a price).
    EXPECT_EQ(LabelText("Shield/Number"), "X0");
    EXPECT_TRUE(Shown("Shield/Attention"));
    // The profile's count events keep them current.
    profile.AddItemNum(ItemType::ProtectShield, 2);
    EXPECT_EQ(LabelText("Shield/Number"), "X2");
    EXPECT_FALSE(Shown("Shield/Attention"));
}

TEST_F(RaceDisplayTest, ThePositionRefreshesEveryNinthFrame) {
    BuildRace(3, 3);
    StartRace();
    // Any nine frames in a row contain one refresh, wherever the counter stood after the start, so
    // the first position is sure to be on the label.
    RunFrames(9);
    ASSERT_FALSE(cars->carMoveList.empty());
    // The grid puts the player behind everyone; now it leads by far.
    const int last = static_cast<int>(cars->carMoveList.size());
    ASSERT_EQ(LabelText("Rank/Number"), std::to_string(last));
    playerCar->moveLen = 500;
    // Starts the count afresh, so that the next eight frames must keep the old position and the
    // ninth must show the new one.
    display->checkRankCount = 0;
    RunFrames(8);
    EXPECT_EQ(LabelText("Rank/Number"), std::to_string(last));
    RunFrames(1);
    EXPECT_EQ(LabelText("Rank/Number"), "1");
    EXPECT_EQ(LabelText("Rank/Suffix"), "st");
    EXPECT_EQ(data->rank(), 1);
}

TEST_F(RaceDisplayTest, TheMissionRowsFollowTheBoard) {
    BuildRace(6, 6);
    StartRace();
    MissionBoard* board = MissionBoard::Instance;
    ASSERT_NE(board, nullptr);
    ASSERT_FALSE(board->missionList.empty());
    const size_t count = board->missionList.size();
    // The layout has three rows. Those beyond the board's missions must be hidden, and they are
    // skipped before the list is read past its end.
    for (size_t i = 0; i < 3; ++i) {
        const std::string row = "Missions/Mission" + std::to_string(i + 1);
        ASSERT_EQ(Shown(row), i < count) << row;
        if (i >= count) continue;
        const MissionStruct& m = board->missionList[i];
        EXPECT_EQ(LabelText(row + "/Text"), m.desText);
        // Never the board's art-font slash ("0I135").
        EXPECT_EQ(LabelText(row + "/Count").find('I'), std::string::npos);
        EXPECT_FALSE(Shown(row + "/Complete"));
    }
    // The board's record is changed directly and without any event, so the row can only pick it up
    // by reading the board on the next frame.
    board->missionList[0].isComplete = true;
    RunFrames(1);
    EXPECT_TRUE(Shown("Missions/Mission1/Complete"));
    // The count follows the board's numbers, in the words of the mission's kind.
    struct RowCase {
        MissionType type;
        float cur, max;
        bool complete;
        const char* shown;
    };
    const RowCase cases[] = {{MissionType::Ranking, 4, 3, false, "4th / top 3"},
                             {MissionType::BeHitByItem, 2, 6, false, "2 / max 5"},
                             {MissionType::Coin, 67, 60, true, "60/60"},
                             {MissionType::Coin, 12, 60, false, "12/60"}};
    for (const RowCase& c : cases) {
        MissionStruct& m = board->missionList[0];
        m.type = c.type;
        m.curNum = c.cur;
        m.maxNum = c.max;
        // Set in each case because the check above left this mission complete, and the completed
        // state is part of what the count is formatted from.
        m.isComplete = c.complete;
        RunFrames(1);
        EXPECT_EQ(LabelText("Missions/Mission1/Count"), c.shown);
    }
}

// ---- steering ----

TEST_F(RaceDisplayTest, TouchAndKeysSteerTheCarTogether) {
    BuildRace(3, 3);
    StartRace();
    // The press has no release yet, so the finger stays on the button through the key presses that
    // follow.
    PressOn("Left");
    RunFrames(1);
    EXPECT_TRUE(playerCar->isTurnLeft);
    EXPECT_FALSE(playerCar->isTurnRight);
    // The right key while the finger holds left: right wins, as the last pressed.
    KeyDown(SDLK_d);
    RunFrames(1);
    EXPECT_FALSE(playerCar->isTurnLeft);
    EXPECT_TRUE(playerCar->isTurnRight);
    // Letting go of right gives the turn back to the finger still on left.
    KeyUp(SDLK_d);
    RunFrames(1);
    EXPECT_TRUE(playerCar->isTurnLeft);
    ReleaseOn("Left");
    RunFrames(1);
    EXPECT_FALSE(playerCar->isTurnLeft);
    EXPECT_FALSE(playerCar->isTurnRight);
    // The arrows come through the shared object's remote keys.
    KeyDown(SDLK_RIGHT);
    RunFrames(1);
    EXPECT_TRUE(playerCar->isTurnRight);
    KeyUp(SDLK_RIGHT);
    RunFrames(1);
    EXPECT_FALSE(playerCar->isTurnRight);
}

TEST_F(RaceDisplayTest, SteeringLetsGoWhenThePauseScreenOpens) {
    BuildRace(3, 3);
    StartRace();
    KeyDown(SDLK_a);
    RunFrames(1);
    EXPECT_TRUE(playerCar->isTurnLeft);
    KeyDown(SDLK_p);
    RunFrames(2);
    EXPECT_TRUE(data->IsPause());
    // The A key is never let go in this test, so the display itself has to drop the steering when
    // the pause screen opens.
    EXPECT_FALSE(display->isLeft);
}

TEST_F(RaceDisplayTest, TheBackKeyPausesOnlyARunningRace) {
    BuildRace(3, 3);
    ASSERT_TRUE(data->IsPause());  // before the countdown has let the race go
    KeyDown(SDLK_ESCAPE);
    RunFrames(1);
    EXPECT_EQ(manager->curBoxType, M::GamePlayerUI);
    // Without this release the key would still be down from the refused press, and the next
    // KeyDown would not be a new one.
    KeyUp(SDLK_ESCAPE);
    StartRace();
    KeyDown(SDLK_ESCAPE);
    RunFrames(1);
    EXPECT_EQ(manager->curBoxType, M::GamePause);
    EXPECT_TRUE(data->IsPause());
}

// ---- the time left ----

TEST_F(RaceDisplayTest, TheLastTenSecondsCountDownInLargeNumbersUntilTimeIsAdded) {
    BuildRace(3, 3);
    // The endless mode shows the time left (the race itself stays a level race).
    PlayerData::Instance().SetGameMode("WuJin");
    // The time left is totalUseTime minus playerUseTime. Setting the total relative to the time
    // used gives an exact remainder, here 30 s, however long the race has run.
    cars->totalUseTime = cars->playerUseTime + 30;
    // BuildRace has already shown the display in the "Level" mode, so it is shown again to pick up
    // the mode set just above.
    Show(M::GamePlayerUI);
    StartRace();
    ASSERT_TRUE(display->isShowTime);
    // Just over ten seconds: the clock gives way to the large "10".
    cars->totalUseTime = cars->playerUseTime + 10.2f;
    RunFrames(1);
    EXPECT_TRUE(display->isShowTime);
    // The clock must still stand at 10.2 s and be gone at 10.03 s, which places the switch between
    // the two, just as the large number can start at "10".
    cars->totalUseTime = cars->playerUseTime + 10.03f;
    RunFrames(1);
    EXPECT_FALSE(display->isShowTime);
    EXPECT_FALSE(Shown("Time"));
    EXPECT_TRUE(Shown("TimeDown"));
    EXPECT_EQ(LabelText("TimeDown"), "10");
    // With 9.5 s left the number reads "9", so the fraction is dropped and not rounded up.
    cars->totalUseTime = cars->playerUseTime + 9.5f;
    RunFrames(2);
    EXPECT_EQ(LabelText("TimeDown"), "9");
    cars->totalUseTime = cars->playerUseTime + 15;
    RunFrames(2);
    EXPECT_TRUE(display->isShowTime);
    EXPECT_TRUE(Shown("Time"));
    EXPECT_FALSE(Shown("TimeDown"));
}

TEST_F(RaceDisplayTest, TheClockStaysAwayOnceTheRaceIsDecided) {
    BuildRace(3, 3);
    PlayerData::Instance().SetGameMode("WuJin");
    cars->totalUseTime = cars->playerUseTime + 30;
    Show(M::GamePlayerUI);
    StartRace();
    cars->totalUseTime = cars->playerUseTime + 10.03f;
    RunFrames(1);
    ASSERT_TRUE(Shown("TimeDown"));
    // The banner covers the display; an elimination round then starts behind it.
    Show(M::HintInGame);
    // With 40 s left a running display would bring the clock back, as the previous test shows for
    // 15 s. Here the label must stay at its last "10".
    cars->totalUseTime = cars->playerUseTime + 40;
    RunFrames(2);
    EXPECT_FALSE(display->isShowTime);
    EXPECT_FALSE(Shown("Time"));
    EXPECT_EQ(LabelText("TimeDown"), "10");
}

// ---- formats ----

struct TimeCase {
    float seconds;
    const char* text;
};
void PrintTo(const TimeCase& c, std::ostream* os) { *os << c.seconds << " s"; }

// The formatter is a static function, so these cases need no scene and use the plain parameterised
// base.
class RaceTimeFormatTest : public ::testing::TestWithParam<TimeCase> {};

TEST_P(RaceTimeFormatTest, MinutesSecondsHundredths) {
    EXPECT_EQ(GamePlayerUIControllor::SecondsToTimeStr(GetParam().seconds), GetParam().text);
}

// The fractions are halves and quarters, which a float holds exactly, so the hundredths cannot
// shift by rounding. There is no hours field: 3605.25 s is 60 minutes, 5 seconds and 25
// hundredths. The cases are named by index because a test name may not contain colons.
INSTANTIATE_TEST_SUITE_P(Times, RaceTimeFormatTest,
                         ::testing::Values(TimeCase{75.5f, "1:15:50"}, TimeCase{9.25f, "0:09:25"},
                                           TimeCase{0, "0:00:00"}, TimeCase{60, "1:00:00"},
                                           TimeCase{605.5f, "10:05:50"}, TimeCase{3605.25f, "60:05:25"}),
                         [](const auto& info) { return "Case" + std::to_string(info.index); });

// 11 is the case that the last digit alone would get wrong, giving "11st".
TEST(RaceRankSuffixTest, OrdinalSuffixes) {
    const std::pair<int, const char*> cases[] = {{1, "st"}, {2, "nd"}, {3, "rd"}, {4, "th"}, {5, "th"}, {11, "th"}};
    for (const auto& [rank, suffix] : cases) EXPECT_EQ(GamePlayerUIControllor::RankSuffix(rank), suffix) << rank;
}
}  // namespace
