/*
 * Measures a closed loop of way-points. Clearance and bend work on the x, z plan through Cross and
 * Dist and ignore height, while lap length uses the points as they are. Indices wrap with a modulo
 * so that the last point joins the first.
 */
#include "data/RoadGeometry.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace {
struct P2 {
    double x, z;
};
P2 Plan(const Vector3& v) {
    return {v.x, v.z};
}
double Dist(P2 a, P2 b) {
    return std::hypot(a.x - b.x, a.z - b.z);
}

double PointSegment(P2 p, P2 a, P2 b) {
    double dx = b.x - a.x, dz = b.z - a.z;
    double l2 = dx * dx + dz * dz;
    // t places the nearest point along the segment, clamped to its ends; a zero-length segment, as
    // from duplicate points, takes 0 to avoid dividing by zero.
    double t = l2 == 0 ? 0 : std::clamp(((p.x - a.x) * dx + (p.z - a.z) * dz) / l2, 0.0, 1.0);
    return Dist(p, {a.x + dx * t, a.z + dz * t});
}

double Cross(P2 o, P2 a, P2 b) {
    return (a.x - o.x) * (b.z - o.z) - (a.z - o.z) * (b.x - o.x);
}

double SegmentSegment(P2 p, P2 q, P2 r, P2 s) {
    // Proper crossing: distance 0.
    double d1 = Cross(p, q, r), d2 = Cross(p, q, s), d3 = Cross(r, s, p), d4 = Cross(r, s, q);
    if (((d1 > 0) != (d2 > 0)) && ((d3 > 0) != (d4 > 0)) && d1 != 0 && d2 != 0 && d3 != 0 && d4 != 0)
        return 0;
    // Without a proper crossing the shortest distance involves an end point of one segment, so
    // four point tests suffice. Touching segments also come here and give 0.
    return std::min(
        {PointSegment(p, r, s), PointSegment(q, r, s), PointSegment(r, p, q), PointSegment(s, p, q)});
}
}  // namespace

float RoadGeometry::LapLength(std::span<const Vector3> points) {
    double total = 0;
    for (size_t i = 0; i < points.size(); ++i)
        total += Vector3::Distance(points[i], points[(i + 1) % points.size()]);
    return static_cast<float>(total);
}

float RoadGeometry::MinClearance(std::span<const Vector3> points, float minAlong) {
    size_t n = points.size();
    if (n < 4) return std::numeric_limits<float>::infinity();
    std::vector<double> along(n, 0.0);
    for (size_t i = 1; i < n; ++i) along[i] = along[i - 1] + Dist(Plan(points[i - 1]), Plan(points[i]));
    double total = along[n - 1] + Dist(Plan(points[n - 1]), Plan(points[0]));
    double worst = std::numeric_limits<double>::infinity();
    for (size_t i = 0; i < n; ++i)
        for (size_t j = i + 1; j < n; ++j) {
            double gap = along[j] - along[i];
            // The shorter way round counts: on a loop 100 long, starts at 5 and 95 are 10 apart,
            // not 90. A minAlong no greater than the point spacing lets neighbours in, whose
            // shared point gives 0.
            if (std::min(gap, total - gap) < minAlong) continue;
            worst = std::min(worst, SegmentSegment(Plan(points[i]), Plan(points[(i + 1) % n]),
                                                   Plan(points[j]), Plan(points[(j + 1) % n])));
        }
    return static_cast<float>(worst);
}

float RoadGeometry::MinTurnRadius(std::span<const Vector3> points) {
    size_t n = points.size();
    double best = std::numeric_limits<double>::infinity();
    for (size_t i = 0; i < n && n >= 3; ++i) {
        P2 a = Plan(points[(i + n - 1) % n]), b = Plan(points[i]), c = Plan(points[(i + 1) % n]);
        double area2 = std::abs(Cross(a, b, c));
        if (area2 < 1e-6) continue;
        // The circumradius is the product of the sides over four times the area, and area2 is
        // twice the area: legs 3 and 4 give 3 * 4 * 5 / (2 * 12) = 2.5.
        best = std::min(best, Dist(a, b) * Dist(b, c) * Dist(c, a) / (2 * area2));
    }
    return static_cast<float>(best);
}

float RoadGeometry::HeightRange(std::span<const Vector3> points) {
    if (points.empty()) return 0;
    auto [lo, hi] = std::minmax_element(points.begin(), points.end(),
                                        [](const Vector3& a, const Vector3& b) { return a.y < b.y; });
    return hi->y - lo->y;
}
