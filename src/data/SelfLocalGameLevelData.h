#pragma once
// A developer's override of laps and time limits, read only when the racer
// manager's test flag asks for it. A missing cell is silent here.
#include "data/TableBase.h"

class SelfLocalGameLevelData : public TableBase<SelfLocalGameLevelData> {
public:
    static constexpr std::string_view kResource = "Data/SelfLocalGameLevelData.csv";

    int GetUseTime(int id) const { return ReadInt("UseTime", id); }
    int GetCircleCount(int id) const { return ReadInt("CircleCount", id); }

protected:
    bool LogsMissingCells() const override { return false; }
};
