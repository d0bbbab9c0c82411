#pragma once
// Plan-view measures of a closed way-point loop, for the content check and the
// designer report. The loop closes from the last point back to the first.
#include <span>

#include "platform/math/Vector3.h"

class RoadGeometry {
public:
    // Length of the closed polyline.
    static float LapLength(std::span<const Vector3> points);
    // Smallest plan-view (x, z) distance between two segments that lie at least
    // `minAlong` apart along the loop: where a loop would cross or touch itself.
    static float MinClearance(std::span<const Vector3> points, float minAlong);
    // Tightest bend: the smallest plan-view circumradius of three consecutive points.
    static float MinTurnRadius(std::span<const Vector3> points);
    // Highest and lowest y.
    static float HeightRange(std::span<const Vector3> points);
};
