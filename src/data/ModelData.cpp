#include "data/ModelData.h"

#include <algorithm>
#include <climits>

#include "foundation/IDTool.h"

const std::string& ModelData::GetProperty(std::string_view name, int id) const {
    return IData::GetProperty(name, GetValidId(id));
}

// Ids are computed in 64 bits: a row at the edge of the integer range must give
// a clear error, not a wrapped-round id that names some other character.
int ModelData::CheckedId(long long id, std::string_view column, int from) const {
    if (id < INT_MIN || id > INT_MAX)
        Fail(column, from, "the character id " + std::to_string(id) + " is outside the integer range");
    return static_cast<int>(id);
}

int ModelData::NextLevelId(int id) const {
    const long long type = IDTool::GetModelType(id);
    const int level = IDTool::GetModelLevel(id);
    const int maxLevel = GetMaxLevel(id);
    if (level >= maxLevel) return CheckedId(type * 100 + maxLevel, "MaxLevel", id);
    return CheckedId(static_cast<long long>(GetValidId(id)) + 1, "MaxLevel", id);
}

int ModelData::MaxLevelId(int id) const {
    return CheckedId(static_cast<long long>(IDTool::GetModelType(id)) * 100 + GetMaxLevel(id), "MaxLevel", id);
}

int ModelData::GetUseModelDataCount() const {
    // Type ids stop where 100 * type + 1 would leave the integer range.
    const int types = std::min(GetDataRow() / kRowsPerType, (INT_MAX - 1) / 100);
    int offered = 0;
    for (int t = 1; t <= types; ++t)
        if (GetIsUse(100 * t + 1)) ++offered;
    return offered;
}
