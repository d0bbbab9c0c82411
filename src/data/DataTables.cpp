/*
 * Keeps the list of unloaders for the tables loaded so far and runs operations across them.
 * Loading goes through each table's Instance(), and the recorded functions later undo it.
 */
#include "data/DataTables.h"

#include <algorithm>
#include <vector>

#include "data/BuySkillData.h"
#include "data/GameLevelData.h"
#include "data/ItemGroupData.h"
#include "data/LevelData.h"
#include "data/MissionData.h"
#include "data/ModelData.h"
#include "data/PropConfigData.h"
#include "data/RewardData.h"
#include "data/RoadData.h"
#include "data/SelfLocalGameLevelData.h"
#include "data/StrengthData.h"
#include "data/WuJingConfigData.h"
#include "data/WuJingScenepathData.h"
#include "foundation/GlobalConst.h"

namespace {
// A function-local static exists from its first use, so registration does not depend on
// initialisation order between source files.
std::vector<void (*)()>& Unloaders() {
    static std::vector<void (*)()> list;
    return list;
}
}  // namespace

void DataTables::LoadAll() {
    LevelData::Instance();
    GameLevelData::Instance();
    RoadData::Instance();
    ItemGroupData::Instance();
    MissionData::Instance();
    WuJingScenepathData::Instance();
    WuJingConfigData::Instance();
    SelfLocalGameLevelData::Instance();
    ModelData::Instance();
    PropConfigData::Instance();
    RewardData::Instance();
    BuySkillData::Instance();
    StrengthData::Instance();
}

void DataTables::UnloadAll() {
    // An unloader must not register anything, since growing the list would invalidate this loop's
    // iterators.
    for (auto unload : Unloaders()) unload();
    Unloaders().clear();
}

void DataTables::RegisterUnloader(void (*unload)()) {
    auto& list = Unloaders();
    if (std::find(list.begin(), list.end(), unload) == list.end()) list.push_back(unload);
}

void DataTables::InstallSeams() {
    // The table is read when the count is asked for, not here, so installing loads nothing.
    GlobalConst::seams.levelCount = [] { return LevelData::Instance().GetDataRow(); };
}
