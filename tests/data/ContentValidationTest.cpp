// The shipped tables in resources/Data: everything loads, every id resolves and
// the race content keeps to the limits the race relies on.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <string>

#include "DataFixture.h"
#include "audio/SoundName.h"
#include "data/BuySkillData.h"
#include "data/GameLevelData.h"
#include "data/ItemGroupData.h"
#include "data/ItemTemplates.h"
#include "data/LevelData.h"
#include "data/MissionData.h"
#include "data/ModelData.h"
#include "data/PropConfigData.h"
#include "data/RewardData.h"
#include "data/RoadData.h"
#include "data/RoadGeometry.h"
#include "data/SelfLocalGameLevelData.h"
#include "data/StrengthData.h"
#include "data/WuJingConfigData.h"
#include "data/WuJingScenepathData.h"
#include "foundation/ConvertTool.h"
#include "foundation/GlobalConst.h"
#include "foundation/IDTool.h"
#include "platform/resources/Resources.h"

namespace {
// Used as the expected row count, as the upper end of the level loops and as the value MaxLevel
// must report, so adding levels to the tables means changing it here too.
constexpr int kLevels = 40;
constexpr float kLateralLimit = 18;      // the cars' xOffset bound
constexpr float kRoadHalfWidth = 24;     // the road models leave 6 units beyond the cars' limit
// At a radius of 28, a car 18 units towards the inside still follows a curve of radius 10. At 18
// or less its path would shrink to a point or run backwards.
constexpr float kMinTurnRadius = 28;     // a car 18 off the centre line still turns forwards
constexpr float kSeparateStretch = 150;  // stretches this far apart along the loop must not touch

// Points the table loader at the shipped resources and loads every table before each test, so the
// tests can read the tables through their Instance() singletons.
class ContentTest : public DataFixture {
protected:
    std::string Root() const override { return MK_SHIPPED_RESOURCES; }
    void SetUp() override {
        DataFixture::SetUp();
        DataTables::LoadAll();
    }
    static std::vector<int> Keys(const IData& table) {
        std::vector<int> ids;
        for (const auto& k : table.RowKeys()) {
            // A key that is no number fails the test but is left out, so the remaining rows are
            // still checked. EXPECT is needed here because ASSERT works only in functions that
            // return void.
            auto id = ConvertTool::ParseInt(k);
            EXPECT_TRUE(id.has_value()) << table.FileName() << " key " << k;
            if (id) ids.push_back(*id);
        }
        return ids;
    }
    static float MedianRunSpeed() {
        std::vector<float> speeds;
        for (int id : Keys(ModelData::Instance())) speeds.push_back(ModelData::Instance().GetRunSpeed(id));
        std::sort(speeds.begin(), speeds.end());
        // The middle of the sorted speeds stands for a typical driver: with 25 characters it is
        // the thirteenth, at index 12. The table must not be empty.
        return speeds[speeds.size() / 2];
    }
    static int RacersAtLeast(const std::vector<int>& opponents) {
        std::set<int> types;
        for (int id : opponents) types.insert(IDTool::GetModelType(id));
        // The opponent of the player's own type stays out, and the player races:
        // at worst as many racers as opponent types.
        return static_cast<int>(types.size());
    }
};

TEST_F(ContentTest, FortyLevelsEverywhere) {
    std::vector<int> expected;
    for (int i = 1; i <= kLevels; ++i) expected.push_back(i);
    // Whole lists are compared, so a gap, a duplicate, an extra row or a wrong order in either
    // table fails.
    EXPECT_EQ(Keys(LevelData::Instance()), expected);
    expected.insert(expected.begin(), 0);  // the endless mode reads row 0's laps
    EXPECT_EQ(Keys(GameLevelData::Instance()), expected);
    EXPECT_NO_THROW(GameLevelData::Instance().GetCircleCount(0));
    // The seams are installed before MaxLevel is read, so that the global limit is checked against
    // the loaded tables.
    DataTables::InstallSeams();
    EXPECT_EQ(GlobalConst::MaxLevel(), kLevels);
}

TEST_F(ContentTest, ModesAreIntroducedGradually) {
    const GameLevelData& game = GameLevelData::Instance();
    std::map<GameLevelModel, int> first;
    // Going from the last level down to the first lets lower levels overwrite higher ones, so each
    // mode ends up with the lowest level that uses it.
    for (int level = kLevels; level >= 1; --level) first[game.GetGameLevelModelValue(level)] = level;
    EXPECT_EQ(first[GameLevelModel::Rank], 1);
    // The presence check has to come before the index: operator[] would insert 0 for a missing
    // mode, and 0 would pass the upper bound.
    ASSERT_TRUE(first.count(GameLevelModel::DualMeet));
    EXPECT_LE(first[GameLevelModel::DualMeet], 5);
    ASSERT_TRUE(first.count(GameLevelModel::Weedout));
    ASSERT_TRUE(first.count(GameLevelModel::LimitTime));
    // Integer division makes this level 13 at the latest.
    EXPECT_LE(first[GameLevelModel::Weedout], kLevels / 3);
    EXPECT_LE(first[GameLevelModel::LimitTime], kLevels / 3);
    EXPECT_FALSE(first.count(GameLevelModel::WuJing));
}

TEST_F(ContentTest, LevelRacesAreRaceable) {
    const GameLevelData& game = GameLevelData::Instance();
    const ModelData& model = ModelData::Instance();
    const float speed = MedianRunSpeed();
    float fastest = 0;
    for (int id : Keys(model)) fastest = std::max(fastest, model.GetRunSpeed(id));
    for (int level = 1; level <= kLevels; ++level) {
        SCOPED_TRACE("level " + std::to_string(level));
        GameLevelModel mode = game.GetGameLevelModelValue(level);
        int laps = game.GetCircleCount(level);
        EXPECT_GE(laps, 1);
        auto opponents = game.GetOpponentList(level);
        ASSERT_TRUE(opponents.has_value());
        std::set<int> types;
        for (int id : *opponents) {
            EXPECT_TRUE(model.HasRow(id)) << "opponent " << id;
            // insert reports false when the type is already there, so 301 and 304 in one race
            // fail, both being type 3.
            EXPECT_TRUE(types.insert(IDTool::GetModelType(id)).second)
                << "two opponents of type " << id / 100;
        }
        // Four opponent slots: at most five types, one of which the player may drive.
        EXPECT_LE(types.size(), 5u);
        // The opponent of the player's own type is left out, so a duel listing a single type could
        // end up without a rival.
        if (mode == GameLevelModel::DualMeet) {
            EXPECT_GE(types.size(), 2u) << "a duel keeps a rival whatever the player drives";
        }
        // All five types are needed because one may be removed: 5 - 1 leaves the four rivals that
        // the duration of four rounds below counts on.
        if (mode == GameLevelModel::Weedout) {
            EXPECT_EQ(types.size(), 5u) << "eliminations need four rivals";
        }

        int road = game.GetRoadPointIDValue(level);
        ASSERT_TRUE(RoadData::Instance().HasRow(road));
        EXPECT_FALSE(game.GetRoadModelName(level).empty());
        EXPECT_FALSE(game.GetSceneType(level).empty());
        float distance = laps * RoadGeometry::LapLength(RoadData::Instance().GetPointList(road));
        int useTime = game.GetUseTime(level);
        // An elimination race is timed by its clock, four rounds of useTime: 30 s each gives 120
        // s. The other modes are timed by distance at the median speed: 3 laps of 2000 units at 50
        // units per second also give 120 s.
        float seconds = mode == GameLevelModel::Weedout ? 4.0f * useTime : distance / speed;
        EXPECT_GE(seconds, 90) << "a level race lasts at least a minute and a half";
        EXPECT_LE(seconds, 240) << "a level race lasts at most four minutes";
        // The two limits enclose the clock. For 6000 units and a fastest car of 60 units per
        // second, useTime must be at least 100 s, and at most 200 s so that an average of 30 is
        // not too slow to win.
        if (mode == GameLevelModel::LimitTime) {
            EXPECT_GE(useTime * fastest, distance) << "the clock can be beaten";
            EXPECT_LE(useTime * 30.0f, distance) << "the clock asks for some speed";
        }
        auto groups = game.GetGroupIDList(level);
        ASSERT_TRUE(groups && groups->size() >= 2) << "the group list repeats from its second entry";
        for (const auto& g : *groups) {
            auto id = ConvertTool::ParseInt(g);
            ASSERT_TRUE(id && ItemGroupData::Instance().HasRow(*id)) << "group " << g;
        }
    }
}

TEST_F(ContentTest, DifficultyRises) {
    const LevelData& levels = LevelData::Instance();
    const GameLevelData& game = GameLevelData::Instance();
    // Averages the level part of the ids over all opponents in the range: 101 and 203 count as 1
    // and 3, mean 2. A race with more opponents weighs more. The lists are dereferenced unchecked,
    // so each level must have one.
    auto meanOpponentLevel = [&](int from, int to) {
        float sum = 0;
        int n = 0;
        for (int l = from; l <= to; ++l) {
            auto opponents = game.GetOpponentList(l);
            for (int id : *opponents) {
                sum += IDTool::GetModelLevel(id);
                ++n;
            }
        }
        return sum / n;
    };
    // Only the averages of ten levels have to rise, so a single level may be easier than the one
    // before it.
    EXPECT_LT(meanOpponentLevel(1, 10), meanOpponentLevel(11, 20));
    EXPECT_LT(meanOpponentLevel(11, 20), meanOpponentLevel(21, 30));
    EXPECT_LT(meanOpponentLevel(21, 30), meanOpponentLevel(31, 40));
    for (int l = 2; l <= kLevels; ++l) {
        // These two distances are compared level by level. Equal neighbours are allowed, but the
        // first may not fall and the second may not rise.
        EXPECT_GE(levels.GetAheadDis(l), levels.GetAheadDis(l - 1)) << l;
        EXPECT_LE(levels.GetLastDis(l), levels.GetLastDis(l - 1)) << l;
    }
    // As this distance never rises from level to level, the last level has the smallest one, and
    // checking it covers all forty.
    EXPECT_GT(levels.GetLastDis(kLevels), 0);
}

TEST_F(ContentTest, MissionsPerLevel) {
    const LevelData& levels = LevelData::Instance();
    const GameLevelData& game = GameLevelData::Instance();
    const MissionData& missions = MissionData::Instance();
    std::set<MissionType> kinds;
    for (int level = 1; level <= kLevels; ++level) {
        SCOPED_TRACE("level " + std::to_string(level));
        auto ids = levels.GetMissionIdList(level);
        auto nums = levels.GetMissionNumList(level);
        ASSERT_TRUE(ids && nums);
        ASSERT_EQ(ids->size(), 3u);
        // Missions and targets are parallel lists matched by position, so a shorter target list
        // would leave a mission without a number.
        ASSERT_EQ(nums->size(), ids->size());
        GameLevelModel mode = game.GetGameLevelModelValue(level);
        std::set<MissionType> seen;
        for (size_t i = 0; i < ids->size(); ++i) {
            int id = (*ids)[i], target = (*nums)[i];
            ASSERT_TRUE(missions.HasRow(id)) << "mission " << id;
            MissionType type = missions.GetMissionType(id);
            kinds.insert(type);
            EXPECT_TRUE(seen.insert(type).second) << "two missions of one kind";
            EXPECT_GE(target, 1);
            // A clock mission makes sense only in a race with a clock, and its target repeats
            // useTime from the other table. Changing the limit in one table alone fails here.
            if (type == MissionType::LimitTime) {
                EXPECT_EQ(mode, GameLevelModel::LimitTime);
                EXPECT_EQ(target, game.GetUseTime(level)) << "the clock mission shows the time limit";
            }
            if (type == MissionType::Ranking) {
                // The target may not exceed the smallest field the level can have. With opponents
                // of three types it may be 3 but not 4, whatever character the player drives.
                EXPECT_LE(target, RacersAtLeast(*game.GetOpponentList(level)));
                if (mode == GameLevelModel::DualMeet) {
                    EXPECT_EQ(target, 1);
                }
            }
        }
        // Fruit drops: three reward ids of the fruit rows, each with a bound.
        auto fruit = levels.GetDropItemRewardIdList(level);
        auto bounds = levels.GetDropItemRewardIdListCount(level);
        ASSERT_TRUE(fruit && bounds);
        EXPECT_EQ(fruit->size(), 3u);
        EXPECT_EQ(bounds->size(), fruit->size());
        for (size_t i = 0; i < fruit->size(); ++i) {
            // The range is checked on the item type that the reward row gives, not on the reward
            // id, so a row that points to another kind of item is caught.
            ItemType t = RewardData::Instance().GetItemType((*fruit)[i]);
            EXPECT_GE(static_cast<int>(t), 10);
            EXPECT_LE(static_cast<int>(t), 15);
            EXPECT_GE((*bounds)[i], 1);
        }
        for (int star = 1; star <= 3; ++star) {
            EXPECT_FALSE(levels.GetLevelAwardStar(star, level).empty()) << star << " stars";
            EXPECT_NO_THROW(levels.GetLevelAwardStarStr(star, level));
        }
        EXPECT_FALSE(levels.GetLevelIcon(level).empty());
    }
    EXPECT_EQ(kinds.size(), 8u) << "every mission kind is used";
    // This runs over the mission table itself, so rows that no level uses need their texts and
    // icon as well.
    for (int id : Keys(missions)) {
        EXPECT_FALSE(missions.GetGameDes(id).empty());
        EXPECT_FALSE(missions.GetDesc(id).empty());
        EXPECT_FALSE(missions.GetIcon(id).empty());
    }
}

TEST_F(ContentTest, RoadLoops) {
    const RoadData& roads = RoadData::Instance();
    std::set<int> levelRoads;
    for (int level = 1; level <= kLevels; ++level)
        levelRoads.insert(GameLevelData::Instance().GetRoadPointIDValue(level));
    EXPECT_GE(levelRoads.size(), 8u) << "distinct level loops";
    // The roads of the endless segments are added to this copy only. The checks on variety and on
    // hills keep looking at levelRoads, the roads of the numbered levels.
    std::set<int> used = levelRoads;
    for (int row : Keys(WuJingScenepathData::Instance()))
        used.insert(WuJingScenepathData::Instance().GetPathID(row));
    for (int id : Keys(roads)) {
        SCOPED_TRACE("road " + std::to_string(id));
        auto points = roads.GetPointList(id);
        ASSERT_GE(points.size(), 8u);
        float lap = RoadGeometry::LapLength(points);
        EXPECT_GE(lap, 1400);
        EXPECT_LE(lap, 5200);
        // Two centre lines need 2 * 24 = 48 units between them for the road models not to overlap.
        // Only stretches at least 150 units apart along the loop are compared, because
        // neighbouring points are naturally closer.
        EXPECT_GE(RoadGeometry::MinClearance(points, kSeparateStretch), 2 * kRoadHalfWidth)
            << "the loop crosses or touches itself in plan view";
        EXPECT_GE(RoadGeometry::MinTurnRadius(points), kMinTurnRadius);
        EXPECT_GT(kRoadHalfWidth, kLateralLimit);
        // The reverse check: a road in the table that neither a level nor an endless segment
        // refers to fails, so leftover rows are noticed.
        EXPECT_TRUE(used.count(id)) << "a road no level or segment drives";
    }
    int hilly = 0;
    // Each comparison adds 0 or 1, so this counts the level roads whose height varies by 20 units
    // or more.
    for (int id : levelRoads) hilly += RoadGeometry::HeightRange(roads.GetPointList(id)) >= 20;
    EXPECT_GE(hilly, 2) << "some loops climb";
}

TEST_F(ContentTest, ItemGroups) {
    const ItemGroupData& groups = ItemGroupData::Instance();
    std::vector<int> ids = Keys(groups);
    EXPECT_GE(ids.size(), 41u);
    EXPECT_TRUE(groups.HasRow(5000)) << "the group inserted after boosts";
    std::set<std::string> templatesUsed;
    int giftBoxes = 0;
    for (int id : ids) {
        SCOPED_TRACE("group " + std::to_string(id));
        auto list = groups.GetContentList(id);
        ASSERT_FALSE(list.empty());
        // A group's length is the z of its last object, as checked below, so a first object at z 0
        // would land on the last one of the group before. With a length of 120, a first z of 5
        // falls at 125.
        EXPECT_GT(list.front().pos.z, 0) << "the group starts after the previous group's last object";
        float z = 0;
        for (const auto& item : list) {
            const ItemTemplate* t = FindItemTemplate(item.prefabName);
            ASSERT_NE(t, nullptr) << "unknown template " << item.prefabName;
            templatesUsed.insert(item.prefabName);
            // Equal z is allowed, so several objects can stand side by side across the road.
            EXPECT_GE(item.pos.z, z) << "objects are listed in road order";
            z = item.pos.z;
            // Objects stay within 16 units of the centre line, 2 less than the cars can move
            // sideways.
            EXPECT_LE(std::abs(item.pos.x), kLateralLimit - 2)
                << item.prefabName << " beyond the cars' reach";
            if (item.prefabName == "LiBao") ++giftBoxes;
            // A guide marker must carry extra data, while a random prop may leave it empty. When
            // present, it is two pieces joined by '&', and the second must be a number, so "x&3"
            // gives 3.
            if (item.prefabName == "GuideItem" ||
                (item.prefabName == "RandomProp" && !item.otherInfo.empty())) {
                auto pieces = ConvertTool::StringToAnyTypeArray<std::string>(item.otherInfo, '&');
                ASSERT_TRUE(pieces && pieces->size() == 2) << item.otherInfo;
                auto second = ConvertTool::ParseInt((*pieces)[1]);
                ASSERT_TRUE(second.has_value());
                if (item.prefabName == "GuideItem") {
                    EXPECT_GE(*second, 0);
                    EXPECT_LE(*second, 4) << "an in-race guide step";
                } else {
                    // A prop named here must lie in the same id range that the box chances are
                    // defined for.
                    EXPECT_GE(*second, PropConfigData::kFirstBoxProp);
                    EXPECT_LE(*second, PropConfigData::kLastProp);
                }
            }
        }
        // Exact float comparison is fine here, because the length is expected to be that very z
        // value and not a sum.
        EXPECT_EQ(ItemGroupData::GetGroupLen(list), list.back().pos.z);
    }
    // The count runs over all groups, so a second LiBao fails even in a different group.
    EXPECT_EQ(giftBoxes, 1) << "one gift box";
    for (const auto& t : ItemTemplates()) EXPECT_TRUE(templatesUsed.count(std::string(t.name))) << t.name;
    // Guide markers open levels 1 and 2 only.
    for (int level = 1; level <= kLevels; ++level) {
        auto list = *GameLevelData::Instance().GetGroupIDList(level);
        for (size_t i = 0; i < list.size(); ++i) {
            bool guide = false;
            for (const auto& item : groups.GetContentList(*ConvertTool::ParseInt(list[i])))
                guide |= item.prefabName == "GuideItem";
            // The test works both ways: the first group of levels 1 and 2 must hold a guide
            // marker, and every other group in every level must hold none.
            EXPECT_EQ(guide, level <= 2 && i == 0) << "level " << level << " group " << list[i];
        }
    }
}

TEST_F(ContentTest, EndlessMode) {
    const WuJingScenepathData& segments = WuJingScenepathData::Instance();
    const float speed = MedianRunSpeed();
    float fastest = 0;
    for (int id : Keys(ModelData::Instance()))
        fastest = std::max(fastest, ModelData::Instance().GetRunSpeed(id));
    std::vector<int> rows = Keys(segments);
    EXPECT_GE(rows.size(), 5u);
    for (int row : rows) {
        SCOPED_TRACE("segment " + std::to_string(row));
        int road = segments.GetPathID(row);
        ASSERT_TRUE(RoadData::Instance().HasRow(road));
        float lap = RoadGeometry::LapLength(RoadData::Instance().GetPointList(road));
        // The starting clock is measured with the median character: a lap of 2000 units at 50
        // units per second needs at least 40 s.
        EXPECT_GE(segments.GetInitTime(row) * speed, lap) << "the first lap fits the starting clock";
        // The smallest refill is held only against the fastest character, so slower ones may be
        // unable to finish a lap on it.
        EXPECT_GE(segments.GetMinTime(row) * fastest, lap) << "the smallest refill still allows a lap";
        // The minimum lies below the starting time and the reduction is positive, so there is a
        // real span for the clock to tighten over.
        EXPECT_LT(segments.GetMinTime(row), segments.GetInitTime(row));
        EXPECT_GT(segments.GetReduceTime(row), 0);
        EXPECT_FALSE(segments.GetSceneName(row).empty());
        EXPECT_FALSE(segments.GetPathModelName(row).empty());
    }
    const WuJingConfigData& config = WuJingConfigData::Instance();
    auto groups = config.GetIDList();
    ASSERT_TRUE(groups && groups->size() >= 2);
    for (const auto& g : *groups)
        EXPECT_TRUE(ItemGroupData::Instance().HasRow(*ConvertTool::ParseInt(g))) << g;
    auto dis = config.GetRewardDis();
    auto jewels = config.GetRewardJewelCount();
    ASSERT_TRUE(dis && jewels);
    // Distances and jewel counts are read as pairs by position, so the lists must be equally long.
    // Both may repeat a value but never fall, so driving further does not pay less.
    EXPECT_EQ(dis->size(), jewels->size());
    EXPECT_TRUE(std::is_sorted(dis->begin(), dis->end()));
    EXPECT_TRUE(std::is_sorted(jewels->begin(), jewels->end()));
    EXPECT_GT(config.GetJewelCountByDistance(1e6f), 0);
}

TEST_F(ContentTest, Characters) {
    const ModelData& model = ModelData::Instance();
    std::vector<int> expected;
    for (int t = 1; t <= 5; ++t)
        for (int l = 1; l <= 5; ++l) expected.push_back(t * 100 + l);
    EXPECT_EQ(Keys(model), expected);
    EXPECT_EQ(model.GetUseModelDataCount(), 5);
    std::set<std::string> names, voices, changes, skills, descs;
    std::set<ItemType> currencies;
    for (int t = 1; t <= 5; ++t) {
        SCOPED_TRACE("type " + std::to_string(t));
        int first = t * 100 + 1;
        names.insert(model.GetName(first));
        voices.insert(model.GetZorvanSound(first));
        changes.insert(model.GetChangeSound(first));
        skills.insert(model.GetLevelSkill(first));
        // Prices are compared only within one currency, as coins and jewels have no common scale.
        // If level 2 costs 500 coins, level 3 costs 20 jewels and level 4 costs 900 coins, level 4
        // is held against 500. The map starts empty for each type.
        std::map<ItemType, int> lastPrice;
        for (int l = 1; l <= 5; ++l) {
            int id = t * 100 + l;
            EXPECT_EQ(model.GetMaxLevel(id), 5);
            EXPECT_TRUE(model.GetIsUse(id));
            EXPECT_EQ(model.GetName(id), model.GetName(first));
            // Voices are played by SoundName name; the enumeration is header-only.
            EXPECT_TRUE(EnumParse<SoundName>(model.GetZorvanSound(id), false)) << model.GetZorvanSound(id);
            EXPECT_TRUE(EnumParse<SoundName>(model.GetChangeSound(id), false)) << model.GetChangeSound(id);
            // The set is shared by all types, so the 25 descriptions must differ across the whole
            // table and not just within one character.
            EXPECT_TRUE(descs.insert(model.GetDesc(id)).second) << "repeated description at " << id;
            for (auto text :
                 {model.GetPrefabName(id), model.GetMechaPrefabName(id), model.GetPlayerIcon(id),
                  model.GetRoleIcon(id), model.GetLevelSkillIcon(id), model.GetLevelSkillDesc(id)})
                EXPECT_FALSE(text.empty()) << id;
            ItemType currency = model.GetUpgradeCostItemType(id);
            EXPECT_TRUE(currency == ItemType::Coin || currency == ItemType::Jewel);
            currencies.insert(currency);
            if (l > 1) {
                // Speed has to grow with every level, so that an upgrade is always felt, while
                // acceleration and shape time may stay the same.
                EXPECT_GT(model.GetRunSpeed(id), model.GetRunSpeed(id - 1));
                EXPECT_GE(model.GetAcceleration(id), model.GetAcceleration(id - 1));
                EXPECT_GE(model.GetShapeTime(id), model.GetShapeTime(id - 1));
                EXPECT_GT(model.GetUpgradeCost(id), 0);
                if (lastPrice.count(currency)) {
                    EXPECT_GT(model.GetUpgradeCost(id), lastPrice[currency]);
                }
                lastPrice[currency] = model.GetUpgradeCost(id);
            }
            // An opponent may be as fast as the player's version of the same character but not
            // faster. The 0.01 leaves room for float rounding.
            EXPECT_LT(model.GetOppRunSpeed(id), model.GetRunSpeed(id) + 0.01f);
            EXPECT_GT(model.GetOppAcceleration(id), 0);
            EXPECT_GE(model.GetSkillLevel(id), 1);
            EXPECT_LE(model.GetSkillLevel(id), 5);
        }
    }
    // Five different values from five types mean that no two characters share a name, voice,
    // change sound or skill.
    EXPECT_EQ(names.size(), 5u);
    EXPECT_EQ(voices.size(), 5u);
    EXPECT_EQ(changes.size(), 5u);
    EXPECT_EQ(skills.size(), 5u);
    EXPECT_EQ(currencies.size(), 2u) << "prices in coins and jewels";
    EXPECT_EQ(model.GetZorvanSound(501), "ZorvanMother") << "type 5 is the heroine";
    EXPECT_TRUE(model.HasRow(102) && model.HasRow(505)) << "the guide and the test drive read them";
}

TEST_F(ContentTest, PropsAndBoxChances) {
    const PropConfigData& props = PropConfigData::Instance();
    for (int id = PropConfigData::kFirstProp; id <= PropConfigData::kLastProp; ++id) {
        EXPECT_TRUE(props.HasRow(id)) << id;
        EXPECT_FALSE(props.GetIconName(id).empty()) << id;
    }
    for (int id : {11, 12, 13, 17, 18, 20, 21, 25}) EXPECT_GT(props.GetSkillTime(id), 0) << id;
    for (int id : {11, 15, 17, 19, 20, 22, 24}) EXPECT_GT(props.GetVertigoTime(id), 0) << id;
    double player = 0, npc = 0;
    for (int id = PropConfigData::kFirstBoxProp; id <= PropConfigData::kLastProp; ++id) {
        EXPECT_GE(props.GetPropRate(id), 0);
        EXPECT_GE(props.GetNPCPropRate(id), 0);
        // The rates are chances, so each sum may not exceed 1. The 1e-6 absorbs rounding from
        // adding floats, and the floor of 0.9 catches a rate that was dropped or mistyped.
        player += props.GetPropRate(id);
        npc += props.GetNPCPropRate(id);
    }
    EXPECT_LE(player, 1.0 + 1e-6);
    EXPECT_LE(npc, 1.0 + 1e-6);
    EXPECT_GT(player, 0.9);
    EXPECT_GT(npc, 0.9);
    for (const auto& t : ItemTemplates()) {
        if (!t.paysCoins) continue;
        // The template id doubles as the row id in the prop table, which is where the coins for
        // the object come from.
        ASSERT_TRUE(props.HasRow(t.id)) << t.name;
        EXPECT_GT(props.GetAddCoin(t.id), 0) << t.name;
    }
}

TEST_F(ContentTest, RewardsAndPrices) {
    const RewardData& rewards = RewardData::Instance();
    for (const auto& e : EnumTraits<ItemType>::entries) {
        // Reward rows with an ItemType value as their id must give that same item, so code can go
        // from an item to its reward row by a plain cast. Renumbering either side breaks this.
        int id = static_cast<int>(e.value);
        ASSERT_TRUE(rewards.HasRow(id)) << e.name;
        EXPECT_EQ(rewards.GetItemType(id), e.value) << "reward " << id << " is item " << e.name;
    }
    int bundles = 0;
    for (int id : Keys(rewards)) {
        EXPECT_TRUE(EnumIsDefined(rewards.GetItemType(id))) << id;
        EXPECT_FALSE(rewards.GetName(id).empty());
        EXPECT_FALSE(rewards.GetIconName(id).empty());
        bundles += id >= 20;
    }
    EXPECT_GE(bundles, 1);
    std::vector<int> skillRows = {5, 6, 7};
    // The whole key list is compared, so an added, missing or reordered row fails and not only a
    // bad cost.
    EXPECT_EQ(Keys(BuySkillData::Instance()), skillRows);
    for (int id : skillRows) EXPECT_GT(BuySkillData::Instance().GetCostValue(id), 0);
    std::vector<int> strengthRows = {1, 2, 3};
    EXPECT_EQ(Keys(StrengthData::Instance()), strengthRows);
    for (int id : strengthRows) {
        ItemType currency = StrengthData::Instance().GetItemType(id);
        EXPECT_TRUE(currency == ItemType::Coin || currency == ItemType::Jewel);
        EXPECT_GT(StrengthData::Instance().GetCount(id), 0);
        EXPECT_GT(StrengthData::Instance().GetCostCount(id), 0);
    }
    EXPECT_GT(SelfLocalGameLevelData::Instance().GetCircleCount(1), 0);
}

TEST_F(ContentTest, FilesUseCrLfRowEnds) {
    for (const char* name :
         {"LevelData", "GameLevelData", "RoadData", "ItemGroupData", "MissionData", "WuJingScenepathData",
          "WuJingConfigData", "ModelData", "PropConfigData", "RewardData", "BuySkillData", "StrengthData"}) {
        auto text = Resources::LoadText(std::string("Data/") + name);
        ASSERT_TRUE(text) << name;
        size_t lf = std::count(text->begin(), text->end(), '\n');
        // Equal counts reveal a row that ends in a lone LF, as one saved by an editor with other
        // line ends would. A reversed pair keeps the counts equal, so it is searched for
        // separately.
        EXPECT_EQ(lf, static_cast<size_t>(std::count(text->begin(), text->end(), '\r'))) << name;
        EXPECT_EQ(text->find("\n\r"), std::string::npos) << name;
        // The last row needs its line end too, which the counts alone would not show: a file
        // without it still has as many CR as LF.
        EXPECT_EQ(text->substr(text->size() - 2), "\r\n") << name;
    }
}
}  // namespace
