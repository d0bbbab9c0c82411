#pragma once
// A stand-alone waypoint follower: drives its object along the nodes under
// NodeParent (rounded at curve nodes, halting at stop nodes), with thresholds and
// turn rates chosen from the nodes' average speed.
#include <vector>

#include "platform/core/GameObject.h"
#include "race/road/NodeScript.h"

class CarPath : public Component {
public:
    std::vector<GameObject*> Nodes;
    std::vector<NodeListClass> NodesProperties;
    float RotationSpeed = 60;     // degrees per second
    int NumberOfTurnPoints = 8;   // samples per curve
    float NodeThreshold = 0.5f;   // arrival distance
    bool Repeat = true;
    bool ReverseDirections = false;
    bool SingleSpeedForAllNodes = false;
    float SingleSpeed = 10;
    Transform* NodeParent = nullptr;
    std::vector<Vector3> points;
    Quaternion SampledRotation;
    float OriginalSpeed = 0;

    void Start() override;
    // Rebuilds the path after nodes changed.
    void RecalculatePath();
    // Adds a node object at `position` under NodeParent (made when missing).
    NodeScript* AddNode(Vector3 position);
    void RemoveLastNode();
    // The node list from the children of NodeParent, in order.
    void RebuildNodeList();
    bool isFollowing() const { return following_; }
    int currentPoint() const { return current_; }

private:
    void ChooseBands(bool recalculation);
    void BuildPoints();
    Coroutine IEFollow();
    std::vector<int> pointNode_;  // the node index behind each point
    bool following_ = false;
    int current_ = 0;
};
