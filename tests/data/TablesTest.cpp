// The typed tables over the small fixtures in tests/fixtures/data/Data.
#include <gtest/gtest.h>

#include <cmath>

#include "DataFixture.h"
#include "data/BuySkillData.h"
#include "data/GameLevelData.h"
#include "data/ItemGroupData.h"
#include "data/LevelData.h"
#include "data/ModelData.h"
#include "data/RewardData.h"
#include "data/RoadData.h"
#include "data/SelfLocalGameLevelData.h"
#include "data/WuJingConfigData.h"
#include "foundation/GlobalConst.h"
#include "platform/core/GameObject.h"

namespace {
using TablesTest = DataFixture;

// The fixture unloads the tables before each test, so Instance() reads the small fixture files
// afresh. For level 2 an absent list comes back as no value, while GetAheadDis raises a DataError,
// so callers meet two different outcomes.
TEST_F(TablesTest, LevelListsAndNumbers) {
    const LevelData& level = LevelData::Instance();
    EXPECT_EQ(level.GetMissionIdList(1), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(level.GetMissionNumList(1), (std::vector<int>{60, 3, 5}));
    EXPECT_EQ(level.GetDropItemRewardIdListCount(1), (std::vector<int>{3, 1}));
    EXPECT_FALSE(level.GetMissionIdList(2).has_value());
    EXPECT_FLOAT_EQ(level.GetLastDis(1), 200.5f);
    EXPECT_EQ(level.GetLevelIcon(2), "Icon_L2");
    EXPECT_THROW(level.GetAheadDis(2), DataError);
}

// The first argument is the star, the second the level. Rewards are joined with "|" and the fields
// inside one with "=", the amount last: star 2 of level 1 gives 200 coins and 5 jewels. A star
// without rewards gives empty text and no error.
TEST_F(TablesTest, StarAwardTextJoinsRewardDescriptions) {
    const LevelData& level = LevelData::Instance();
    EXPECT_EQ(level.GetLevelAwardStarStr(1, 1), "Coins=Coin=Icon_Coin=100");
    EXPECT_EQ(level.GetLevelAwardStarStr(2, 1), "Coins=Coin=Icon_Coin=200|Jewels=Jewel=Icon_Jewel=5");
    EXPECT_EQ(level.GetLevelAwardStarStr(3, 1), "");
    EXPECT_THROW(level.GetLevelAwardStarStr(1, 2), DataError);  // "2=x"
}

TEST_F(TablesTest, MaxLevelIsTheLevelRowCountOnceTheSeamIsInstalled) {
    DataTables::InstallSeams();
    EXPECT_EQ(GlobalConst::MaxLevel(), 2);
}

TEST_F(TablesTest, GiftStatesFollowTheirSeams) {
    const LevelData& level = LevelData::Instance();
    EXPECT_FALSE(level.GetPassGameGiftState(1));  // no seams: nothing on offer
    // Only level 2 counts as taken, so level 1 is offered and level 2 is not. The pay type
    // function accepts kRewardsGift3Stars alone, and both Yize getters are expected to stay false
    // although innerGiftTaken reports nothing taken.
    LevelData::giftSeams.passGiftTaken = [](int l) { return l == 2; };
    LevelData::giftSeams.innerGiftTaken = [](int) { return false; };
    LevelData::giftSeams.payTypeShowsLevel = [](int pay, int) {
        return pay == LevelData::kRewardsGift3Stars;
    };
    EXPECT_TRUE(level.GetPassGameGiftState(1));
    EXPECT_FALSE(level.GetPassGameGiftState(2));
    EXPECT_FALSE(level.GetYizeGiftState(1));
    EXPECT_FALSE(level.GetFreeYizeGiftState(1));
    // The functions sit in a static member and would outlive this test. The checks above use
    // EXPECT, which carries on after a failure, so this reset is still reached.
    LevelData::giftSeams = {};
}

TEST_F(TablesTest, GameLevelModeAndBadCells) {
    const GameLevelData& game = GameLevelData::Instance();
    // The text getter hands back the cell as it stands, even a name the enum does not know; the
    // conversion in GetGameLevelModelValue is what rejects "Sprint".
    EXPECT_EQ(game.GetGameLevelModel(2), "Sprint");
    EXPECT_EQ(game.GetGameLevelModelValue(1), GameLevelModel::Rank);
    EXPECT_EQ(game.GetGroupIDList(1), (std::vector<std::string>{"3", "4", "5"}));
    EXPECT_EQ(game.GetRoadPointID(7), "2");
    try {
        game.GetGameLevelModelValue(2);
        FAIL();
    } catch (const DataError& e) {
        EXPECT_STREQ(e.what(),
                     "Data/GameLevelData row 2 column GameLevelModel: 'Sprint' is not a known name");
    }
    try {
        game.GetCircleCount(7);
        FAIL();
    } catch (const DataError& e) {
        EXPECT_STREQ(e.what(), "Data/GameLevelData row 7 column CircleCount: 'x' is not an integer");
    }
}

// A road without way-points is an error here, unlike an item group without content, which gives an
// empty list.
TEST_F(TablesTest, RoadPoints) {
    const RoadData& road = RoadData::Instance();
    auto points = road.GetPointList(1);
    ASSERT_EQ(points.size(), 3u);
    EXPECT_EQ(points[2].x, 50.0f);
    EXPECT_EQ(points[2].z, 100.0f);
    EXPECT_THROW(road.GetPointList(2), DataError);  // no way-points
    EXPECT_THROW(road.GetPointList(3), DataError);  // a point with two numbers
}

TEST_F(TablesTest, ItemGroupObjectFields) {
    const ItemGroupData& groups = ItemGroupData::Instance();
    auto list = groups.GetContentList(1);
    ASSERT_EQ(list.size(), 3u);
    // Template, position and an empty rotation only.
    EXPECT_EQ(list[0].prefabName, "SmallCoin");
    // Values such as 10 and -4.5 are exact in a float and can be compared with EXPECT_EQ; 0.7071
    // is not, hence the tolerance on the third item's rotation.
    EXPECT_EQ(list[0].pos.z, 10.0f);
    EXPECT_EQ(list[0].rotate, Quaternion::identity());
    EXPECT_EQ(list[0].scale.x, 1.0f);
    EXPECT_EQ(list[0].otherInfo, "");
    // The authoring tool's neutral rotation and scale texts.
    EXPECT_EQ(list[1].pos.x, -4.5f);
    EXPECT_EQ(list[1].rotate, Quaternion::identity());
    EXPECT_EQ(list[1].scale.y, 1.0f);
    EXPECT_EQ(list[1].otherInfo, "0&15");
    // Explicit rotation, scale and extra information.
    EXPECT_NEAR(list[2].rotate.y, 0.7071f, 1e-6);
    EXPECT_EQ(list[2].scale.z, 2.0f);
    EXPECT_EQ(list[2].otherInfo, "slow");
    EXPECT_EQ(list[2].pathZ, 0.0f);
    EXPECT_FALSE(list[2].parent);
    // Works on the list already parsed, not on a group id, so the table is not consulted again.
    EXPECT_EQ(ItemGroupData::GetGroupLen(list), 55.0f);

    // Empty content is allowed and only logged. Malformed content, as in groups 3 and 4, throws,
    // so a caller does not get a partly filled list.
    EXPECT_TRUE(groups.GetContentList(2).empty());
    EXPECT_TRUE(LogContains("no content"));
    EXPECT_THROW(groups.GetContentList(3), DataError);  // no rotation field, short position
    EXPECT_THROW(groups.GetContentList(4), DataError);  // rotation of three numbers
}

TEST_F(TablesTest, JewelBands) {
    const WuJingConfigData& config = WuJingConfigData::Instance();
    // The upper edge belongs to the lower band: 500 still gives 0 and 501 gives 5, then 1000 still
    // gives 5. A negative distance gives 0.
    const std::pair<float, int> cases[] = {{0, 0},    {400, 0},   {500, 0}, {501, 5},
                                           {1000, 5}, {2000, 10}, {-5, 0}};
    for (auto [distance, jewels] : cases)
        EXPECT_EQ(config.GetJewelCountByDistance(distance), jewels) << distance;
    EXPECT_EQ(config.GetIDList(), (std::vector<std::string>{"3", "4", "5"}));
}

// The last two digits of an id are the level, so 300 is level zero of the characters numbered 301
// and up. It reads row 301, which is why both ids give 30.1, and GetValidId makes the same step
// from 500 to 501.
TEST_F(TablesTest, CharacterLevelZeroReadsLevelOne) {
    const ModelData& model = ModelData::Instance();
    EXPECT_FLOAT_EQ(model.GetRunSpeed(300), 30.1f);
    EXPECT_FLOAT_EQ(model.GetRunSpeed(301), 30.1f);
    EXPECT_EQ(model.GetZhaohuanCost(400), model.GetUpgradeCost(401));
    EXPECT_EQ(model.GetZhaohuanCostType(400), "Coin");
    EXPECT_EQ(model.GetValidId(500), 501);
    EXPECT_EQ(model.GetName(100), "Hero1");
}

TEST_F(TablesTest, NextAndMaxLevelValues) {
    const ModelData& model = ModelData::Instance();
    struct Case {
        int id;
        float next;
        float max;
    };
    // Levels stop at 305, so its next speed is its own 30.5. Id 300 counts as level one, so its
    // next speed is the 30.2 of 302, not the 30.1 of 301.
    for (auto c : {Case{303, 30.4f, 30.5f}, Case{305, 30.5f, 30.5f}, Case{300, 30.2f, 30.5f},
                   Case{302, 30.3f, 30.5f}}) {
        EXPECT_FLOAT_EQ(model.GetNextRunSpeed(c.id), c.next) << c.id;
        EXPECT_FLOAT_EQ(model.GetMaxRunSpeed(c.id), c.max) << c.id;
    }
    EXPECT_FLOAT_EQ(model.GetNextAcceleration(101), 0.2f);
    EXPECT_FLOAT_EQ(model.GetMaxShapeTime(100), 10.0f);
}

// Character ids at the top of the integer range: the next and highest level ids
// either fit or are refused, never wrapped round into some other character's id.
TEST_F(TablesTest, LevelIdsAtTheIntegerLimitsAreRefusedNotWrapped) {
    // A local table keeps these extreme rows out of the shared instance.
    ModelData model;
    model.InitDataFromText("Data/ModelData",
                           "ID,MaxLevel\r\n2147483647,99\r\n2147483601,5\r\n2147483602,2147483647\r\n"
                           "-2147483647,-2147483647\r\n");
    // Level 1 of 5 has room: the next id adds one, and the highest replaces level 01 with 05,
    // ending in 605.
    EXPECT_EQ(model.NextLevelId(2147483601), 2147483602);
    EXPECT_EQ(model.MaxLevelId(2147483601), 2147483605);
    struct Case {
        int id;
        bool next;  // NextLevelId, else MaxLevelId
    };
    // Id 2147483647 is level 47 of 99, so a next level is due but one more would overflow. For
    // 2147483602 it is the huge MaxLevel that cannot be added. The negative id must be refused by
    // both methods.
    for (Case c : {Case{2147483647, true}, Case{2147483602, false}, Case{-2147483647, false},
                   Case{-2147483647, true}}) {
        try {
            int result = c.next ? model.NextLevelId(c.id) : model.MaxLevelId(c.id);
            // ADD_FAILURE records the wrong result and lets the loop go on; FAIL would return from
            // the test and skip the remaining cases.
            ADD_FAILURE() << c.id << " gave " << result;
        } catch (const DataError& e) {
            EXPECT_EQ(e.file(), "Data/ModelData");
            EXPECT_EQ(e.row(), std::to_string(c.id));
            EXPECT_EQ(e.column(), "MaxLevel");
        }
    }
}

TEST_F(TablesTest, OfferedCharacterCountFromLevelOneRows) {
    // 23 rows: four types checked (101, 201, 301, 401), type 2 not offered.
    EXPECT_EQ(ModelData::Instance().GetDataRow(), 23);
    EXPECT_EQ(ModelData::Instance().GetUseModelDataCount(), 3);
}

TEST_F(TablesTest, RewardItemTypesByNameOrNumber) {
    const RewardData& rewards = RewardData::Instance();
    // The argument is the id of a reward row, not the number of an item type.
    EXPECT_EQ(rewards.GetItemType(2), ItemType::Jewel);
    EXPECT_EQ(rewards.GetItemType(3), ItemType::Strength);
    EXPECT_EQ(rewards.GetItemType(10), ItemType::Apple);
    EXPECT_THROW(rewards.GetItemType(4), DataError);
}

TEST_F(TablesTest, ConsumablePriceIsTheCellText) {
    EXPECT_EQ(BuySkillData::Instance().GetCost(7), "20");
    EXPECT_EQ(BuySkillData::Instance().GetCostValue(5), 30);
    EXPECT_EQ(BuySkillData::Instance().GetBuyType(6), "Coin");
}

TEST_F(TablesTest, MissingTableIsNotKeptAndIsRetried) {
    try {
        SelfLocalGameLevelData::Instance();
        FAIL();
    } catch (const DataError& e) {
        EXPECT_STREQ(e.what(), "Data/SelfLocalGameLevelData.csv: the table resource is missing");
    }
    // The failed load must leave no instance behind, otherwise the second Instance() call below
    // would return an empty table instead of reading the file again.
    EXPECT_FALSE(SelfLocalGameLevelData::IsLoaded());
    // Switches to the shipped resources, where this table exists. The fixture's TearDown puts the
    // earlier path back.
    Application::SetResourcesPath(MK_SHIPPED_RESOURCES);
    const SelfLocalGameLevelData& local = SelfLocalGameLevelData::Instance();
    EXPECT_TRUE(SelfLocalGameLevelData::IsLoaded());
    EXPECT_GT(local.GetUseTime(1), 0);
    // This developer table stays quiet about missing cells.
    EXPECT_THROW(local.GetCircleCount(999), DataError);
    EXPECT_FALSE(LogContains("is missing"));
}

// A race component that reads a bad cell every frame.
class ReadsLaps : public Component {
public:
    int frames = 0;
    void Update() override {
        // Counted before the read that throws, so frames tells how often Update was entered, not
        // how often it finished.
        ++frames;
        GameLevelData::Instance().GetCircleCount(7);
    }
};

TEST_F(TablesTest, TheEngineLogsADataErrorAndKeepsRunning) {
    GameObject* object = GameObject::Create("Reader");
    auto* reader = object->AddComponent<ReadsLaps>();
    RunFrames(2);
    // A count of 2 shows that the error in the first frame neither stopped the loop nor kept the
    // component from being updated again.
    EXPECT_EQ(reader->frames, 2);
    EXPECT_TRUE(LogContains("Data/GameLevelData row 7 column CircleCount: 'x' is not an integer"));
}
}  // namespace
