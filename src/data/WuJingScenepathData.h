#pragma once
// Endless-mode road segments and their clocks. The last row is never drawn.
#include <string>

#include "data/TableBase.h"

class WuJingScenepathData : public TableBase<WuJingScenepathData> {
public:
    static constexpr std::string_view kResource = "Data/WuJingScenepathData";

    const std::string& GetSceneName(int id) const { return GetProperty("SceneName", id); }
    const std::string& GetPathModelName(int id) const { return GetProperty("PathModelName", id); }
    int GetPathID(int id) const { return ReadInt("PathId", id); }
    float GetInitTime(int id) const { return ReadFloat("InitTime", id); }      // seconds on the first lap
    float GetReduceTime(int id) const { return ReadFloat("ReduceTime", id); }  // seconds less per lap
    float GetMinTime(int id) const { return ReadFloat("MinTime", id); }        // floor of the refill
};
