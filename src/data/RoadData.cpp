/*
 * Turns a road's text cell into way-points by cutting it at "^" and parsing each piece as a vector
 * split by "*".
 */
#include "data/RoadData.h"

#include "foundation/ConvertTool.h"

std::vector<Vector3> RoadData::GetPointList(int Id) const {
    const std::string& text = GetProperty("Content", Id);
    if (text.empty()) Fail("Content", Id, "the road has no way-points");
    std::vector<Vector3> points;
    size_t start = 0;
    int index = 0;
    // The "<=" lets a trailing "^" be noticed: in "1*2*3^" start reaches the text's size, and the
    // empty piece fails as way-point 1.
    while (start <= text.size()) {
        size_t at = text.find('^', start);
        std::string_view piece =
            std::string_view(text).substr(start, at == std::string::npos ? std::string::npos : at - start);
        try {
            points.push_back(ConvertTool::StringToVector3(piece, '*', false));
        } catch (const ConvertError& e) {
            Fail("Content", Id, "way-point " + std::to_string(index) + ": " + e.what());
        }
        ++index;
        if (at == std::string::npos) break;
        start = at + 1;
    }
    return points;
}
