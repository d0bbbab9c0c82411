#pragma once
// One node of a hand-placed waypoint path: a plain point, a rounded curve, or a
// stop. Registers itself with the follower (CarPath) of its car.
#include "platform/core/GameObject.h"

class CarPath;

struct NodeListClass {
    GameObject* node = nullptr;
    float speed = 0;
};

class NodeScript : public Component {
public:
    bool CurvePoint = false;
    bool StopPoint = false;
    bool SmoothStopping = false;
    float StopTime = 1;        // seconds
    float EntryDistance = 3;   // where the curve starts before the node
    float ExitDistance = 3;    // and ends after it
    float Speed = 10;          // units per second towards this node
    NodeScript* BefNode = nullptr;
    NodeScript* AftNode = nullptr;
    Vector3 CurveStartPoint, CurveEndPoint;
    CarPath* Car = nullptr;
    NodeListClass ThisNodeClass;

    void Start() override;
    // The curve's end points from the neighbours; false (and a log line) when a
    // curve node has no node after it.
    bool UpdateCurvePoints();
};
