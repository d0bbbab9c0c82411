/*
 * Works out what the player can afford for a character by spending copies of the balances, so the
 * profile itself is left unchanged.
 */
#include "screens/menu/ToolController.h"

#include "data/ItemType.h"
#include "data/ModelData.h"
#include "foundation/EnumNames.h"
#include "profile/PlayerData.h"

int ToolController::GetTipCounnt(int modelId) {
    const ModelData& models = ModelData::Instance();
    PlayerData& profile = PlayerData::Instance();
    if (modelId % 100 == 0) {
        const auto type = EnumParse<ItemType>(models.GetZhaohuanCostType(modelId), false);
        if (!type) return 0;
        return profile.GetItemNum(*type) >= models.GetZhaohuanCost(modelId) ? 1 : 0;
    }
    int coins = profile.GetItemNum(ItemType::Coin);
    int jewels = profile.GetItemNum(ItemType::Jewel);
    int count = 0;
    // Ids are the character's hundred plus the level. With id 203 and max level 5, last is 205, so
    // the loop prices 204 and 205; at max level it never runs and the answer is 0.
    const int last = modelId / 100 * 100 + models.GetMaxLevel(modelId);
    for (int id = modelId + 1; id <= last; ++id) {
        const std::string& costType = models.GetUpgradeCostType(id);
        const int price = models.GetUpgradeCost(id);
        int* purse = costType == "Jewel" ? &jewels : costType == "Coin" ? &coins : nullptr;
        if (!purse) continue;  // a row priced otherwise neither counts nor stops
        // Levels are bought in order, so the first one out of reach ends the count.
        if (*purse < price) return count;
        *purse -= price;
        ++count;
    }
    return count;
}
