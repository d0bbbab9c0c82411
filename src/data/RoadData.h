#pragma once
// Road loops: the way-points of each loop in driving order ("x*y*z" points
// joined by "^"); the road builder closes and smooths them.
#include <string>
#include <vector>

#include "data/TableBase.h"
#include "platform/math/Vector3.h"

class RoadData : public TableBase<RoadData> {
public:
    static constexpr std::string_view kResource = "Data/RoadData";

    const std::string& GetContent(int Id) const { return GetProperty("Content", Id); }
    // The way-points; a row without points, or a point with fewer than three
    // numbers, throws DataError.
    std::vector<Vector3> GetPointList(int Id) const;
};
