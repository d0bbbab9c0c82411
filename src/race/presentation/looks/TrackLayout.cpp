/*
 * Turns a polyline loop into a layout that can be queried by distance along the road or by ground
 * position. Both constructors feed Build, which samples the sections, gathers their bounds and
 * then has BuildGrid file the segments into cells counted from the lowest corner. PointAt relies
 * on the even spacing of the sections, NearestTo on the cells. A rejected line leaves no sections,
 * and both queries then return default values.
 */
#include "race/presentation/looks/TrackLayout.h"

#include <algorithm>
#include <cmath>

#include "race/road/RoadPathManager.h"

namespace {
// Position at `len` on a polyline with cumulative lengths `lens` (wrapping).
Vector3 LineAt(const std::vector<Vector3>& line, const std::vector<float>& lens, float len) {
    // The wrapping loops need a positive total, which Build checks before it samples.
    const float total = lens.back();
    while (len < 0) len += total;
    while (len > total) len -= total;
    // With lengths {0, 10, 30} and len 15, the first entry above 15 is index 2, so i is 1 and t is
    // 0.25. When len equals the total, the search returns the end and the clamp brings j back to
    // the last point.
    auto it = std::upper_bound(lens.begin(), lens.end(), len);
    size_t j =
        static_cast<size_t>(std::clamp<long>(it - lens.begin(), 1, static_cast<long>(lens.size()) - 1));
    size_t i = j - 1;
    float span = lens[j] - lens[i];
    float t = span > 0 ? (len - lens[i]) / span : 0;
    return Vector3::LerpUnclamped(line[i], line[j], t);
}
}  // namespace

TrackLayout::TrackLayout(const RoadPathManager& road, float step) {
    Build(road.smoothPointList, road.pointLenInPath, step);
}

TrackLayout::TrackLayout(const std::vector<Vector3>& closedLine, float step) {
    // No closing segment is added, so the line has to end on its first point for the wrap to be
    // seamless.
    std::vector<float> lens{0};
    for (size_t i = 1; i < closedLine.size(); ++i)
        lens.push_back(lens.back() + Vector3::Distance(closedLine[i - 1], closedLine[i]));
    Build(closedLine, lens, step);
}

void TrackLayout::Build(const std::vector<Vector3>& line, const std::vector<float>& lens, float step) {
    sections_.clear();
    if (line.size() < 2 || lens.size() != line.size() || !(lens.back() > 0)) return;
    length_ = lens.back();
    // Rounding up keeps the spacing within the step: length 100 with step 3 gives 34 segments of
    // about 2.94.
    const int count = std::max(8, static_cast<int>(std::ceil(length_ / std::max(step, 0.25f))));
    min_ = max_ = line.front();
    for (int i = 0; i <= count; ++i) {
        // The modulo samples the last section at distance 0, so the loop closes exactly, while its
        // len stays the full length and distances keep rising over the final segment.
        const float len = length_ * static_cast<float>(i % count) / static_cast<float>(count);
        Section s;
        s.len = i == count ? length_ : len;
        s.position = LineAt(line, lens, len);
        // A central difference over a couple of metres keeps the sides smooth
        // where the sampled line has tiny kinks.
        Vector3 d = LineAt(line, lens, len + 1.5f) - LineAt(line, lens, len - 1.5f);
        d.y = 0;
        s.forward = d.sqrMagnitude() > 1e-8f ? d.normalized() : Vector3::forward();
        s.left = Vector3::Cross(s.forward, Vector3::up()).normalized();
        sections_.push_back(s);
        min_ = {std::min(min_.x, s.position.x), std::min(min_.y, s.position.y),
                std::min(min_.z, s.position.z)};
        max_ = {std::max(max_.x, s.position.x), std::max(max_.y, s.position.y),
                std::max(max_.z, s.position.z)};
    }
    BuildGrid();
}

void TrackLayout::BuildGrid() {
    cols_ = static_cast<int>((max_.x - min_.x) / cell_) + 1;
    rows_ = static_cast<int>((max_.z - min_.z) / cell_) + 1;
    buckets_.assign(static_cast<size_t>(cols_ * rows_), {});
    // A segment is listed in every cell its bounding box overlaps, so a search of those cells
    // cannot miss it.
    for (size_t i = 0; i + 1 < sections_.size(); ++i) {
        const Vector3 a = sections_[i].position, b = sections_[i + 1].position;
        int c0 = static_cast<int>((std::min(a.x, b.x) - min_.x) / cell_);
        int c1 = static_cast<int>((std::max(a.x, b.x) - min_.x) / cell_);
        int r0 = static_cast<int>((std::min(a.z, b.z) - min_.z) / cell_);
        int r1 = static_cast<int>((std::max(a.z, b.z) - min_.z) / cell_);
        for (int r = r0; r <= r1; ++r)
            for (int c = c0; c <= c1; ++c)
                buckets_[static_cast<size_t>(r * cols_ + c)].push_back(static_cast<int>(i));
    }
}

Vector3 TrackLayout::PointAt(float len, float offset) const {
    if (sections_.size() < 2) return {};
    while (len < 0) len += length_;
    while (len > length_) len -= length_;
    const float step = length_ / static_cast<float>(sections_.size() - 1);
    // A len equal to the full length would select the last section, which has no successor; the
    // cap picks the final segment instead.
    size_t i = std::min(static_cast<size_t>(len / step), sections_.size() - 2);
    float t = std::clamp((len - sections_[i].len) / step, 0.0f, 1.0f);
    const Section& a = sections_[i];
    const Section& b = sections_[i + 1];
    // Blending two unit vectors shortens the result, so without normalizing the offset would
    // shrink in bends.
    Vector3 left = Vector3::LerpUnclamped(a.left, b.left, t).normalized();
    return Vector3::LerpUnclamped(a.position, b.position, t) + left * offset;
}

TrackLayout::Nearest TrackLayout::NearestTo(float x, float z) const {
    Nearest best;
    if (sections_.size() < 2) return best;
    // Rounding down, not toward zero, gives points before the low corner negative cells: -10 with
    // cells of 40 becomes -1, not 0.
    const int cx = static_cast<int>(std::floor((x - min_.x) / cell_));
    const int cz = static_cast<int>(std::floor((z - min_.z) / cell_));
    auto test = [&](int seg) {
        const Vector3 a = sections_[static_cast<size_t>(seg)].position;
        const Vector3 b = sections_[static_cast<size_t>(seg) + 1].position;
        const float dx = b.x - a.x, dz = b.z - a.z;
        const float l2 = dx * dx + dz * dz;
        float t = l2 > 0 ? ((x - a.x) * dx + (z - a.z) * dz) / l2 : 0;
        t = std::clamp(t, 0.0f, 1.0f);
        const float px = a.x + dx * t, pz = a.z + dz * t;
        const float d = std::sqrt((x - px) * (x - px) + (z - pz) * (z - pz));
        if (d < best.distance) {
            best.distance = d;
            best.roadY = a.y + (b.y - a.y) * t;
            best.section = seg;
            best.len = sections_[static_cast<size_t>(seg)].len + t * std::sqrt(l2);
        }
    };
    // Grow the search ring until the best hit cannot be beaten by a farther ring.
    const int maxRing = std::max(cols_, rows_) + std::max(std::abs(cx), std::abs(cz)) + 2;
    for (int ring = 0; ring <= maxRing; ++ring) {
        for (int r = cz - ring; r <= cz + ring; ++r)
            for (int c = cx - ring; c <= cx + ring; ++c) {
                if (std::max(std::abs(r - cz), std::abs(c - cx)) != ring) continue;
                if (r < 0 || c < 0 || r >= rows_ || c >= cols_) continue;
                for (int seg : buckets_[static_cast<size_t>(r * cols_ + c)]) test(seg);
            }
        // Anything not yet visited lies more than ring cells away. With cells of 40, a hit at 55
        // found in ring 1 still needs ring 2, while one at 35 ends the search.
        if (best.distance <= static_cast<float>(ring) * cell_) break;
    }
    return best;
}
