/*
 * Smooths way-points into a dense curve and measures lines. Smooth pads the points with one extra
 * neighbour at each end, because Interpolate needs four points around each section, and then
 * samples that polygon evenly in t, which does not make the samples evenly spaced in distance.
 */
#include "race/road/CatmullRom.h"

#include <algorithm>
#include <cmath>

namespace CatmullRom {

Vector3 Interpolate(const std::vector<Vector3>& polygon, float t) {
    const int sections = static_cast<int>(polygon.size()) - 3;
    // Six points make 3 sections, so t = 0.5 gives k = 1 and u = 0.5, between the third and fourth
    // points. At t = 1 the cap keeps the last section with u = 1, which yields its end point.
    int k = std::min(static_cast<int>(std::floor(t * static_cast<float>(sections))), sections - 1);
    k = std::max(k, 0);
    float u = t * static_cast<float>(sections) - static_cast<float>(k);
    const Vector3& a = polygon[static_cast<size_t>(k)];
    const Vector3& b = polygon[static_cast<size_t>(k) + 1];
    const Vector3& c = polygon[static_cast<size_t>(k) + 2];
    const Vector3& d = polygon[static_cast<size_t>(k) + 3];
    return ((-a + b * 3 - c * 3 + d) * (u * u * u) + (a * 2 - b * 5 + c * 4 - d) * (u * u) + (-a + c) * u + b * 2) *
           0.5f;
}

std::vector<Vector3> Smooth(const std::vector<Vector3>& points) {
    std::vector<Vector3> out;
    const size_t n = points.size();
    if (n < 2) return out;
    std::vector<Vector3> polygon;
    polygon.reserve(n + 2);
    // Closing needs an exact match of both ends.
    const bool closed = points.front() == points.back() && n > 2;
    // Closed: the point before the start is the last distinct way-point and the
    // one after the end the second; open: mirrored neighbours.
    polygon.push_back(closed ? points[n - 2] : points[0] + (points[0] - points[1]));
    polygon.insert(polygon.end(), points.begin(), points.end());
    polygon.push_back(closed ? points[1] : points[n - 1] + (points[n - 1] - points[n - 2]));
    const int samples = kSamplesPerPoint * static_cast<int>(n) + 1;
    out.reserve(static_cast<size_t>(samples));
    for (int i = 0; i < samples; ++i)
        out.push_back(Interpolate(polygon, static_cast<float>(i) / static_cast<float>(samples - 1)));
    return out;
}

// Returns one entry per point, starting at 0 and never decreasing; an empty line gives an empty
// list.
std::vector<float> CumulativeLengths(const std::vector<Vector3>& line) {
    std::vector<float> lengths;
    lengths.reserve(line.size());
    float total = 0;
    for (size_t i = 0; i < line.size(); ++i) {
        if (i > 0) total += Vector3::Distance(line[i - 1], line[i]);
        lengths.push_back(total);
    }
    return lengths;
}
}  // namespace CatmullRom
