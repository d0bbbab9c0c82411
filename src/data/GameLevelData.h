#pragma once
// Per level: how it is raced (mode, laps, time), its opponents, its item groups,
// its scenery and its road. Same ids as LevelData, plus a row 0 that the endless
// mode reads for its lap count.
#include <optional>
#include <string>
#include <vector>

#include "data/TableBase.h"
#include "data/GameLevelModel.h"

class GameLevelData : public TableBase<GameLevelData> {
public:
    static constexpr std::string_view kResource = "Data/GameLevelData";

    // The mode's name as written; GetGameLevelModelValue parses it.
    const std::string& GetGameLevelModel(int id) const { return GetProperty("GameLevelModel", id); }
    GameLevelModel GetGameLevelModelValue(int id) const {
        return ReadEnum<GameLevelModel>("GameLevelModel", id, false);
    }
    int GetCircleCount(int id) const { return ReadInt("CircleCount", id); }
    // Seconds: the time limit (LimitTime) or the interval between eliminations (Weedout).
    int GetUseTime(int id) const { return ReadInt("UseTime", id); }
    std::optional<std::vector<int>> GetOpponentList(int id) const { return ReadIntList("OpponentList", id); }
    const std::string& GetContent(int Id) const { return GetProperty("Content", Id); }
    std::optional<std::vector<std::string>> GetGroupIDList(int id) const {
        return ReadTextList("Content", id);
    }
    const std::string& GetSceneType(int id) const { return GetProperty("SceneType", id); }
    const std::string& GetRoadModelName(int id) const { return GetProperty("RoadModelName", id); }
    const std::string& GetRoadPointID(int id) const { return GetProperty("RoadPointID", id); }
    int GetRoadPointIDValue(int id) const { return ReadInt("RoadPointID", id); }
};
