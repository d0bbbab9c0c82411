// The character screen on its shipped layout in both scenes: buying and
// upgrading with enough and too little currency, the climb to the maximum
// level and its mark, the statistic texts and bars, the selection the next
// race uses, browsing in the menus and none in a race, and the summon offer.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "data/ModelData.h"
#include "platform/core/GameObject.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UISprite.h"
#include "profile/PlayerData.h"
#include "race/flow/GameData.h"
#include "screens/character/CharacterDetailControllor.h"
#include "screens/character/CharacterDetailRules.h"
#include "screens/character/ZorvanZhaohuanControllor.h"
#include "support/scene/SceneUIFixture.h"
#include "ui/widgets/ProgressBarNoMask.h"

namespace {
using M = UISceneModuleType;

// Tests open the screen with Open and read it back through the small helpers below, which accept
// null widgets so that a missing part ends in a failed comparison instead of a crash. Tests that
// loop over cases call TearDown and SetUp themselves, because gtest prepares the fixture once per
// test, not once per case.
class CharacterDetailTest : public SceneUIFixture {
protected:
    void TearDown() override {
        // The hooks are static and some tests fill them with lambdas that capture locals by
        // reference. The test body has returned by now, so they must go before the base class
        // takes the scene down.
        CharacterDetailControllor::ResetHooks();
        ZorvanZhaohuanControllor::showGiftPackage = nullptr;
        SceneUIFixture::TearDown();
    }
    // The profile first, then the scene (the screen reads the owned characters when built).
    CharacterDetailControllor* Open(bool raceScene, std::vector<int> owned, int coins, int jewels, int index) {
        PlayerData& profile = PlayerData::Instance();
        profile.SetModelState(owned);
        // The first owned id becomes the selected one, so the list must not be empty. The
        // selection is independent of the index shown: owning {102, 201} with index 1 selects 102
        // while the screen shows 201.
        profile.SetSelectedModel(owned.front());
        profile.SetItemNum(ItemType::Coin, coins);
        profile.SetItemNum(ItemType::Jewel, jewels);
        BuildSceneUI(raceScene);
        auto* screen = Controller<CharacterDetailControllor>(M::CharacterDetail);
        if (!screen) return nullptr;
        // The index counts types from zero, so index 2 is type 3 with ids 301 to 305. It is set
        // before Show, so the screen opens on that type.
        screen->SetModelIndex(index);
        Show(M::CharacterDetail);
        RunSeconds(0.6f);
        return screen;
    }
    // The world centre of a part of the character screen.
    Vector2 At(const std::string& path) {
        Transform* module = Module(M::CharacterDetail);
        Transform* t = module ? module->Find(path) : nullptr;
        // A wrong path fails the test here but does not stop it: the caller gets the origin and
        // goes on.
        EXPECT_NE(t, nullptr) << path;
        if (!t) return {};
        const Vector3 p = t->position();
        return {p.x, p.y};
    }
    // The placeholder turns a missing label into a readable mismatch in the failure message.
    static std::string Text(UILabel* label) { return label ? label->text() : "<none>"; }
    // Asks for activity in the hierarchy, so a button under a hidden parent counts as not shown,
    // and so does a null one.
    static bool Shown(UIButton* button) { return button && button->gameObject()->activeInHierarchy(); }
    // A bar's fill as a fraction of its range (0 when hidden).
    static float Fill(ProgressBarNoMask* bar) {
        if (!bar || !bar->changeSprite || !bar->changeSprite->enabled()) return 0;
        // The sprite's width runs from minX when empty to maxX when full, so the offset comes off
        // first: with a range of 10 to 110, a width of 60 gives 0.5.
        return (bar->changeSprite->width - bar->minX) / (bar->maxX - bar->minX);
    }
    // The shown price: its currency's group text and icon.
    static std::string Price(CharacterDetailControllor* s) {
        // The active coin group decides which set of widgets is read; without it the jewel set is
        // taken. One string then covers word, amount and icon, in the form "Refit 500 coin_icon".
        const bool coin = s->goCoinType && s->goCoinType->activeSelf();
        UILabel* price = coin ? s->coinPriceText : s->jewelPriceText;
        UILabel* word = coin ? s->coinButtonText : s->jewelButtonText;
        UISprite* icon = coin ? s->coinCostSprite : s->jewelCostSprite;
        return Text(word) + " " + Text(price) + " " + (icon ? icon->spriteName() : "");
    }
};

TEST_F(CharacterDetailTest, BuyingWithEnoughOrTooLittleCurrency) {
    // Borel is bought with coins, Corvin with jewels (the shipped table).
    const int coinPrice = ModelData::Instance().GetZhaohuanCost(200);
    const int jewelPrice = ModelData::Instance().GetZhaohuanCost(300);
    // The cases below tie index 1 to coins and index 2 to jewels, so a changed table must stop the
    // test here rather than fail in a confusing way later.
    ASSERT_EQ(ModelData::Instance().GetZhaohuanCostType(200), "Coin");
    ASSERT_EQ(ModelData::Instance().GetZhaohuanCostType(300), "Jewel");
    struct Case {
        const char* what;
        int index;  // the type shown
        int coins, jewels;
        bool bought;
        int coinsAfter, jewelsAfter;
    };
    // Each currency is tried with enough and with one too few. A refused purchase leaves both
    // amounts as they were, and plenty of the other currency does not help: 90000 coins cannot
    // replace one missing jewel.
    const Case cases[] = {
        {"coins enough", 1, coinPrice + 200, 0, true, 200, 0},
        {"coins short by one", 1, coinPrice - 1, 500, false, coinPrice - 1, 500},
        {"jewels enough", 2, 0, jewelPrice, true, 0, 0},
        {"jewels short, coins plenty", 2, 90000, jewelPrice - 1, false, 90000, jewelPrice - 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Every case needs its own profile and scene, otherwise a character bought in one would
        // already be owned in the next. The first pass merely replaces the still unused setup.
        TearDown();
        SetUp();
        auto* screen = Open(false, {101}, c.coins, c.jewels, c.index);
        ASSERT_NE(screen, nullptr);
        const bool coin = c.index == 1;
        // A character not yet owned is offered with the word "Refit"; the upgrade test expects
        // "Buy" for one that is.
        EXPECT_EQ(Price(screen), "Refit " + std::to_string(coin ? coinPrice : jewelPrice) +
                                     (coin ? " coin_icon" : " jewel_icon"));
        EXPECT_FALSE(Shown(screen->goMaxLevelButton));
        EXPECT_FALSE(Shown(screen->goOneKeyButton)) << "the upgrade-to-maximum link is for owned characters";
        Tap(At("RightContent/ZaohuanButton"));
        RunSeconds(0.2f);
        PlayerData& profile = PlayerData::Instance();
        const int type = c.index + 1;
        const std::vector<int> owned = profile.GetModelState().value_or(std::vector<int>{});
        // A purchase adds the type's level-1 id, so index 2 becomes type 3 and the search is for
        // 301. The price was looked up under 300, the id of the type before it is owned.
        const bool has = std::find(owned.begin(), owned.end(), type * 100 + 1) != owned.end();
        EXPECT_EQ(has, c.bought);
        EXPECT_EQ(profile.GetItemNum(ItemType::Coin), c.coinsAfter);
        EXPECT_EQ(profile.GetItemNum(ItemType::Jewel), c.jewelsAfter);
        // Buying also selects the new character, while a refusal keeps the 101 chosen in Open.
        EXPECT_EQ(profile.GetSelectedModel(), c.bought ? type * 100 + 1 : 101);
        // The gift offer is logged exactly when the purchase is refused, with number 6 for missing
        // coins and 8 for missing jewels.
        EXPECT_EQ(LogContains(std::string("gift offer ") + (coin ? "6" : "8")), !c.bought);
        if (c.bought) EXPECT_EQ(Text(screen->textTitle), ModelData::Instance().GetName(type * 100 + 1) + " Lvl.1");
    }
}

TEST_F(CharacterDetailTest, UpgradingToTheMaximumShowsTheMark) {
    auto* screen = Open(false, {101}, 100000, 0, 0);
    ASSERT_NE(screen, nullptr);
    struct Step {
        int level;  // shown before the press
        int sound;  // what the press to the next level plays (-1: none)
    };
    const int mid = static_cast<int>(SoundName::UpgredeMidLevel), top = static_cast<int>(SoundName::UpgredeMaxLevel);
    // The sounds in the step table depend on these two levels: the skill comes at 3 and the top is
    // 5.
    ASSERT_EQ(ModelData::Instance().GetSkillLevel(101), 3);
    ASSERT_EQ(ModelData::Instance().GetMaxLevel(101), 5);
    // The sound belongs to the level reached, not the one shown: pressing at level 2 reaches 3 and
    // plays the middle sound, pressing at 4 reaches 5 and plays the top one.
    const Step steps[] = {{1, -1}, {2, mid}, {3, -1}, {4, top}};
    int coins = 100000;
    for (const Step& s : steps) {
        SCOPED_TRACE("level " + std::to_string(s.level));
        EXPECT_EQ(Text(screen->textTitle), "Ardent Lvl." + std::to_string(s.level));
        // The price is the next level's, with the word for an upgrade.
        EXPECT_EQ(Price(screen), "Buy " + std::to_string(ModelData::Instance().GetUpgradeCost(100 + s.level + 1)) +
                                     " coin_icon");
        EXPECT_TRUE(Shown(screen->goZaohuanButton));
        EXPECT_TRUE(Shown(screen->goOneKeyButton));
        EXPECT_FALSE(Shown(screen->goMaxLevelButton));
        ASSERT_EQ(screen->upgradeCount, ModelData::Instance().GetUpgradeCost(100 + s.level + 1));
        // The cost is taken before the click, since afterwards the screen already holds the price
        // of the following level. The running balance then catches a press that charges twice or
        // charges the wrong row.
        coins -= screen->upgradeCount;
        screen->goZaohuanButton->SimulateClick();
        RunFrames(2);
        EXPECT_EQ(screen->lastUpgradeSound, s.sound);
        EXPECT_EQ(PlayerData::Instance().GetItemNum(ItemType::Coin), coins);
        EXPECT_EQ(PlayerData::Instance().GetSelectedModel(), 100 + s.level + 1);
    }
    EXPECT_EQ(Text(screen->textTitle), "Ardent Lvl.5");
    EXPECT_FALSE(Shown(screen->goZaohuanButton));
    EXPECT_FALSE(Shown(screen->goOneKeyButton));
    EXPECT_TRUE(Shown(screen->goMaxLevelButton));
    // At the top each statistic reads one number and both its bars are full.
    EXPECT_EQ(Text(screen->textRunSpeedValue), "52");
    EXPECT_EQ(Text(screen->textAccelerationValue), "0.52");
    EXPECT_EQ(Text(screen->textShapeTimeValue), "8");
    // Current and next bars are both full because the top level has no next row, so its own value
    // stands in both places: 52 of 52 for the run speed.
    for (ProgressBarNoMask* bar : {screen->imageRunSpeedCurLevel, screen->imageRunSpeedNextLevel,
                                   screen->imageShapeTimeCurLevel, screen->imageShapeTimeNextLevel})
        EXPECT_NEAR(Fill(bar), 1.0f, 1e-3);
    // The mark does nothing more: a press changes neither purse nor level.
    screen->goMaxLevelButton->SimulateClick();
    // The frames give a wrongly wired button time to act before purse and level are compared.
    RunFrames(2);
    EXPECT_EQ(PlayerData::Instance().GetSelectedModel(), 105);
    EXPECT_EQ(PlayerData::Instance().GetItemNum(ItemType::Coin), coins);
}

TEST_F(CharacterDetailTest, StatisticTextsAndBarsForTheCurrentAndNextLevel) {
    struct Case {
        std::vector<int> owned;
        int index;
        const char* speed;
        const char* accel;
        const char* shape;
        float speedCur, speedNext;  // fractions of the maximum level's value
    };
    // Bars are measured against the type's top level. Level 1 of the first type runs 42 of 52,
    // about 0.81, and its next level 44.5 of 52, about 0.86. In the last case level 4 is followed
    // by the top, so the next bar is full.
    const Case cases[] = {
        {{101}, 0, "42->44.5", "0.4->0.43", "6->6.5", 42 / 52.f, 44.5f / 52.f},
        {{103}, 0, "47->49.5", "0.46->0.49", "7->7.5", 47 / 52.f, 49.5f / 52.f},
        // A type not owned shows its level-1 row against the level-2 row.
        {{101}, 4, "43->45.5", "0.44->0.47", "6.5->7", 43 / 53.f, 45.5f / 53.f},
        {{101, 404}, 3, "48->50.5", "0.45->0.48", "8.5->9", 48 / 50.5f, 1.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.speed);
        TearDown();
        SetUp();
        // The purse is empty on purpose: the figures must not depend on whether the upgrade can be
        // paid.
        auto* screen = Open(false, c.owned, 0, 0, c.index);
        ASSERT_NE(screen, nullptr);
        EXPECT_EQ(Text(screen->textRunSpeedValue), c.speed);
        EXPECT_EQ(Text(screen->textAccelerationValue), c.accel);
        EXPECT_EQ(Text(screen->textShapeTimeValue), c.shape);
        EXPECT_NEAR(Fill(screen->imageRunSpeedCurLevel), c.speedCur, 2e-3);
        EXPECT_NEAR(Fill(screen->imageRunSpeedNextLevel), c.speedNext, 2e-3);
        EXPECT_LT(Fill(screen->imageAccelerationCurLevel), Fill(screen->imageAccelerationNextLevel));
        const int id = screen->modelAllStateIds[static_cast<size_t>(c.index)];
        // The id goes through GetValidId because the third case shows a type that is not owned,
        // and the skill's name and icon still have to be found for it.
        EXPECT_EQ(Text(screen->textBuff1Name), ModelData::Instance().GetLevelSkill(ModelData::GetValidId(id)));
        // The colon is the full-width character; a plain ASCII one would not match.
        EXPECT_EQ(Text(screen->enableDesc1Text), "Level：3");
        EXPECT_EQ(screen->imageBuff1Icon->spriteName(), ModelData::Instance().GetLevelSkillIcon(ModelData::GetValidId(id)));
    }
}

TEST_F(CharacterDetailTest, TheUpgradedCharacterIsSelectedAndRacesNext) {
    // Selected is 102, shown is 201. Only with the two apart can the test tell that the upgrade
    // moves the selection to the character upgraded.
    auto* screen = Open(false, {102, 201}, 10000, 0, 1);
    ASSERT_NE(screen, nullptr);
    ASSERT_EQ(PlayerData::Instance().GetSelectedModel(), 102);
    screen->goZaohuanButton->SimulateClick();
    RunFrames(2);
    EXPECT_EQ(PlayerData::Instance().GetSelectedModel(), 202);
    // A purchase made anywhere (here: by the profile directly) selects as well.
    PlayerData::Instance().UpdateModelState(301);
    EXPECT_EQ(PlayerData::Instance().GetSelectedModel(), 301);
    // The open screen follows a purchase it did not make itself: slot 2 belongs to type 3 and now
    // holds its level-1 id.
    EXPECT_EQ(screen->modelAllStateIds[2], 301);
    // The next race reads its character from the profile.
    GameObject* race = GameObject::Create("RaceData");
    // The component is created by hand and initialised directly, which checks the hand-over from
    // the profile without loading a race.
    auto* data = race->AddComponent<GameData>();
    data->Init();
    EXPECT_EQ(data->selectedModelId, 301);
    EXPECT_FLOAT_EQ(data->ShapeTime, ModelData::Instance().GetShapeTime(301));
    GameObject::Destroy(race);
}

TEST_F(CharacterDetailTest, BrowsingInTheMenusWrapsAndIsOffInARace) {
    struct Case {
        bool raceScene;
        std::vector<int> after;  // modelIndex after: right, right, left, left, left, swipe right, swipe left
    };
    // From 0 two steps right give 1 and 2, three left give 1, 0 and, wrapping over the five types,
    // 4. The swipe right then turns left to 3 and the swipe left returns to 4. In a race nothing
    // moves the index.
    const Case cases[] = {{false, {1, 2, 1, 0, 4, 3, 4}}, {true, {0, 0, 0, 0, 0, 0, 0}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.raceScene ? "race" : "menu");
        TearDown();
        SetUp();
        auto* screen = Open(c.raceScene, {101}, 0, 0, 0);
        ASSERT_NE(screen, nullptr);
        const Vector2 left = At("LeftContent/LeftButton"), right = At("LeftContent/RightButton");
        const Vector2 slide = At("LeftContent/SlideArea");
        std::vector<int> seen;
        for (Vector2 at : {right, right, left, left, left}) {
            Tap(at);
            RunFrames(2);
            seen.push_back(screen->modelIndex);
        }
        for (float dx : {120.0f, -120.0f}) {  // a swipe to the right turns left, and back
            Frame({Mouse(SDL_MOUSEMOTION, slide), Mouse(SDL_MOUSEBUTTONDOWN, slide)});
            // The drag is spread over four moves, at 30, 60, 90 and 120 units, as a real finger
            // would send it, and released at the full distance.
            for (int i = 1; i <= 4; ++i) Frame({Mouse(SDL_MOUSEMOTION, {slide.x + dx * i / 4, slide.y})});
            Frame({Mouse(SDL_MOUSEBUTTONUP, {slide.x + dx, slide.y})});
            RunFrames(2);
            seen.push_back(screen->modelIndex);
        }
        EXPECT_EQ(seen, c.after);
        const Color grey = screen->goLeftButton->transform()->Find("BtnImage")->gameObject()->GetComponent<UISprite>()->color;
        // One colour channel is enough to tell the greyed arrow, at half brightness, from the
        // untinted one.
        EXPECT_FLOAT_EQ(grey.r, c.raceScene ? 0.5f : 1.0f);
        EXPECT_EQ(screen->SlideArea->activeSelf(), !c.raceScene);
        EXPECT_EQ(screen->iCurModelId, screen->modelAllStateIds[static_cast<size_t>(screen->modelIndex)]);
    }
}

TEST_F(CharacterDetailTest, ASmallSwipeTurnsNothing) {
    auto* screen = Open(false, {101}, 0, 0, 2);
    ASSERT_NE(screen, nullptr);
    // A distance of exactly 30 is still too small in either direction. The handlers are called
    // directly, so the distances are exact and do not pass through screen coordinates.
    for (float dx : {30.0f, -30.0f, 12.0f}) {
        screen->SlideOnDown({0, 0});
        screen->SlideOnUp({dx, 5});
        EXPECT_EQ(screen->modelIndex, 2) << dx;
    }
    screen->SlideOnDown({0, 0});
    // One unit past the limit turns the page, and a swipe to the left goes forward, from 2 to 3.
    screen->SlideOnUp({-31, 0});
    EXPECT_EQ(screen->modelIndex, 3);
}

TEST_F(CharacterDetailTest, ClosingInARaceHidesThePropertyBarAndRefreshesTheReviveHint) {
    auto* screen = Open(true, {101}, 0, 0, 3);
    ASSERT_NE(screen, nullptr);
    // Over whatever the scene's screens hooked in.
    int refreshed = 0;
    CharacterDetailControllor::refreshRebornTips = [&] { ++refreshed; };
    int menuIndex = -1;
    CharacterDetailControllor::mainMenuSetModelIndex = [&](int i) { menuIndex = i; };
    screen->BackOnClick();
    RunSeconds(0.6f);
    EXPECT_FALSE(screen->gameObject()->activeSelf());
    EXPECT_EQ(refreshed, 1);
    EXPECT_EQ(menuIndex, -1) << "the main menu is not in the race scene";
    Transform* bar = Module(M::PropertyDisplay);
    // The bar is checked only if this scene has one.
    if (bar) EXPECT_FALSE(bar->gameObject()->activeSelf());
}

TEST_F(CharacterDetailTest, ClosingInTheMenusHandsTheTypeToTheMainMenu) {
    // The main menu is up under the screen, as when its upgrade button opens it.
    PlayerData::Instance().SetModelState({101});
    // Built by hand instead of through Open, because the main menu has to be shown before the
    // character screen.
    BuildSceneUI(false);
    Show(M::MainInterface);
    RunSeconds(0.3f);
    auto* screen = Controller<CharacterDetailControllor>(M::CharacterDetail);
    ASSERT_NE(screen, nullptr);
    Show(M::CharacterDetail);
    RunSeconds(0.6f);
    // The property bar rises to the screen's layer and goes back with it.
    Transform* bar = Module(M::PropertyDisplay);
    if (bar) EXPECT_EQ(bar->gameObject()->layer(), 12);
    int menuIndex = -1;
    CharacterDetailControllor::mainMenuSetModelIndex = [&](int i) { menuIndex = i; };
    screen->RightOnClick();
    screen->RightOnClick();
    screen->BackOnClick();
    RunSeconds(0.6f);
    // Two steps right from index 0 give 2, and closing passes on that index, not a character id.
    EXPECT_EQ(menuIndex, 2);
    EXPECT_FALSE(screen->gameObject()->activeSelf());
    if (bar) EXPECT_EQ(bar->gameObject()->layer(), 5);
}

TEST_F(CharacterDetailTest, TheSummonOfferCallsACharacterForItsPrice) {
    struct Case {
        int id;
        int coins, jewels;
        bool owned;
        const char* icon;
    };
    const int coins = ModelData::Instance().GetZhaohuanCost(200), jewels = ModelData::Instance().GetZhaohuanCost(500);
    // The last case offers 503, a level above the first. Its price is compared with that of 500,
    // one jewel short, so the call must be refused although there are plenty of coins.
    const Case cases[] = {{200, coins, 0, true, "coin_icon"}, {200, coins - 1, 999, false, "coin_icon"},
                          {500, 0, jewels, true, "jewel_icon"}, {503, 100000, jewels - 1, false, "jewel_icon"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        TearDown();
        SetUp();
        PlayerData& profile = PlayerData::Instance();
        profile.SetModelState({101});
        profile.SetItemNum(ItemType::Coin, c.coins);
        profile.SetItemNum(ItemType::Jewel, c.jewels);
        BuildSceneUI(false);
        auto* offer = Controller<ZorvanZhaohuanControllor>(M::ZorvanZhaohuan);
        ASSERT_NE(offer, nullptr);
        // The character is set before the offer is shown, so title, price and icon belong to it
        // from the start.
        offer->InitData(c.id);
        Show(M::ZorvanZhaohuan);
        RunSeconds(0.4f);
        EXPECT_EQ(Text(offer->textTitle), "Call " + ModelData::Instance().GetName(ModelData::GetValidId(c.id)));
        EXPECT_EQ(offer->imageCostType->spriteName(), c.icon);
        offer->goSummonButton->SimulateClick();
        RunSeconds(0.4f);
        // Integer division drops the level, so 503 gives type 5 and the search below is for 501,
        // the id a call hands out.
        const int type = c.id / 100;
        const std::vector<int> owned = profile.GetModelState().value_or(std::vector<int>{});
        EXPECT_EQ(std::find(owned.begin(), owned.end(), type * 100 + 1) != owned.end(), c.owned);
        EXPECT_EQ(offer->gameObject()->activeSelf(), !c.owned) << "the offer stays up when it cannot be paid";
        EXPECT_TRUE(LogContains("################### "));
    }
}
}  // namespace
