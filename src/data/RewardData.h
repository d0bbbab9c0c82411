#pragma once
// The reward catalogue every granting feature names rewards by. Rows 1 to 19 are
// the ItemType values themselves; later rows are bundles of those items.
#include <string>

#include "data/TableBase.h"
#include "data/ItemType.h"

class RewardData : public TableBase<RewardData> {
public:
    static constexpr std::string_view kResource = "Data/RewardData";

    const std::string& GetName(int id) const { return GetProperty("Name", id); }
    // By exact name, or a decimal number; an unknown name throws DataError.
    ItemType GetItemType(int id) const { return ReadEnum<ItemType>("ItemType", id, true); }
    const std::string& GetIconName(int id) const { return GetProperty("IconName", id); }
};
