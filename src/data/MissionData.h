/*
 * Instance() loads the table on first use, and the getters then look up one cell by column name
 * and row id. The mission kind is parsed into MissionType; icon and texts come back as strings.
 */
#pragma once
// In-race mission kinds with their icon and texts (board and menus).
#include <string>

#include "data/TableBase.h"
#include "data/MissionType.h"

class MissionData : public TableBase<MissionData> {
public:
    static constexpr std::string_view kResource = "Data/MissionData";

    MissionType GetMissionType(int Id) const { return ReadEnum<MissionType>("MissionType", Id, false); }
    const std::string& GetIcon(int Id) const { return GetProperty("Icon", Id); }
    const std::string& GetGameDes(int Id) const { return GetProperty("GameDes", Id); }
    const std::string& GetDesc(int Id) const { return GetProperty("Desc", Id); }
};
