#pragma once
// Authoring aid for a road's way-points: the children of its object are the
// way-points; it smooths them as the race does, snaps them onto the road model
// and resamples them at an even spacing. The resampled child positions are what
// a road table row holds.
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/math/Color.h"

class RoadPoint : public Component {
public:
    Color pointColor = Color::yellow();
    bool isLoop = true;
    bool isShowLine = true;
    std::vector<Transform*> pointTranList;
    std::vector<Vector3> smoothPath;
    Transform* roadModel = nullptr;
    float sampleDis = 40;  // resampling spacing, path units
    // How far to each side of the road the centring rays start.
    float sideRayDistance = 30;

    std::vector<Vector3> GetPointList();
    void UpdateSmoothPath();
    void AdjustPointVetical();
    void AdjustPointHorizontal();
    void GetSamplePoint();
    // "x*y*z^x*y*z…", the road table's cell for the current way-points.
    std::string ToContentCell();
};
