#pragma once
// One in-race mission on the board: its kind, progress and target, and the
// on-screen row that shows it.
#include <string>

#include "data/MissionType.h"

class Transform;

struct MissionStruct {
    int id = 0;  // row of the mission table
    MissionType type = MissionType::LimitTime;
    std::string icon;
    float curNum = 0;
    float maxNum = 0;
    bool isComplete = false;
    Transform* showTrans = nullptr;
    // The row's texts ("Count", "Desc"); kept as text until the UI labels exist.
    std::string countText;
    std::string desText;
};
