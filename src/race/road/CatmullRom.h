#pragma once
// The road's smoothing: a uniform Catmull-Rom spline (tension 1/2) sampled at
// 100 points per input point. A list whose first and last points coincide is
// treated as a closed loop.
#include <vector>

#include "platform/math/Vector3.h"

namespace CatmullRom {
inline constexpr int kSamplesPerPoint = 100;

// 100 * n + 1 samples for n input points; empty for fewer than 2 points.
std::vector<Vector3> Smooth(const std::vector<Vector3>& points);

// The spline point at parameter t in [0, 1] over a control polygon that already
// carries its extra end points.
Vector3 Interpolate(const std::vector<Vector3>& polygon, float t);

// Cumulative distances along a polyline: first 0, last the total length.
std::vector<float> CumulativeLengths(const std::vector<Vector3>& line);
}  // namespace CatmullRom
