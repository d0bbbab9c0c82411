// The loading page's tip of each load: only tips the player's progress has
// made relevant, no tip twice before every such tip had its turn, never the
// same tip on two loads in a row, and the shipped list fit for the plate.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <optional>
#include <set>
#include <string>

#include "platform/core/Random.h"
#include "race/scenes/GameSession.h"
#include "ui/loading/LoadingTipChooser.h"
#include "ui/loading/LoadingTipsData.h"

namespace {
LoadingTipsData Table(const std::string& rows) {
    LoadingTipsData tips;
    tips.InitDataFromText("Data/LoadingTipsData", "ID,MinLevel,Tip\r\n" + rows);
    return tips;
}

const char* kRows =
    "1,1,Tip one\r\n"
    "2,1,Tip two\r\n"
    "3,1,Tip three\r\n"
    "4,3,Tip from level three\r\n"
    "5,8,Tip from level eight\r\n";

TEST(LoadingTipChooser, OnlyTipsTheProgressHasReached) {
    const LoadingTipsData tips = Table(kRows);
    struct Case {
        int level;
        std::set<int> allowed;
    };
    const Case cases[] = {{1, {1, 2, 3}}, {3, {1, 2, 3, 4}}, {7, {1, 2, 3, 4}}, {20, {1, 2, 3, 4, 5}}};
    for (const Case& c : cases) {
        Random::InitState(11);
        LoadingTipChooser chooser;
        std::set<int> seen;
        for (int i = 0; i < 40; ++i) seen.insert(chooser.Choose(tips, c.level));
        EXPECT_EQ(seen, c.allowed) << "level " << c.level;
    }
}

TEST(LoadingTipChooser, EveryTipHasItsTurnAndNoneRepeatsInARow) {
    const LoadingTipsData tips = Table(kRows);
    for (uint64_t seed : {1u, 2u, 3u, 99u}) {
        Random::InitState(seed);
        LoadingTipChooser chooser;
        int previous = 0;
        std::map<int, int> counts;
        for (int load = 0; load < 50; ++load) {
            const int id = chooser.Choose(tips, 20);
            EXPECT_NE(id, previous) << "seed " << seed << " load " << load;
            previous = id;
            ++counts[id];
            // After each full round of five every tip has come up equally often.
            if ((load + 1) % 5 == 0)
                for (int t = 1; t <= 5; ++t) EXPECT_EQ(counts[t], (load + 1) / 5) << "seed " << seed << " tip " << t;
        }
    }
}

TEST(LoadingTipChooser, SameSeedSameTips) {
    const LoadingTipsData tips = Table(kRows);
    auto run = [&] {
        Random::InitState(5);
        LoadingTipChooser chooser;
        std::string ids;
        for (int i = 0; i < 12; ++i) ids += std::to_string(chooser.Choose(tips, 20));
        return ids;
    };
    EXPECT_EQ(run(), run());
}

TEST(LoadingTipChooser, NoTipForTheLevelOrAnEmptyTableGivesNone) {
    LoadingTipChooser chooser;
    EXPECT_EQ(chooser.Choose(Table("1,5,Later\r\n2,1,\r\n"), 1), 0) << "an empty tip text is not a tip";
    EXPECT_EQ(chooser.Choose(Table(""), 10), 0);
    // A single tip repeats rather than leaving the plate empty.
    const LoadingTipsData one = Table("7,1,Only\r\n");
    EXPECT_EQ(chooser.Choose(one, 1), 7);
    EXPECT_EQ(chooser.Choose(one, 1), 7);
}

TEST(LoadingTipChooser, ANonNumericIdNamesTheRow) {
    const LoadingTipsData tips = Table("x1,1,Bad key\r\n");
    try {
        (void)tips.Ids();
        FAIL() << "no error";
    } catch (const DataError& e) {
        EXPECT_EQ(e.row(), "x1");
        EXPECT_EQ(e.column(), "ID");
    }
}

// The shipped list: enough tips for a beginner, each short enough for the
// plate's two lines, and every one readable at some level of the game.
TEST(ShippedLoadingTips, FitThePlateAndServeEveryStage) {
    GameSessionOptions options;
    options.resourcesPath = MK_SHIPPED_RESOURCES;
    std::optional<GameSession> session(std::in_place, options);
    const LoadingTipsData& tips = LoadingTipsData::Instance();
    const std::vector<int> ids = tips.Ids();
    EXPECT_GE(ids.size(), 30u);
    int forBeginners = 0;
    std::set<std::string> texts;
    for (int id : ids) {
        const std::string& tip = tips.GetTip(id);
        EXPECT_FALSE(tip.empty()) << "tip " << id;
        EXPECT_LE(tip.size(), 110u) << "tip " << id << " is too long for the plate: " << tip;
        EXPECT_TRUE(texts.insert(tip).second) << "tip " << id << " repeats another";
        const int level = tips.GetMinLevel(id);
        EXPECT_GE(level, 1) << "tip " << id;
        EXPECT_LE(level, 40) << "tip " << id;
        if (level == 1) ++forBeginners;
    }
    EXPECT_GE(forBeginners, 15);
    session.reset();
}
}  // namespace
