#pragma once
// The player tips the loading page shows, one per load: a tip text and the
// challenge level from which it makes sense (a first-time player is not told
// about endless mode before it opens).
#include <string>
#include <string_view>
#include <vector>

#include "data/TableBase.h"

class LoadingTipsData : public TableBase<LoadingTipsData> {
public:
    static constexpr std::string_view kResource = "Data/LoadingTipsData";

    int GetMinLevel(int id) const { return ReadInt("MinLevel", id); }
    const std::string& GetTip(int id) const { return GetProperty("Tip", id); }
    // Row ids in file order; a key that is not a number is a DataError.
    std::vector<int> Ids() const;
};
