#pragma once
// The road loop resampled for building looks: evenly spaced sections along the
// centre line (position, driving direction, left vector as
// RoadPathManager::GetPointByLen uses it), and a bucket grid that answers "how
// far is this ground point from the centre line, and how high is the road there".
#include <vector>

#include "platform/math/Vector3.h"

class RoadPathManager;

class TrackLayout {
public:
    struct Section {
        Vector3 position;  // on the centre line
        Vector3 forward;   // unit driving direction, flattened
        Vector3 left;      // unit, Cross(forward, up): positive offsets go this way
        float len = 0;     // distance along the loop
    };
    struct Nearest {
        float distance = 1e9f;  // horizontal, to the centre line
        float roadY = 0;        // centre-line height at the nearest point
        float len = 0;          // distance along the loop there
        int section = -1;
    };

    // Sections every `step` units (the loop's last section equals its first).
    TrackLayout(const RoadPathManager& road, float step);
    // From a closed polyline (tests and tools).
    TrackLayout(const std::vector<Vector3>& closedLine, float step);

    const std::vector<Section>& sections() const { return sections_; }
    float length() const { return length_; }
    Vector3 PointAt(float len, float offset) const;
    Nearest NearestTo(float x, float z) const;
    // The horizontal extent of the centre line.
    Vector3 minCorner() const { return min_; }
    Vector3 maxCorner() const { return max_; }
    float minY() const { return min_.y; }
    float maxY() const { return max_.y; }

private:
    void Build(const std::vector<Vector3>& line, const std::vector<float>& lens, float step);
    void BuildGrid();
    std::vector<Section> sections_;
    float length_ = 0;
    Vector3 min_, max_;
    // Bucket grid of segment indices (segment i joins sections i and i+1).
    float cell_ = 40;
    int cols_ = 0, rows_ = 0;
    std::vector<std::vector<int>> buckets_;
};
