/*
 * Reads the cells of one stamina offer by row id: its cost, the amount gained and its type. The
 * item type is parsed strictly, so an unknown name throws DataError.
 */
#pragma once
// The three stamina offers, shown in row order.
#include <string>

#include "data/TableBase.h"
#include "data/ItemType.h"

class StrengthData : public TableBase<StrengthData> {
public:
    static constexpr std::string_view kResource = "Data/StrengthData";

    int GetCostCount(int id) const { return ReadInt("CostCount", id); }
    int GetCount(int id) const { return ReadInt("Count", id); }  // stamina gained
    const std::string& GetTypeName(int id) const { return GetProperty("TypeName", id); }
    ItemType GetItemType(int id) const { return ReadEnum<ItemType>("ItemType", id, true); }
};
