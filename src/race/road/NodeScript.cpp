/*
 * Links a path node with its neighbours and its car's follower at start, then works out where its
 * curve begins and ends from those neighbours' positions.
 */
#include "race/road/NodeScript.h"

#include "platform/core/Log.h"
#include "race/road/CarPath.h"

void NodeScript::Start() {
    ThisNodeClass = {gameObject(), Speed};
    // One link set by hand is enough: the node writes itself into the neighbour's opposite
    // pointer.
    if (BefNode) BefNode->AftNode = this;
    if (AftNode) AftNode->BefNode = this;
    if (Car) {
        bool listed = false;
        for (GameObject* n : Car->Nodes) listed = listed || n == gameObject();
        if (!listed) Car->Nodes.push_back(gameObject());
        Car->RebuildNodeList();
    }
}

bool NodeScript::UpdateCurvePoints() {
    Vector3 here = transform()->position();
    if (!AftNode) {
        Log::Warning("CarPath", "There must be another node after the curve node");
        CurveStartPoint = CurveEndPoint = here;
        return false;
    }
    Vector3 before = BefNode ? BefNode->transform()->position() : here;
    Vector3 after = AftNode->transform()->position();
    CurveStartPoint = here + (before - here).normalized() * EntryDistance;
    CurveEndPoint = here + (after - here).normalized() * ExitDistance;
    return true;
}
