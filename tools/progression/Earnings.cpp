/*
 * Works out what one level pays from the game's data tables. EarningsOf adds up the star awards,
 * turns lap length and lap count into a race distance, and lays the level's item groups along it
 * to value the coins on the road. The coins picked up are then either the measured figure or a
 * share of that value.
 */
#include "Earnings.h"

#include <cmath>

#include "data/GameLevelData.h"
#include "data/ItemGroupData.h"
#include "data/LevelData.h"
#include "data/PropConfigData.h"
#include "data/RewardData.h"
#include "data/RoadData.h"
#include "data/RoadGeometry.h"
#include "foundation/ConvertTool.h"

namespace {
// Coin value and length of one group.
struct GroupSum {
    int coins = 0;
    float length = 0;
};

// The length ends up as the z of the last item listed, so the order of the list matters. A group
// without items gives 0 coins and length 0.
GroupSum SumGroup(int id) {
    GroupSum sum;
    for (const ItemContentStru& item : ItemGroupData::Instance().GetContentList(id)) {
        if (item.prefabName == "SmallCoin") sum.coins += PropConfigData::Instance().GetAddCoin(1);
        if (item.prefabName == "BigCoin") sum.coins += PropConfigData::Instance().GetAddCoin(2);
        sum.length = item.pos.z;
    }
    return sum;
}

// Walks the group list as the spawner lays it (first id once, then the rest
// repeating) until `distance` is covered; returns the coin value laid.
int CoinsLaid(const std::vector<std::string>& ids, float distance) {
    if (ids.empty()) return 0;
    std::vector<GroupSum> sums;
    // Each group is summed once up front, since the walk below repeats them. An id that does not
    // parse is looked up as group 0.
    for (const std::string& id : ids) sums.push_back(SumGroup(ConvertTool::ParseInt(id).value_or(0)));
    float laid = 0;
    int coins = 0;
    size_t index = 0;
    for (int guard = 0; laid < distance && guard < 100000; ++guard) {
        const GroupSum& g = sums[index];
        // The last group counts only for the part that fits. With A (100 long, 10 coins), B (50
        // long, 6 coins) and a distance of 220, the walk lays A, B, B, then 20 / 50 of B: 10 + 6 +
        // 6 + 2 = 24.
        const float part = g.length > 0 ? std::min(1.0f, (distance - laid) / g.length) : 1.0f;
        coins += static_cast<int>(std::lround(g.coins * part));
        // Moves on by at least 1, so groups of length 0 cannot stall the walk.
        laid += std::max(g.length, 1.0f);
        index = index + 1 >= sums.size() ? (sums.size() > 1 ? 1 : 0) : index + 1;
    }
    return coins;
}

void AddAwards(int level, LevelEarnings& out) {
    const LevelData& levels = LevelData::Instance();
    for (int star = 1; star <= 3; ++star) {
        const std::string& cell = levels.GetLevelAwardStar(star, level);
        if (cell.empty()) continue;
        const auto items = ConvertTool::StringToAnyTypeArray<std::string>(cell, '|');
        if (!items) continue;
        for (const std::string& item : *items) {
            const size_t eq = item.find('=');
            const int reward = ConvertTool::ParseInt(item.substr(0, eq)).value_or(0);
            const int count = ConvertTool::ParseInt(item.substr(eq + 1)).value_or(0);
            // Rewards that are neither coins nor jewels are left out of the totals.
            switch (RewardData::Instance().GetItemType(reward)) {
                case ItemType::Coin: out.awardCoins += count; break;
                case ItemType::Jewel: out.awardJewels += count; break;
                default: break;
            }
        }
    }
}
}  // namespace

LevelEarnings EarningsOf(int level, float share, const std::map<int, int>& measured) {
    LevelEarnings out;
    out.level = level;
    AddAwards(level, out);
    const GameLevelData& game = GameLevelData::Instance();
    const int road = game.GetRoadPointIDValue(level);
    const float lap = RoadGeometry::LapLength(RoadData::Instance().GetPointList(road));
    // A lap count below 1 is taken as one lap.
    out.raceMetres = lap * static_cast<float>(std::max(1, game.GetCircleCount(level)));
    out.roadCoins = CoinsLaid(game.GetGroupIDList(level).value_or(std::vector<std::string>{}), out.raceMetres);
    auto it = measured.find(level);
    // A measured figure is used as it is, even when 0; otherwise 250 road coins at a share of 0.5
    // give 125.
    out.raceCoins = it != measured.end() ? it->second : static_cast<int>(std::lround(out.roadCoins * share));
    return out;
}
