#pragma once
// Props (rows 11 to 25, the PropType values) and the coin-paying pick-ups and
// traffic cars (rows named by the ids their templates carry).
#include <string>

#include "data/TableBase.h"

class PropConfigData : public TableBase<PropConfigData> {
public:
    static constexpr std::string_view kResource = "Data/PropConfigData";
    static constexpr int kFirstProp = 11;
    static constexpr int kLastProp = 25;
    static constexpr int kFirstBoxProp = 14;  // prop boxes draw 14 to 25

    int GetAddCoin(int id) const { return ReadInt("AddCoin", id); }
    float GetSkillTime(int id) const { return ReadFloat("SkillTime", id); }      // seconds
    float GetVertigoTime(int id) const { return ReadFloat("VertigoTime", id); }  // seconds of stun
    const std::string& GetIconName(int id) const { return GetProperty("IconName", id); }
    float GetPropRate(int id) const { return ReadFloat("PropRate", id); }  // chance from a box, player
    float GetNPCPropRate(int id) const { return ReadFloat("NPCPropRate", id); }
};
