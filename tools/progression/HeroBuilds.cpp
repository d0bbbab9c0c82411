/*
 * Flattens the model table into one running-total build per hero level, then scans such a list for
 * the fastest build a purse covers.
 */
#include "HeroBuilds.h"

#include <map>

#include "data/ModelData.h"
#include "foundation/ConvertTool.h"

std::vector<HeroBuild> AllHeroBuilds() {
    const ModelData& model = ModelData::Instance();
    std::map<int, std::vector<int>> rowsByType;  // ids in level order
    // An id packs type and level: 203 is type 2, level 3. Remainder 0 is skipped.
    for (const auto& key : model.RowKeys())
        if (auto id = ConvertTool::ParseInt(key); id && *id % 100 > 0 && model.GetIsUse(*id))
            rowsByType[*id / 100].push_back(*id);
    std::vector<HeroBuild> builds;
    for (auto& [type, ids] : rowsByType) {
        // Lives outside the level loop so prices accumulate: coin costs 0, 100, 200 give 0, 100,
        // 300.
        HeroBuild build;
        build.type = type;
        for (int id : ids) {
            const int price = model.GetUpgradeCost(id);
            if (model.GetUpgradeCostItemType(id) == ItemType::Jewel)
                build.jewels += price;
            else
                build.coins += price;
            build.level = id % 100;
            build.name = model.GetName(id);
            build.runSpeed = model.GetRunSpeed(id);
            build.acceleration = model.GetAcceleration(id);
            builds.push_back(build);
        }
    }
    return builds;
}

// The result points into `builds`, or is null when nothing fits.
const HeroBuild* BestAffordable(const std::vector<HeroBuild>& builds, long coins, long jewels) {
    const HeroBuild* best = nullptr;
    for (const HeroBuild& b : builds) {
        if (b.coins > coins || b.jewels > jewels) continue;
        // At equal speed a jewel weighs 50 coins: 1000 coins plus 10 jewels (1500) beats 1600
        // coins. Full ties keep the earlier build.
        if (!best || b.runSpeed > best->runSpeed ||
            (b.runSpeed == best->runSpeed && b.coins + 50 * b.jewels < best->coins + 50 * best->jewels))
            best = &b;
    }
    return best;
}
