/*
 * Builds the star-award texts of a level from its table cells and answers whether its gifts are on
 * offer. Award cells are split into id and count pairs, and the ids are looked up in the reward
 * table; the gift answers come from the hooks in giftSeams and stay false until those are
 * installed.
 */
#include "data/LevelData.h"

#include "data/RewardData.h"
#include "foundation/ConvertTool.h"

namespace {
std::string AwardColumn(int starNum) {
    return "LevelAward" + std::to_string(starNum) + "Star";
}
}  // namespace

const std::string& LevelData::GetLevelAwardStar(int starNum, int id) const {
    return GetProperty(AwardColumn(starNum), id);
}

std::string LevelData::GetLevelAwardStarStr(int starNum, int id) const {
    const std::string column = AwardColumn(starNum);
    const std::string& cell = GetProperty(column, id);
    std::string out;
    // The split gives no array for empty text, so an empty cell must leave before items is
    // dereferenced.
    if (cell.empty()) return out;
    auto items = ConvertTool::StringToAnyTypeArray<std::string>(cell, '|');
    const RewardData& rewards = RewardData::Instance();
    for (const std::string& item : *items) {
        size_t eq = item.find('=');
        auto rewardId = eq == std::string::npos ? std::nullopt : ConvertTool::ParseInt(item.substr(0, eq));
        auto count = eq == std::string::npos ? std::nullopt : ConvertTool::ParseInt(item.substr(eq + 1));
        // A trailing "|" also ends here: "1=5|" splits into "1=5" and an empty item, which has no
        // "=".
        if (!rewardId || !count)
            Fail(column, id, "'" + item + "' is not a reward id and a count joined by '='");
        if (!out.empty()) out += '|';
        out += rewards.GetName(*rewardId) + "=" + EnumName(rewards.GetItemType(*rewardId)) + "=" +
               rewards.GetIconName(*rewardId) + "=" + std::to_string(*count);
    }
    return out;
}

bool LevelData::GetPassGameGiftState(int Id) const {
    const auto& s = giftSeams;
    // Calling an empty std::function throws std::bad_function_call, so both hooks are tested
    // first.
    if (!s.passGiftTaken || !s.payTypeShowsLevel) return false;
    return !s.passGiftTaken(Id) && s.payTypeShowsLevel(kRewardsGift3Stars, Id);
}

bool LevelData::GetYizeGiftState(int Id) const {
    const auto& s = giftSeams;
    if (!s.innerGiftTaken || !s.payTypeShowsLevel) return false;
    return !s.innerGiftTaken(Id) && s.payTypeShowsLevel(kInnerGameGift, Id);
}

bool LevelData::GetFreeYizeGiftState(int Id) const {
    const auto& s = giftSeams;
    if (!s.innerGiftTaken || !s.payTypeShowsLevel) return false;
    return !s.innerGiftTaken(Id) && s.payTypeShowsLevel(kFreeInnerGameGift, Id);
}
