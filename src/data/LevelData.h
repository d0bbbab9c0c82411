#pragma once
// Per level: its three missions and targets, fruit drops, star awards, icon and
// the opponents' speed-balancing distances. Rows 1 to MaxLevel; the row count is
// the number of levels.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "data/TableBase.h"

class LevelData : public TableBase<LevelData> {
public:
    static constexpr std::string_view kResource = "Data/LevelData";

    std::optional<std::vector<int>> GetMissionIdList(int Id) const {
        return ReadIntList("MissionIdList", Id);
    }
    std::optional<std::vector<int>> GetMissionNumList(int Id) const {
        return ReadIntList("MissionNumList", Id);
    }
    std::optional<std::vector<int>> GetDropItemRewardIdList(int Id) const {
        return ReadIntList("DropItemRewardIdList", Id);
    }
    std::optional<std::vector<int>> GetDropItemRewardIdListCount(int Id) const {
        return ReadIntList("DropItemRewardIdListCount", Id);
    }
    const std::string& GetLevelIcon(int id) const { return GetProperty("LevelIcon", id); }
    float GetAheadDis(int id) const { return ReadFloat("AheadDis", id); }
    float GetLastDis(int id) const { return ReadFloat("LastDis", id); }

    // The raw "LevelAward<n>Star" cell: reward id "=" count, items joined by "|".
    const std::string& GetLevelAwardStar(int starNum, int id) const;
    // Each item of the star award as name=ItemType name=icon=count (from the reward
    // table), joined by "|".
    std::string GetLevelAwardStarStr(int starNum, int id) const;

    // Whether the level-passed gift / the in-race gifts are on offer for level `Id`.
    bool GetPassGameGiftState(int Id) const;
    bool GetYizeGiftState(int Id) const;
    bool GetFreeYizeGiftState(int Id) const;

    // The gift offers read the profile and the pay configuration, which sit above
    // this layer; they install these hooks. Unset hooks read as "not on offer".
    struct GiftSeams {
        std::function<bool(int level)> passGiftTaken;   // the level-passed gift was taken
        std::function<bool(int level)> innerGiftTaken;  // the in-race gift flag of the level
        // The pay configuration has `payType` active and lists `level` among its levels.
        std::function<bool(int payType, int level)> payTypeShowsLevel;
    };
    static inline GiftSeams giftSeams;

    static constexpr int kRewardsGift3Stars = 3;
    static constexpr int kInnerGameGift = 13;
    static constexpr int kFreeInnerGameGift = 19;
};
