// The character screen's figures on the shipped character table: how many
// upgrades a purse pays for in a row (the upgrade badge), the upgrade sounds
// and the number format of the statistic texts.
#include <gtest/gtest.h>

#include <optional>

#include "data/ModelData.h"
#include "race/scenes/GameSession.h"
#include "screens/character/CharacterDetailRules.h"

namespace {
using namespace CharacterDetailRules;

class CharacterDetailRulesTest : public ::testing::Test {
protected:
    void SetUp() override {
        GameSessionOptions options;
        options.resourcesPath = MK_SHIPPED_RESOURCES;
        session_.emplace(options);
    }
    void TearDown() override { session_.reset(); }
    std::optional<GameSession> session_;
};

TEST_F(CharacterDetailRulesTest, AffordableStepsCountsUpgradesInARowInTheirOwnCurrency) {
    const ModelData& m = ModelData::Instance();
    auto cost = [&](int id) { return m.GetUpgradeCost(id); };
    // Corvin mixes currencies: levels 2 and 3 in coins, 4 and 5 in jewels.
    for (int id : {302, 303}) ASSERT_EQ(m.GetUpgradeCostType(id), "Coin") << id;
    for (int id : {304, 305}) ASSERT_EQ(m.GetUpgradeCostType(id), "Jewel") << id;
    for (int id : {102, 103, 104, 105, 200}) ASSERT_EQ(m.GetUpgradeCostType(id), "Coin") << id;
    for (int id : {300, 500}) ASSERT_EQ(m.GetUpgradeCostType(id), "Jewel") << id;
    const int ardentAll = cost(102) + cost(103) + cost(104) + cost(105);
    const int corvinCoins = cost(302) + cost(303), corvinJewels = cost(304) + cost(305);
    struct Case {
        int id, coins, jewels, steps;
    };
    const Case cases[] = {
        {101, 0, 0, 0},
        {101, cost(102) - 1, 0, 0},
        {101, cost(102), 0, 1},
        {101, cost(102) + cost(103), 0, 2},
        {101, ardentAll, 0, 4},
        {101, ardentAll - 1, 0, 3},
        {104, cost(105) - 1, 0, 0},
        {105, 1000000, 1000, 0},                         // at the top nothing is left to buy
        {301, corvinCoins, cost(304) - 1, 2},            // the jewel level is not paid for
        {301, corvinCoins, corvinJewels, 4},
        {301, cost(302) - 1, corvinJewels, 0},           // the coin level first: jewels do not skip it
        {200, cost(200), 0, 1},                          // a purchase: affordable or not
        {200, cost(200) - 1, 999, 0},
        {300, 0, cost(300), 1},
        {500, 100000, cost(500) - 1, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(AffordableSteps(c.id, c.coins, c.jewels), c.steps)
            << "id " << c.id << " coins " << c.coins << " jewels " << c.jewels;
}

TEST_F(CharacterDetailRulesTest, FiguresReadTheCurrentNextAndTopRows) {
    struct Case {
        int id;
        Stat stat;
        float current, next, max;
        const char* text;
    };
    const Case cases[] = {
        {101, Stat::RunSpeed, 42, 44.5f, 52, "42->44.5"},
        {100, Stat::RunSpeed, 42, 44.5f, 52, "42->44.5"},  // not owned: the level-1 row
        {104, Stat::Acceleration, 0.49f, 0.52f, 0.52f, "0.49->0.52"},
        {105, Stat::ShapeTime, 8, 8, 8, "8"},
        {402, Stat::ShapeTime, 7.5f, 8, 9, "7.5->8"},
    };
    for (const Case& c : cases) {
        const StatFigures f = Figures(c.id, c.stat);
        EXPECT_FLOAT_EQ(f.current, c.current) << c.id;
        EXPECT_FLOAT_EQ(f.next, c.next) << c.id;
        EXPECT_FLOAT_EQ(f.max, c.max) << c.id;
        EXPECT_EQ(StatText(f, AtMaxLevel(c.id)), c.text) << c.id;
        EXPECT_LE(f.currentFraction(), f.nextFraction()) << c.id;
    }
}

TEST(CharacterDetailRules, UpgradeSoundsAndNumberFormat) {
    struct Case {
        int level, skill, max;
        std::optional<SoundName> sound;
    };
    const Case cases[] = {{2, 3, 5, std::nullopt},
                          {3, 3, 5, SoundName::UpgredeMidLevel},
                          {4, 3, 5, std::nullopt},
                          {5, 3, 5, SoundName::UpgredeMaxLevel},
                          {5, 5, 5, SoundName::UpgredeMidLevel}};  // the skill sound wins a tie
    for (const Case& c : cases) EXPECT_EQ(UpgradeSound(c.level, c.skill, c.max), c.sound) << c.level;
    EXPECT_EQ(FormatNumber(12.5f), "12.5");
    EXPECT_EQ(FormatNumber(13.0f), "13");
    EXPECT_EQ(FormatNumber(0.43f), "0.43");
    EXPECT_EQ(FormatNumber(0.0f), "0");
    StatFigures broken;
    broken.current = 3;
    EXPECT_EQ(broken.currentFraction(), 0.0f) << "a zero maximum fills nothing";
}
}  // namespace
