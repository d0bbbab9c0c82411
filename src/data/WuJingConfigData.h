#pragma once
// The endless mode's configuration, row 1: its item groups and the jewels paid
// by distance driven.
#include <optional>
#include <string>
#include <vector>

#include "data/TableBase.h"

class WuJingConfigData : public TableBase<WuJingConfigData> {
public:
    static constexpr std::string_view kResource = "Data/WuJingConfigData";
    static constexpr int kRow = 1;

    std::optional<std::vector<std::string>> GetIDList() const { return ReadTextList("IDList", kRow); }
    std::optional<std::vector<int>> GetRewardDis() const { return ReadIntList("RewardDis", kRow); }
    std::optional<std::vector<int>> GetRewardJewelCount() const {
        return ReadIntList("RewardJewelCount", kRow);
    }
    // The count of the highest band whose threshold lies strictly below `distance`
    // (the first band when none does).
    int GetJewelCountByDistance(float distance) const;
};
