#pragma once
// Prices of the consumables bought during a race, keyed by their ItemType value
// (5 FlyBomb, 6 ProtectShield, 7 SpeedUp).
#include <string>

#include "data/TableBase.h"

class BuySkillData : public TableBase<BuySkillData> {
public:
    static constexpr std::string_view kResource = "Data/BuySkillData";

    // "Jewel" shows the jewel icon; anything else the coin icon.
    const std::string& GetBuyType(int id) const { return GetProperty("BuyType", id); }
    // The price as written; the race display shows it unchanged.
    const std::string& GetCost(int id) const { return GetProperty("Cost", id); }
    int GetCostValue(int id) const { return ReadInt("Cost", id); }
};
