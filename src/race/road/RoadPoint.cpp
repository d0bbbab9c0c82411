/*
 * Edits a road's way-points in place: reads the child transforms, shifts them onto nearby surfaces
 * or midway between side hits, resamples them along the smoothed curve and writes them as table
 * text. GetPointList refills pointTranList alongside the positions it returns, so an index means
 * the same point in both. After points have moved, UpdateSmoothPath must run again to bring
 * smoothPath into line.
 */
#include "race/road/RoadPoint.h"

#include <cmath>
#include <sstream>

#include "platform/core/Log.h"
#include "platform/physics/Physics.h"
#include "race/road/CatmullRom.h"

std::vector<Vector3> RoadPoint::GetPointList() {
    pointTranList.clear();
    std::vector<Vector3> points;
    for (int i = 0; i < transform()->childCount(); ++i) {
        Transform* child = transform()->GetChild(i);
        pointTranList.push_back(child);
        points.push_back(child->position());
    }
    if (isLoop && !points.empty()) {
        // In a loop the first child is listed twice, so Smooth sees a closed line.
        pointTranList.push_back(pointTranList.front());
        points.push_back(points.front());
    }
    return points;
}

void RoadPoint::UpdateSmoothPath() { smoothPath = CatmullRom::Smooth(GetPointList()); }

void RoadPoint::AdjustPointVetical() {
    if (!roadModel) {
        Log::Warning("RoadPoint", "No Road Model");
        return;
    }
    GetPointList();
    for (int i = 0; i < transform()->childCount(); ++i) {
        Transform* point = transform()->GetChild(i);
        Vector3 p = point->position();
        RaycastHit up, down;
        bool hitUp = Physics::Raycast(p, Vector3::up(), up, 1000, LayerMask::kEverything);
        bool hitDown = Physics::Raycast(p, Vector3::down(), down, 1000, LayerMask::kEverything);
        // The nearer surface wins; with no hit the point stays where it is.
        if (hitUp && hitDown)
            point->SetPosition(up.distance < down.distance ? up.point : down.point);
        else if (hitUp)
            point->SetPosition(up.point);
        else if (hitDown)
            point->SetPosition(down.point);
    }
    UpdateSmoothPath();
}

void RoadPoint::AdjustPointHorizontal() {
    if (!roadModel) {
        Log::Warning("RoadPoint", "No Road Model");
        return;
    }
    std::vector<Vector3> points = GetPointList();
    // Starts at 1 because a direction needs the point before. In a loop the first child still gets
    // its turn as the last entry. Directions come from positions read beforehand, so earlier moves
    // do not turn later ones.
    for (size_t i = 1; i < points.size() && i < pointTranList.size(); ++i) {
        Vector3 side = Vector3::Cross(points[i] - points[i - 1], Vector3::up()).normalized();
        if (side.sqrMagnitude() == 0) continue;
        Vector3 leftStart = points[i] + side * sideRayDistance;
        Vector3 rightStart = points[i] - side * sideRayDistance;
        RaycastHit leftHit, rightHit;
        bool l = Physics::Raycast(leftStart, -side, leftHit, sideRayDistance, LayerMask::kEverything);
        bool r = Physics::Raycast(rightStart, side, rightHit, sideRayDistance, LayerMask::kEverything);
        // The rays run inwards from both sides. Hits 4 to the left and 6 to the right move the
        // point 1 to the right.
        if (l && r)
            pointTranList[i]->SetPosition((leftHit.point + rightHit.point) * 0.5f);
        else
            Log::Warning("RoadPoint", "Point check Error");
    }
    UpdateSmoothPath();
}

void RoadPoint::GetSamplePoint() {
    UpdateSmoothPath();
    std::vector<Vector3> path = smoothPath;
    // Editing tool: the old points go at once so that the new list stands alone.
    while (transform()->childCount() > 0) GameObject::DestroyImmediate(transform()->GetChild(0)->gameObject());
    if (path.empty()) return;
    int index = 0;
    auto place = [&](Vector3 at) {
        GameObject* p = GameObject::Create("Point" + std::to_string(index++), transform());
        p->transform()->SetPosition(at);
    };
    place(path.front());
    float travelled = 0;
    int k = 1;
    // With a loop the last sample is the first point again; do not repeat it.
    size_t end = isLoop ? path.size() - 1 : path.size();
    for (size_t i = 1; i < end; ++i) {
        travelled += Vector3::Distance(path[i - 1], path[i]);
        // Marks are multiples of sampleDis, so overshoot does not add up: with 40, a sample at
        // 40.3 is placed and the next must pass 80, not 80.3.
        if (travelled > sampleDis * static_cast<float>(k)) {
            place(path[i]);
            while (travelled > sampleDis * static_cast<float>(k)) ++k;
        }
    }
    // Also points pointTranList at the new children instead of the destroyed ones.
    UpdateSmoothPath();
}

std::string RoadPoint::ToContentCell() {
    std::ostringstream out;
    bool first = true;
    for (int i = 0; i < transform()->childCount(); ++i) {
        Vector3 p = transform()->GetChild(i)->position();
        // One decimal is kept: (12.34, 0, -5.04) is written as 12.3*0*-5.
        auto r = [](float v) { return std::round(v * 10) / 10; };
        if (!first) out << '^';
        first = false;
        out << r(p.x) << '*' << r(p.y) << '*' << r(p.z);
    }
    return out.str();
}
