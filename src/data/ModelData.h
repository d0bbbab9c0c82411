#pragma once
// The playable characters: 100 × type + level, five rows per type. A level-0 id
// (a character not owned yet) reads as its level-1 row in every integer look-up.
#include <string>

#include "data/TableBase.h"
#include "data/ItemType.h"

class ModelData : public TableBase<ModelData> {
public:
    static constexpr std::string_view kResource = "Data/ModelData";
    static constexpr int kRowsPerType = 5;

    using IData::GetProperty;
    const std::string& GetProperty(std::string_view name, int id) const override;
    static constexpr int GetValidId(int id) { return id % 100 == 0 ? id + 1 : id; }

    bool GetIsUse(int id) const { return ReadBool("IsUse", id); }
    const std::string& GetName(int id) const { return GetProperty("Name", id); }
    const std::string& GetDesc(int id) const { return GetProperty("Desc", id); }
    const std::string& GetPrefabName(int id) const { return GetProperty("PrefabName", id); }
    const std::string& GetMechaPrefabName(int id) const { return GetProperty("MechaPrefabName", id); }
    const std::string& GetZorvanSound(int id) const { return GetProperty("ZorvanSound", id); }
    const std::string& GetChangeSound(int id) const { return GetProperty("ChangeSound", id); }
    const std::string& GetPlayerIcon(int id) const { return GetProperty("PlayerIcon", id); }
    const std::string& GetRoleIcon(int id) const { return GetProperty("RoleIcon", id); }
    int GetMaxLevel(int id) const { return ReadInt("MaxLevel", id); }
    const std::string& GetUpgradeCostType(int id) const { return GetProperty("UpgradeCostType", id); }
    // The price currency parsed; an unknown name throws DataError.
    ItemType GetUpgradeCostItemType(int id) const { return ReadEnum<ItemType>("UpgradeCostType", id, true); }
    int GetUpgradeCost(int id) const { return ReadInt("UpgradeCost", id); }
    float GetRunSpeed(int id) const { return ReadFloat("RunSpeed", id); }
    float GetAcceleration(int id) const { return ReadFloat("Acceleration", id); }
    float GetOppRunSpeed(int id) const { return ReadFloat("OppRunSpeed", id); }
    float GetOppAcceleration(int id) const { return ReadFloat("OppAccleration", id); }
    float GetShapeTime(int id) const { return ReadFloat("ShapeTime", id); }
    int GetSkillLevel(int id) const { return ReadInt("SkillLevel", id); }
    const std::string& GetLevelSkill(int id) const { return GetProperty("LevelSkill", id); }
    const std::string& GetLevelSkillIcon(int id) const { return GetProperty("LevelSkillIcon", id); }
    const std::string& GetLevelSkillDesc(int id) const { return GetProperty("LevelSkillDesc", id); }

    // The value of the next level (the same level at the top).
    float GetNextRunSpeed(int id) const { return GetRunSpeed(NextLevelId(id)); }
    float GetNextAcceleration(int id) const { return GetAcceleration(NextLevelId(id)); }
    float GetNextShapeTime(int id) const { return GetShapeTime(NextLevelId(id)); }
    // The value at the type's highest level.
    float GetMaxRunSpeed(int id) const { return GetRunSpeed(MaxLevelId(id)); }
    float GetMaxAcceleration(int id) const { return GetAcceleration(MaxLevelId(id)); }
    float GetMaxShapeTime(int id) const { return GetShapeTime(MaxLevelId(id)); }

    // The price of obtaining a character: its level-1 row's upgrade price.
    const std::string& GetZhaohuanCostType(int id) const { return GetUpgradeCostType(id); }
    int GetZhaohuanCost(int id) const { return GetUpgradeCost(id); }

    // Character types offered: of the row count / 5 types, those whose level-1 row says IsUse.
    int GetUseModelDataCount() const;

    // The ids of the next and of the highest level; an id outside the integer
    // range throws DataError naming the row and MaxLevel.
    int NextLevelId(int id) const;
    int MaxLevelId(int id) const;

private:
    int CheckedId(long long id, std::string_view column, int from) const;
};
