// Inventory, progress and feature records of the profile, with their events and
// side effects.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <regex>

#include "profile/PlayerData.h"
#include "profile/ProfileFixture.h"

// Tests the profile's records on the PlayerData singleton. The hooks belong to the class and not
// to an object, so what a test assigns to one takes the place of what was there; the achievement
// hook is pointed at reports before every test.
class PlayerDataRecordsTest : public ProfileFixture {
protected:
    void SetUp() override {
        // Runs first because it sets up the profile that the tests count on, such as 100 coins, 10
        // jewels and the play counts "2|0|5".
        ProfileFixture::SetUp();
        data = &PlayerData::Instance();
        PlayerData::Hooks::AchievementCheck = [this](int type, int num) { reports.emplace_back(type, num); };
    }
    std::string Stored(std::string_view key, std::string_view second = {}) {
        // Gives the record as JSON text, so a string keeps its quotes and "42" can be told from
        // the number 42. An empty second key means a record directly under key; otherwise key
        // names a group and second the record in it.
        return (second.empty() ? data->GetProperty(key) : data->GetProperty(key, second)).Dump();
    }

    PlayerData* data = nullptr;
    std::vector<std::pair<int, int>> reports;
};

// ---- inventory ----

TEST_F(PlayerDataRecordsTest, SetItemNumRaisesTheItemsOwnEvent) {
    std::vector<std::string> raised;
    auto listen = [&](PlayerDataChangeEvent<int>& event, std::string name) {
        // The name is copied because the parameter is gone when the handler runs; raised is held
        // by reference, so one list collects the calls in order.
        event += [&raised, name](int n) { raised.push_back(name + "=" + std::to_string(n)); };
    };
    listen(data->CoinChangeEvent, "Coin");
    listen(data->JewelChangeEvent, "Jewel");
    listen(data->StrengthChangeEvent, "Strength");
    listen(data->FlyBombChangeEvent, "FlyBomb");
    listen(data->ShieldChangeEvent, "Shield");
    listen(data->SpeedUpChangeEvent, "SpeedUp");
    listen(data->UpdateModelChangeEvent, "Model");
    // These two events are set by assignment, where the ones above are subscribed to with +=; the
    // difference matters when a scene load detaches handlers.
    data->MagnetChangeEvent = [&](int n) { raised.push_back("Magnet=" + std::to_string(n)); };
    data->EggChangeEvent = [&](int n) { raised.push_back("Egg=" + std::to_string(n)); };

    // A null text marks an item without an event of its own: its count must be stored as usual,
    // and none of the listeners may be called.
    const std::pair<ItemType, const char*> cases[] = {
        {ItemType::Coin, "Coin=7"},
        {ItemType::Jewel, "Jewel=7"},
        {ItemType::Strength, "Strength=7"},
        {ItemType::FlyBomb, "FlyBomb=7"},
        {ItemType::ProtectShield, "Shield=7"},
        {ItemType::SpeedUp, "SpeedUp=7"},
        {ItemType::Magnet, "Magnet=7"},
        {ItemType::ColorEgg, "Egg=7"},
        {ItemType::DoubleCoin, nullptr},
        {ItemType::ChangeToRobot, nullptr},
        {ItemType::AddTime, nullptr},
        {ItemType::Apple, nullptr},
        {ItemType::Ganoderma, nullptr},
        {ItemType::ExtraPower, nullptr},
        {ItemType::Score, nullptr},
    };
    for (const auto& [type, expected] : cases) {
        // Emptied for each item, so that the comparison below also fails on an event raised twice
        // or on one that belongs to another item.
        raised.clear();
        data->SetItemNum(type, 7);
        EXPECT_EQ(data->GetItemNum(type), 7) << EnumName(type);
        EXPECT_EQ(Stored("Item", EnumName(type)), "7") << "stored as a JSON integer";
        if (expected) {
            EXPECT_EQ(raised, std::vector<std::string>{expected});
        } else {
            EXPECT_TRUE(raised.empty()) << EnumName(type);
        }
    }
}

TEST_F(PlayerDataRecordsTest, CurrenciesNeverStayLowInTheGuangDianPayVersion) {
    struct Case {
        int payVersion;
        ItemType type;
        int num;
        int stored;
    };
    // In pay version 6 a coin or jewel count below 10000 is stored as 9999999: 500 and 9999 are
    // raised, 10000 is kept. Strength is left alone there, and under the other versions in the
    // table even -3 goes through unchanged.
    const Case cases[] = {
        {6, ItemType::Coin, 500, 9999999}, {6, ItemType::Jewel, 9999, 9999999},
        {6, ItemType::Coin, 10000, 10000}, {6, ItemType::Strength, 5, 5},
        {0, ItemType::Coin, 500, 500},     {2, ItemType::Jewel, -3, -3},
    };
    for (const auto& c : cases) {
        PlayerData::Hooks::PayVersionType = [&] { return c.payVersion; };
        std::vector<int> coinEvents;
        // Drops the handler of the previous case, which refers to a coinEvents list that no longer
        // exists.
        data->CoinChangeEvent.Clear();
        data->CoinChangeEvent += [&](int n) { coinEvents.push_back(n); };
        data->SetItemNum(c.type, c.num);
        EXPECT_EQ(data->GetItemNum(c.type), c.stored) << EnumName(c.type) << " " << c.num;
        if (c.type == ItemType::Coin) {
            EXPECT_EQ(coinEvents, std::vector<int>{c.num}) << "the event has the value passed in";
        }
    }
}

TEST_F(PlayerDataRecordsTest, AnUnknownItemIsLoggedAndChangesNothing) {
    // The cast lets through numbers that belong to no item, so SetItemNum has to check them at run
    // time.
    for (int value : {0, 20, -1}) {
        // The whole profile is compared as text after both calls, so neither the refused write nor
        // the read of an unknown item may leave a new key behind.
        std::string before = JsonValue::Dump(data->miniJsonData);
        logs.clear();
        data->SetItemNum(static_cast<ItemType>(value), 5);
        EXPECT_TRUE(LogContains("Error Type : " + std::to_string(value)));
        EXPECT_EQ(data->GetItemNum(static_cast<ItemType>(value)), 0);
        EXPECT_EQ(JsonValue::Dump(data->miniJsonData), before);
    }
}

TEST_F(PlayerDataRecordsTest, AddingCurrencyReportsToTheAchievements) {
    data->AddItemNum(ItemType::Coin, 30);
    data->AddItemNum(ItemType::Jewel, 4);
    data->AddItemNum(ItemType::Apple, 2);
    data->ReduceItemNum(ItemType::Coin, 10);
    // From the fixture's counts: 100 + 30 - 10 = 120 coins and 10 + 4 = 14 jewels. Apples are
    // counted but bring no report, so the list has just the two currency additions, with the
    // amounts added and not the totals.
    EXPECT_EQ(data->GetItemNum(ItemType::Coin), 120);
    EXPECT_EQ(data->GetItemNum(ItemType::Jewel), 14);
    EXPECT_EQ(data->GetItemNum(ItemType::Apple), 2);
    EXPECT_EQ(reports, (std::vector<std::pair<int, int>>{{1, 30}, {2, 4}})) << "reducing reports nothing";
}

TEST_F(PlayerDataRecordsTest, CountsHaveNoBoundsButDoNotWrapRound) {
    // Nothing stops a count at zero: 10 - 30 is stored as -20.
    data->ReduceItemNum(ItemType::Jewel, 30);
    EXPECT_EQ(data->GetItemNum(ItemType::Jewel), -20);
    data->SetItemNum(ItemType::Score, 2147483000);
    // 2147483000 + 1000 is 353 above the largest int, so the sum stops at 2147483647 instead of
    // turning negative.
    data->AddItemNum(ItemType::Score, 1000);
    EXPECT_EQ(data->GetItemNum(ItemType::Score), 2147483647);
}

TEST_F(PlayerDataRecordsTest, ItemsCanBeAddedByName) {
    std::vector<int> magnets;
    data->MagnetChangeEvent = [&](int n) { magnets.push_back(n); };
    data->AddItemNum("Magnet", 2);
    data->AddItemNum("16", 1);  // the value's number works as its name
    EXPECT_EQ(magnets, (std::vector<int>{6, 7})) << "the event carries the new count";
    // Names are matched by case, and an unknown or empty one throws, where an unknown enum value
    // is just logged. The count of 7 afterwards shows that the failed calls changed nothing.
    EXPECT_THROW(data->AddItemNum("magnet", 1), ProfileError);
    EXPECT_THROW(data->AddItemNum("", 1), ProfileError);
    EXPECT_EQ(data->GetItemNum(ItemType::Magnet), 7);
}

TEST_F(PlayerDataRecordsTest, HandlersRunInOrderAndSceneLoadsDetachOnlyTheSubscribableOnes) {
    std::string order;
    data->CoinChangeEvent += [&](int) { order += "a"; };
    // Add returns a token for taking out this one handler later. The first raise gives "abc" and
    // the second, with 'b' removed, "ac".
    int token = data->CoinChangeEvent.Add([&](int) { order += "b"; });
    data->CoinChangeEvent += [&](int) { order += "c"; };
    data->SetItemNum(ItemType::Coin, 1);
    data->CoinChangeEvent.Remove(token);
    data->SetItemNum(ItemType::Coin, 1);
    EXPECT_EQ(order, "abcac");

    int magnet = 0, egg = 0;
    data->MagnetChangeEvent = [&](int) { ++magnet; };
    data->EggChangeEvent = [&](int) { ++egg; };
    for (auto* e : {&data->CoinChangeEvent, &data->JewelChangeEvent, &data->FlyBombChangeEvent,
                    &data->SpeedUpChangeEvent, &data->UpdateModelChangeEvent, &data->ShieldChangeEvent,
                    &data->StrengthChangeEvent})
        *e += [](int) {};
    data->ClearPlayerDataChangeEvent();
    for (auto* e : {&data->CoinChangeEvent, &data->JewelChangeEvent, &data->FlyBombChangeEvent,
                    &data->SpeedUpChangeEvent, &data->UpdateModelChangeEvent, &data->ShieldChangeEvent,
                    &data->StrengthChangeEvent})
        EXPECT_FALSE(e->HasHandlers());
    // Handlers set by assignment survive the clearing, so both are still called once.
    data->SetItemNum(ItemType::Magnet, 1);
    data->SetItemNum(ItemType::ColorEgg, 1);
    EXPECT_EQ(magnet, 1);
    EXPECT_EQ(egg, 1);
}

// ---- mode, guide, characters ----

TEST_F(PlayerDataRecordsTest, GameModeTakesOnlyTheExactNames) {
    // Names are matched exactly, and an unknown one leaves the mode as it was: "wujin" keeps the
    // fixture's "Level", and "Endless" further down keeps "WuJin".
    data->SetGameMode("wujin");
    EXPECT_EQ(data->GetGameMode(), "Level");
    data->SetGameMode("WuJin");
    EXPECT_TRUE(data->IsWuJinGameMode());
    data->SetGameMode("Endless");
    EXPECT_TRUE(data->IsWuJinGameMode());
    data->SetGameMode("Level");
    EXPECT_FALSE(data->IsWuJinGameMode());
}

TEST_F(PlayerDataRecordsTest, GuideStepsAndFirstRunFlags) {
    EXPECT_TRUE(data->GetUIGuideState(UIGuideType::LeftRoleGuide));
    // Clearing one guide must leave the others alone: LevelInfoGuide stays true. The flag is
    // stored as a JSON false, not as text or 0.
    data->SetUIGuideToFalse(UIGuideType::LeftRoleGuide);
    EXPECT_FALSE(data->GetUIGuideState(UIGuideType::LeftRoleGuide));
    EXPECT_TRUE(data->GetUIGuideState(UIGuideType::LevelInfoGuide));
    EXPECT_EQ(Stored("UIGuide", "LeftRoleGuide"), "false");
    data->SetNewPlayerToFalse();
    data->SetIsUIGuideEndToTrue();
    EXPECT_FALSE(data->GetNewPlayerState());
    EXPECT_TRUE(data->GetIsUIGuideEnd());
    // The fixture stores the sound switch as text and the music switch as a boolean.
    EXPECT_TRUE(data->GetSoundState());
    EXPECT_FALSE(data->GetMusicState());
}

TEST_F(PlayerDataRecordsTest, UpdateModelStateReplacesTheSameTypeOrAppends) {
    struct Case {
        const char* owned;
        int modelId;
        const char* stored;
    };
    // An owned model is replaced when its id has the same hundreds as the new one: 203 takes the
    // place of 201, and 302 replaces 301 in the middle without moving its neighbours. If no owned
    // model shares the hundreds, the new id goes to the end.
    const Case cases[] = {
        {"101|201", 203, "101|203"},
        {"101", 203, "101|203"},
        {"", 101, "101"},
        {"102|301|201", 302, "102|302|201"},
    };
    for (const auto& c : cases) {
        data->SetProperty("ModelState", JsonValue(c.owned));
        std::vector<int> raised;
        // The handler from the previous case refers to a raised list that no longer exists, so it
        // has to go before the event is raised again.
        data->UpdateModelChangeEvent.Clear();
        data->UpdateModelChangeEvent += [&](int id) { raised.push_back(id); };
        reports.clear();
        data->UpdateModelState(c.modelId);
        EXPECT_EQ(data->GetProperty("ModelState"), JsonValue(c.stored)) << c.owned;
        EXPECT_EQ(raised, std::vector<int>{c.modelId});
        // Counted after the update, as the report has to carry the new number of models: 203 added
        // to "101" gives {4, 2} and then {5, 3}, where 3 is 203 % 100.
        int count = static_cast<int>(data->GetModelState()->size());
        EXPECT_EQ(reports, (std::vector<std::pair<int, int>>{{4, count}, {5, c.modelId % 100}}));
    }
}

// ---- levels ----

TEST_F(PlayerDataRecordsTest, LevelStarsStayAtTheirLevelsPosition) {
    struct Case {
        const char* before;
        int level;
        int stars;
        const char* after;
    };
    // Levels count from 1, so level n is entry n - 1 of the list. An existing entry is overwritten
    // in place and later ones stay; a gap is filled with zeros, so level 4 on "3" gives "3|0|0|1".
    const Case cases[] = {
        {"3|1", 3, 2, "3|1|2"}, {"3|1|1|3", 3, 2, "3|1|2|3"},
        {"", 1, 3, "3"},        {"", 3, 2, "0|0|2"},  // padded, so that level 3 is read back at position 2
        {"3", 4, 1, "3|0|0|1"},
    };
    for (const auto& c : cases) {
        data->SetProperty("LevelStarState", JsonValue(c.before));
        data->SetLevelStarState(c.level, c.stars);
        EXPECT_EQ(data->GetProperty("LevelStarState"), JsonValue(c.after)) << c.before;
        EXPECT_EQ(data->GetLevelStarState(c.level), c.stars) << c.before;
    }
    data->SetProperty("LevelStarState", JsonValue("3|1"));
    // A level past the end and level 0 both read as 0 stars, and a write to level 0 is dropped
    // rather than shifting the list.
    EXPECT_EQ(data->GetLevelStarState(5), 0);
    EXPECT_EQ(data->GetLevelStarState(0), 0);
    data->SetLevelStarState(0, 3);
    EXPECT_EQ(data->GetProperty("LevelStarState"), JsonValue("3|1"));
    // Storing an empty list makes the record read as missing, which is nullopt and not an empty
    // vector.
    data->SetLevelStarState(std::vector<int>{});
    EXPECT_EQ(data->GetLevelStarState(), std::nullopt);
}

TEST_F(PlayerDataRecordsTest, LevelMissionsMergeIntoTheirLevelsEntry) {
    struct Case {
        const char* before;
        int level;
        std::vector<int> missions;
        const char* after;
    };
    // Levels are separated by | and the missions of one level by *. New ids join those already
    // there without repeats: {1, 3} on level 2 of "2*4|1" gives "1*3", and {3, 3} adds one 3.
    // Skipped levels stay empty, so level 3 on an empty record gives "||1", and an empty entry at
    // the end is kept.
    const Case cases[] = {
        {"2*4|1", 2, {1, 3}, "2*4|1*3"}, {"", 1, {2, 3}, "2*3"},   {"", 3, {1}, "||1"},
        {"2*4", 1, {4, 5}, "2*4*5"},     {"2*4", 2, {6}, "2*4|6"}, {"1||", 2, {3, 3}, "1|3|"},
    };
    for (const auto& c : cases) {
        data->SetProperty("LevelMissionState", JsonValue(c.before));
        data->SetLevelMissionState(c.level, c.missions);
        // Without arguments the getter gives the raw text, padding included; with a level and an
        // id it looks for one mission.
        EXPECT_EQ(data->GetLevelMissionState(), c.after) << c.before;
        for (int id : c.missions) EXPECT_TRUE(data->GetLevelMissionState(c.level, id)) << c.before;
    }
    data->SetProperty("LevelMissionState", JsonValue("2*4|1*3"));
    EXPECT_TRUE(data->GetLevelMissionState(2, 3));
    // These ask for a level past the end, for a mission that level 1 does not list and for level
    // 0; the answer has to be false in all three cases.
    EXPECT_FALSE(data->GetLevelMissionState(3, 1));
    EXPECT_FALSE(data->GetLevelMissionState(1, 1));
    EXPECT_FALSE(data->GetLevelMissionState(0, 2));
}

TEST_F(PlayerDataRecordsTest, FailuresAndPlayCountsFollowTheSelectedLevel) {
    data->SetSelectedLevel(2);
    // The argument is added to the selected level's count rather than stored in its place: 1 twice
    // gives 2 for level 2. Levels before the selected one are padded with zeros.
    data->SetEachLevelFailCount(1);
    EXPECT_EQ(data->GetProperty("EachLevelFailCount"), JsonValue("0|1"));
    data->SetEachLevelFailCount(1);
    EXPECT_EQ(data->GetEachLevelFailCount(), 2);
    data->SetSelectedLevel(4);
    data->SetEachLevelFailCount(0);  // a win: the entry exists afterwards, unchanged
    EXPECT_EQ(data->GetProperty("EachLevelFailCount"), JsonValue("0|2|0|0"));
    EXPECT_EQ(data->GetEachLevelFailCount(), 0);

    data->SetSelectedLevel(3);
    EXPECT_EQ(data->GetLevePlayCount(), 5);  // the fixture's "2|0|5"
    data->SetSelectedLevel(4);
    EXPECT_EQ(data->GetLevePlayCount(), 0);
}

// ---- gift lists ----

TEST_F(PlayerDataRecordsTest, PerLevelGiftListsGrowTogether) {
    // The entries before level 3 are filled with zeros. The call also leaves the Yize list with
    // two entries, so the two lists need not be equally long; level 4 is past the end and reads as
    // false.
    data->SetPassGameGiftGetedState(3, true);
    EXPECT_EQ(data->GetProperty("YizeGiftGetedState"), JsonValue("0|0"));
    EXPECT_EQ(data->GetProperty("PassGameGiftGetedState"), JsonValue("0|0|1"));
    EXPECT_TRUE(data->GetPassGameGiftGetedState(3));
    EXPECT_FALSE(data->GetPassGameGiftGetedState(2));
    EXPECT_FALSE(data->GetPassGameGiftGetedState(4));

    data->SetProperty("YizeGiftGetedState", JsonValue("0|0"));
    data->SetYizeGiftGetedState(1, true);
    EXPECT_EQ(data->GetProperty("YizeGiftGetedState"), JsonValue("1|0"));
    EXPECT_TRUE(data->GetYizeGiftGetedState(1));
    data->SetYizeGiftGetedState(1, false);
    EXPECT_EQ(data->GetYizeGiftGetedStateArr(), (std::vector<int>{0, 0}));

    // An empty record reads as not received. The call for level 1 then gives it a single zero,
    // while the other list, with three entries, is left as it is.
    data->SetProperty("YizeGiftGetedState", JsonValue(""));
    EXPECT_FALSE(data->GetYizeGiftGetedState(1));
    data->AddZhiBaoMiZangDataItem(1);
    EXPECT_EQ(data->GetProperty("YizeGiftGetedState"), JsonValue("0"));
    EXPECT_EQ(data->GetProperty("PassGameGiftGetedState"), JsonValue("0|0|1")) << "already long enough";
}

TEST_F(PlayerDataRecordsTest, ExchangeCodesAndThankYouGifts) {
    // The first code is stored without a separator before it; the next is appended, and the getter
    // returns them in the order they were added.
    data->AddExchangeCode("VROOM2026");
    EXPECT_EQ(data->GetProperty("ExchangeCode"), JsonValue("VROOM2026"));
    data->AddExchangeCode("KART88");
    EXPECT_EQ(data->GetExchangeCode(), (std::vector<std::string>{"VROOM2026", "KART88"}));
    EXPECT_TRUE(data->CheckHasGetedHuiKuiBigGiftState(7));
    EXPECT_FALSE(data->CheckHasGetedHuiKuiBigGiftState(5));
}

// ---- achievement and clearance indexes ----

TEST_F(PlayerDataRecordsTest, AchievementIndexesOutsideTheListAreLoggedAndIgnored) {
    std::vector<std::vector<int>> handedIds, handedDone;
    PlayerData::Hooks::AchievementIds = [&](const std::vector<int>& ids) { handedIds.push_back(ids); };
    PlayerData::Hooks::AchievementRefreshAlreadyDone = [&](const std::vector<int>& d) {
        handedDone.push_back(d);
    };

    // The fixture has three ids, so index 3 is the first one outside: it is logged, nothing is
    // stored and the checker is not called. Index 2 is valid and replaces the 7.
    data->SetAchievementIds(3, 9);
    EXPECT_TRUE(LogContains("Error Index !"));
    EXPECT_EQ(data->GetAchievementIds(), (std::vector<int>{1, 4, 7}));
    EXPECT_TRUE(handedIds.empty());
    data->SetAchievementIds(2, 9);
    EXPECT_EQ(data->GetAchievementIds(), (std::vector<int>{1, 4, 9}));
    EXPECT_EQ(handedIds, (std::vector<std::vector<int>>{{1, 4, 9}})) << "the checker gets the new ids";

    logs.clear();
    // A negative index is refused in the same way and reads as 0; without the log line that could
    // not be told from a real zero.
    EXPECT_EQ(data->GetAchievementAreadyIsGet(-1), 0);
    EXPECT_TRUE(LogContains("Error Index !"));
    // Here too the hook gets the full list after the change, {0, 6, 0}, and not the index or the
    // new value.
    data->SetAchievementAreadyIsGet(1, 6);
    EXPECT_EQ(data->GetAchievementAreadyIsGet(1), 6);
    EXPECT_EQ(handedDone, (std::vector<std::vector<int>>{{0, 6, 0}}));

    // 0.5 and 12.25 are exact in binary, so the floats can be compared for equality and their
    // stored text has no stray digits.
    EXPECT_EQ(data->GetAchievementCurrentNum(1), 0.5f);
    data->SetAchievementCurrentNum(2, 12.25f);
    EXPECT_EQ(data->GetProperty("Achievement", "CurrentNum"), JsonValue("0|0.5|12.25"));
    logs.clear();
    data->SetAchievementCurrentNum(7, 1.0f);
    EXPECT_EQ(data->GetAchievementCurrentNum(3), 0.0f);
    EXPECT_EQ(std::count_if(logs.begin(), logs.end(), [](auto& r) { return r.message == "Error Index !"; }),
              2);

    data->SetAchievementState({0, 0, 1});
    EXPECT_EQ(data->GetProperty("Achievement", "State"), JsonValue("0|0|1"));
}

TEST_F(PlayerDataRecordsTest, ClearanceIndexesOutsideTheListAreLoggedWithTheirOwnMessages) {
    struct Case {
        // Gives getters and setters one form: the setters are wrapped to return 0, which is also
        // what the getters must give for a bad index.
        std::function<int()> op;
        const char* message;
    };
    const Case cases[] = {
        {[&] { return data->GetClearanceRedState(5); }, "GetClearanceRedState index is error"},
        {[&] { return data->GetClearanceRedAlreadyIsGet(-1); }, "GetClearanceRedState index is error"},
        {[&] {
             data->SetClearanceRedState(5, 1);
             return 0;
         },
         "SetClearanceRedState index is error"},
        {[&] {
             data->SetClearanceRedAlreadyIsGet(-1, 1);
             return 0;
         },
         "SetClearanceRedAlreadyIsGet index is error"},
    };
    std::string before = JsonValue::Dump(data->miniJsonData);
    for (const auto& c : cases) {
        logs.clear();
        EXPECT_EQ(c.op(), 0);
        ASSERT_EQ(logs.size(), 1u);
        EXPECT_EQ(logs[0].message, c.message);
    }
    EXPECT_EQ(JsonValue::Dump(data->miniJsonData), before);

    // Indexes count from 0 here, unlike levels: with five entries, 4 is the last valid one and 0
    // the first.
    data->SetClearanceRedState(4, 1);
    data->SetClearanceRedAlreadyIsGet(0, 1);
    EXPECT_EQ(data->GetClearanceRedState(), (std::vector<int>{0, 0, 0, 0, 1}));
    EXPECT_EQ(data->GetClearanceRedAlreadyIsGet(0), 1);
    EXPECT_EQ(data->GetClearanceRedIds(), (std::vector<int>{5, 10, 15, 20, 30}));

    data->SetClearanceRedState(std::vector<int>{});
    logs.clear();
    EXPECT_EQ(data->GetClearanceRedState(0), 0);
    EXPECT_TRUE(LogContains("GetClearanceRedState index is error")) << "a missing list is an index error too";
}

TEST_F(PlayerDataRecordsTest, DailyMissionSettersRaiseTheStateEvent) {
    std::vector<std::vector<int>> raised;
    data->DailyMissionStateChangeEvent = [&](const std::vector<int>& v) { raised.push_back(v); };
    // A list of one does not fit the six missions, so it is refused: the record keeps its six
    // zeros and no event is raised.
    data->SetDailyMissionCurNum({1});
    EXPECT_EQ(data->GetProperty("DailyMission", "CurNum"), JsonValue("0|0|0|0|0|0"));
    EXPECT_TRUE(raised.empty());
    data->SetDailyMissionCurNum({3, 1, 0, 0, 2, 0});
    // The state setter takes a list of two and raises the same event as the current numbers do, so
    // a handler cannot tell from the event alone which of the two records changed.
    data->SetDailyMissionState({0, 1});
    EXPECT_EQ(data->GetDailyMissionCurNum(), (std::vector<int>{3, 1, 0, 0, 2, 0}));
    EXPECT_EQ(data->GetDailyMissionState(), (std::vector<int>{0, 1}));
    EXPECT_EQ(raised, (std::vector<std::vector<int>>{{3, 1, 0, 0, 2, 0}, {0, 1}}));
    data->SetDailyMissionCurMissionId({2, 3, 5});
    EXPECT_EQ(data->GetDailMissionCurMissionId(), (std::vector<int>{2, 3, 5}));
    EXPECT_EQ(raised.size(), 2u);
}

// ---- simple records ----

TEST_F(PlayerDataRecordsTest, DateSettersStoreTheMomentOfTheCall) {
    auto first = std::chrono::system_clock::from_time_t(1798761600);  // 2027-01-01 UTC
    // 30 hours and 5 seconds change both the date and the time of day, so text made from the wrong
    // moment cannot match by chance.
    auto later = first + std::chrono::hours(30) + std::chrono::seconds(5);
    PlayerData::Hooks::Now = [&] { return first; };
    data->SetLastTurnplateDate();
    data->SetLastSmashDate();
    EXPECT_EQ(data->GetLastTurnplateDate(), PlayerData::DateTimeText(first));
    PlayerData::Hooks::Now = [&] { return later; };
    data->SetLastTurnplateDate();
    EXPECT_EQ(data->GetLastTurnplateDate(), PlayerData::DateTimeText(later));
    // Still the first moment: the setter stored finished text when it was called, and the later
    // Turnplate call writes another record.
    EXPECT_EQ(data->GetLastSmashDate(), PlayerData::DateTimeText(first));
    EXPECT_TRUE(
        std::regex_match(data->GetLastTurnplateDate(), std::regex(R"(\d{4}-\d\d-\d\d \d\d:\d\d:\d\d)")));
}

TEST_F(PlayerDataRecordsTest, CommonGiftTypeIsStoredAndReadByName) {
    data->SetCommonGiftType(PayType::MonthCardGift);
    EXPECT_EQ(data->GetProperty("CommonGift", "GiftType"), JsonValue("MonthCardGift"));
    EXPECT_EQ(data->GetCommonGiftType(), PayType::MonthCardGift);
    // A number is read as the enum's value, here 16, besides the name that the setter writes.
    data->SetProperty("CommonGift", "GiftType", JsonValue(16));
    EXPECT_EQ(data->GetCommonGiftType(), PayType::MonthCardGift);
    // Anything else gives way to the default's offer, with a log line.
    for (JsonValue bad : {JsonValue("Bogus"), JsonValue(999), JsonValue("monthcardgift")}) {
        logs.clear();
        data->SetProperty("CommonGift", "GiftType", bad);
        // Reading is what replaces the bad value, so the getter has to run before the stored text
        // is compared. A number without a type and a name in the wrong case are refused just like
        // an unknown word.
        EXPECT_EQ(data->GetCommonGiftType(), PayType::DiscountGift) << bad.Dump();
        EXPECT_EQ(data->GetProperty("CommonGift", "GiftType"), JsonValue("DiscountGift"));
        EXPECT_TRUE(LogContains(bad.Dump())) << bad.Dump();
    }
}

// Each setter writes its own key in the JSON form its getter reads.
TEST_F(PlayerDataRecordsTest, EverySimpleRecordRoundTripsUnderItsKey) {
    // One record: its key and optional second key, a call that writes it, the JSON text then
    // expected in the profile, and a check through the getter.
    struct Row {
        const char* key;
        const char* second;
        std::function<void()> set;
        const char* stored;
        // Returns a constant true where the row tests just the stored text, as for RemoveAds.
        std::function<bool()> check;
    };
    PlayerData& d = *data;
    // The quotes in the expected text matter. Recovery times are kept as strings:
    // 638712345678901234 lies above 2^53 and would lose digits as a double, while counts and
    // switches are plain numbers and booleans. Two rows make several calls: the free reborn times
    // go from 2 to 3, and the best distance stays at 2344 after a run of 1500 and after an equal
    // one, for which the call returns false.
    const Row rows[] = {
        {"ForeverDoubleCoin", "", [&] { d.SetForeverDoubleCoin(1); }, "1",
         [&] { return d.GetForeverDoubleCoin() == 1; }},
        {"FreeRebornTimes", "",
         [&] {
             d.SetFreeRebornTimes(2);
             d.AddFreeRebornTimes();
         },
         "3", [&] { return d.GetFreeRebornTimes() == 3; }},
        {"WuJinBestDistance", "",
         [&] {
             d.RecordWuJinDistance(2344);
             d.RecordWuJinDistance(1500);  // shorter: the best stays
         },
         "2344", [&] { return d.GetWuJinBestDistance() == 2344 && !d.RecordWuJinDistance(2344); }},
        {"SignInTimes", "", [&] { d.SetSignInTimes(6); }, "6", [&] { return d.GetSignInTimes() == 6; }},
        {"LastSignInDate", "", [&] { d.SetLastSignInDate("2027-01-02 08:00:00"); }, "\"2027-01-02 08:00:00\"",
         [&] { return d.GetLastSignInDate() == "2027-01-02 08:00:00"; }},
        {"StrengthRecoverLT", "", [&] { d.SetStrengthRecoverLT(638712345678901234); },
         "\"638712345678901234\"", [&] { return d.GetStrengthRecoverLT() == 638712345678901234; }},
        {"SmashRecoverTick", "", [&] { d.SetLastSmashRecoverLT(42); }, "\"42\"",
         [&] { return d.GetLastSmashRecoverLT() == 42; }},
        {"UseSmashTime", "", [&] { d.SetUseSmashTime(2); }, "2", [&] { return d.GetUseSmashTime() == 2; }},
        {"TurnplateRecoverTick", "", [&] { d.SetLastTurnplateRecoverLT(-5); }, "\"-5\"",
         [&] { return d.GetLastTurnplateRecoverLT() == -5; }},
        {"UseTurnplateTime", "", [&] { d.SetUseTurnplateTime(3); }, "3",
         [&] { return d.GetUseTurnplateTime() == 3; }},
        {"HuaFeiAmount", "", [&] { d.SetHuaFeiAmount(2.5f); }, "2.5",
         [&] { return d.GetHuaFeiAmount() == 2.5f; }},
        {"HistoricHuaFeiAmount", "", [&] { d.SetHistoricHuaFeiAmount(10.0f); }, "10",
         [&] { return d.GetHistoricHuaFeiAmount() == 10.0f; }},
        {"PhoneNumber", "", [&] { d.SetPhoneNumber("13800000000"); }, "\"13800000000\"",
         [&] { return d.GetPhoneNumber() == "13800000000"; }},
        {"PlatformType", "", [&] { d.SetPlatformType("LianTong"); }, "\"LianTong\"",
         [&] { return d.GetPlatformType() == "LianTong"; }},
        {"ChannelType", "", [&] { d.SetChannelType("SDK"); }, "\"SDK\"",
         [&] { return d.GetChannelType() == "SDK"; }},
        {"PayVersionType", "", [&] { d.SetPayVersionType("ShenHe"); }, "\"ShenHe\"",
         [&] { return d.GetPayVersionType() == "ShenHe"; }},
        {"PayVersionEnable", "", [&] { d.SetPayVersionEnable(true); }, "true", [] { return true; }},
        {"IsATypeBag", "", [&] { d.SetIsATypeBagState(true); }, "true",
         [&] { return d.GetIsATypeBagState(); }},
        {"IsBTypeBag", "", [&] { d.SetIsBTypeBagState(true); }, "true",
         [&] { return d.GetIsBTypeBagState(); }},
        {"IsCTypeBag", "", [&] { d.SetIsCTypeBagState(true); }, "true",
         [&] { return d.GetIsCTypeBagState(); }},
        {"CTypeBagState", "", [&] { d.SetCTypeBagState(true); }, "true",
         [&] { return d.GetCTypeBagState(); }},
        {"PlayBreathingEffect", "", [&] { d.SetPlayBreathingEffectState(false); }, "false",
         [&] { return !d.GetPlayBreathingEffectState(); }},
        {"PlayFingerGuide", "", [&] { d.SetPlayFingerGuideState(true); }, "true",
         [&] { return d.GetPlayFingerGuideState(); }},
        {"IsShowedMonthCardGift", "", [&] { d.SetIsShowedMonthCardGift(true); }, "true",
         [&] { return d.GetIsShowedMonthCardGift(); }},
        {"MonthCardGiftState", "", [&] { d.SetMonthCardGiftState(true); }, "true",
         [&] { return d.GetMonthCardGiftState(); }},
        {"BuyMonthCardDate", "", [&] { d.SetBuyMonthCardDate(11); }, "11",
         [&] { return d.GetBuyMonthCardDate() == 11; }},
        {"MonthCardGiftAutoRenewState", "", [&] { d.SetMonthCardGiftAutoRenewState(true); }, "true",
         [&] { return d.GetMonthCardGiftAutoRenewState(); }},
        {"MonthCardGiftRewardsState", "", [&] { d.SetMonthCardGiftRewardsState(true); }, "true",
         [&] { return d.GetMonthCardGiftRewardsState(); }},
        {"HuiKuiMiniGiftState", "", [&] { d.SetHuiKuiMiniGiftState(true); }, "true",
         [&] { return d.GetHuiKuiMiniGiftState(); }},
        {"ZorvBrotherState", "", [&] { d.SetZorvBrotherState(true); }, "true",
         [&] { return d.GetZorvBrotherState(); }},
        {"OneKeyToFullLevelState", "", [&] { d.SetOneKeyToFullLevelGetedState(true); }, "true",
         [&] { return d.GetOneKeyToFullLevelGetedState(); }},
        {"RemoveAds", "", [&] { d.SetRemoveAds(true); }, "true", [] { return true; }},
        {"SelectModelIsTestDrive", "", [&] { d.SetSelectModelIsTestDrive(true); }, "true",
         [] { return true; }},
        {"SelectedModel", "", [&] { d.SetSelectedModel(203); }, "203",
         [&] { return d.GetSelectedModel() == 203; }},
        {"CurrentChallengeLevel", "", [&] { d.SetCurrentChallengeLevel(9); }, "9",
         [&] { return d.GetCurrentChallengeLevel() == 9; }},
        {"SoundVolume", "", [&] { d.SetSoundVolume(0.3f); }, "0.3",
         [&] { return d.GetSoundVolume() == 0.3f; }},
        {"CommonGift", "IsBuy", [&] { d.SetCommonGiftIsBuy(true); }, "true",
         [&] { return d.GetCommonGiftIsBuy(); }},
        {"LuckyNumbersActivity", "NumberOneState", [&] { d.SetLuckyNumbersOneState(true); }, "true",
         [&] { return d.GetLuckyNumbersOneState(); }},
        {"LuckyNumbersActivity", "NumberSixState", [&] { d.SetLuckyNumbersSixState(true); }, "true",
         [&] { return d.GetLuckyNumbersSixState(); }},
        {"LuckyNumbersActivity", "NumberEightState", [&] { d.SetLuckyNumbersEightState(true); }, "true",
         [&] { return d.GetLuckyNumbersEightState(); }},
        {"LuckyNumbersActivity", "NumberOneSixEightState", [&] { d.SetLuckyNumbersOneSixEightState(true); },
         "true", [&] { return d.GetLuckyNumbersOneSixEightState(); }},
        {"GamePlayingActivity", "Init", [&] { d.SetGamePlayingActivityInit(true); }, "true",
         [&] { return d.GetGamePlayingActivityInit(); }},
        {"GamePlayingActivity", "Score", [&] { d.SetGamePlayingActivityScore(1234); }, "1234",
         [&] { return d.GetGamePlayingActivityScore() == 1234; }},
        {"GamePlayingActivity", "Stage", [&] { d.SetGamePlayingActivityStage(3); }, "3",
         [&] { return d.GetGamePlayingActivityStage() == 3; }},
        {"GamePlayingActivity", "Achievie", [&] { d.SetGamePlayingActivityAchievie(true); }, "true",
         [&] { return d.GetGamePlayingActivityAchievie(); }},
        {"GamePlayingActivity", "AllAchievie", [&] { d.SetGamePlayingActivityAllAchievie(true); }, "true",
         [&] { return d.GetGamePlayingActivityAllAchievie(); }},
        {"ClearanceRedPaper", "IsInit", [&] { d.SetClearanceRedInit(true); }, "true",
         [&] { return d.GetClearanceRedInit(); }},
        {"DailyMission", "DateTime", [&] { d.SetDailyMissionDateTime("2027-01-01 00:00:00"); },
         "\"2027-01-01 00:00:00\"", [&] { return d.GetDailyMissionDateTime() == "2027-01-01 00:00:00"; }},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(std::string(row.key) + " " + row.second);
        row.set();
        // The stored text is compared before the getter runs, because a getter may replace a value
        // of the wrong form and so hide what the setter wrote.
        EXPECT_EQ(Stored(row.key, row.second), row.stored);
        EXPECT_TRUE(row.check());
    }
    // Everything above survives a save and a restart.
    ASSERT_TRUE(d.SaveData());
    // The rows are not reset, so this text holds the values of the whole table, and Reload has to
    // bring back the same text from what SaveData wrote.
    std::string before = JsonValue::Dump(d.miniJsonData);
    EXPECT_EQ(JsonValue::Dump(Reload().miniJsonData), before);
}

TEST_F(PlayerDataRecordsTest, DoubleCoinSetterRefreshesTheShop) {
    int refreshed = 0;
    PlayerData::Hooks::RefreshDoubleCoinShow = [&] { ++refreshed; };
    data->SetForeverDoubleCoin(1);
    EXPECT_EQ(refreshed, 1);
}

// The host's "store 1" for these records is stored as true: an integer there is
// not read as true but replaced by the default's value (false), with a log line.
TEST_F(PlayerDataRecordsTest, TypedBooleanRecordsRefuseIntegers) {
    data->SetProperty("GamePlayingActivity", "Init", JsonValue(1));
    // The getter itself writes the default back, so the stored value turns to false only once it
    // has been read; the order of these two checks matters.
    EXPECT_FALSE(data->GetGamePlayingActivityInit());
    EXPECT_EQ(data->GetProperty("GamePlayingActivity", "Init"), JsonValue(false));
    EXPECT_TRUE(LogContains("\"GamePlayingActivity\" -> \"Init\": expected true or false, found 1"));
    data->SetProperty("CommonGift", "IsBuy", JsonValue(1));
    EXPECT_FALSE(data->GetCommonGiftIsBuy());
    EXPECT_EQ(data->GetProperty("CommonGift", "IsBuy"), JsonValue(false));
}
