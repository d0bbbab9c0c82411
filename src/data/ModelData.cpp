#include "data/ModelData.h"

#include "foundation/IDTool.h"

const std::string& ModelData::GetProperty(std::string_view name, int id) const {
    return IData::GetProperty(name, GetValidId(id));
}

int ModelData::NextLevelId(int id) const {
    int type = IDTool::GetModelType(id);
    int level = IDTool::GetModelLevel(id);
    int maxLevel = GetMaxLevel(id);
    if (level >= maxLevel) return type * 100 + maxLevel;
    return GetValidId(id) + 1;
}

int ModelData::MaxLevelId(int id) const {
    return IDTool::GetModelType(id) * 100 + GetMaxLevel(id);
}

int ModelData::GetUseModelDataCount() const {
    int types = GetDataRow() / kRowsPerType;
    int offered = 0;
    for (int t = 1; t <= types; ++t)
        if (GetIsUse(100 * t + 1)) ++offered;
    return offered;
}
