#pragma once
// Groups of road objects (coins, prop boxes, pads, eggs, traffic, markers) laid
// end to end along the road. An object is "template^x*y*z^rotation^scale^info";
// objects are joined by "|" and listed in road order.
#include <string>
#include <vector>

#include "data/ItemContentStru.h"
#include "data/TableBase.h"

class ItemGroupData : public TableBase<ItemGroupData> {
public:
    static constexpr std::string_view kResource = "Data/ItemGroupData";

    const std::string& GetContent(int Id) const { return GetProperty("Content", Id); }
    // The group's objects; an empty group logs "no content" and gives none. A
    // malformed object throws DataError.
    std::vector<ItemContentStru> GetContentList(int id) const;
    // The group's length along the road: the z of its last object.
    static float GetGroupLen(const std::vector<ItemContentStru>& list);
};
