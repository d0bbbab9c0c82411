/*
 * Moves its object from point to point with a coroutine, turning it toward its travel as it goes.
 * Start and RecalculatePath both refresh the node list, then the per-node speeds and bands, then
 * the points, and BuildPoints launches IEFollow last. That order matters because the coroutine
 * goes from a point through pointNode_ to an entry of NodesProperties. AddNode and RemoveLastNode
 * change only the nodes and their links; the points stay as they were until RecalculatePath runs.
 */
#include "race/road/CarPath.h"

#include <algorithm>

#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/math/Mathf.h"

void CarPath::Start() {
    RebuildNodeList();
    ChooseBands(false);
    BuildPoints();
}

// The running coroutine is stopped before BuildPoints starts another, since two would both move
// the object. The flag is cleared by hand because a stopped coroutine does not reach its own last
// line, and BuildPoints leaves it false when there are fewer than two nodes.
void CarPath::RecalculatePath() {
    RebuildNodeList();
    ChooseBands(true);
    StopCoroutine("IEFollow");
    following_ = false;
    BuildPoints();
}

void CarPath::RebuildNodeList() {
    // Without a parent the existing list is kept, so nodes assigned directly still work.
    if (!NodeParent) return;
    Nodes.clear();
    for (int i = 0; i < NodeParent->childCount(); ++i) Nodes.push_back(NodeParent->GetChild(i)->gameObject());
}

NodeScript* CarPath::AddNode(Vector3 position) {
    if (!NodeParent) {
        Log::Info("CarPath", "No Node Parent set, creating one automatically");
        NodeParent = GameObject::Create("NodeParent")->transform();
    }
    GameObject* node = GameObject::Create("Node" + std::to_string(NodeParent->childCount()), NodeParent);
    node->transform()->SetPosition(position);
    auto* script = node->AddComponent<NodeScript>();
    script->Car = this;
    // The previous node and the new one are linked both ways; if the previous one has no
    // NodeScript, the new node stays unlinked.
    if (!Nodes.empty()) {
        if (auto* last = Nodes.back()->GetComponent<NodeScript>()) {
            script->BefNode = last;
            last->AftNode = script;
        }
    }
    Nodes.push_back(node);
    return script;
}

void CarPath::RemoveLastNode() {
    if (Nodes.empty()) {
        Log::Info("CarPath", "No nodes to remove");
        return;
    }
    GameObject* last = Nodes.back();
    Nodes.pop_back();
    // The predecessor's forward link is cleared before the object is destroyed, so it does not
    // point at a dead node.
    if (auto* s = last->GetComponent<NodeScript>(); s && s->BefNode) s->BefNode->AftNode = nullptr;
    GameObject::Destroy(last);
}

void CarPath::ChooseBands(bool recalculation) {
    NodesProperties.clear();
    float sum = 0;
    for (GameObject* n : Nodes) {
        auto* s = n->GetComponent<NodeScript>();
        float speed = s ? s->Speed : 0;
        // One entry per node, in the order of Nodes, so that a node index also works here. A node
        // without a script counts as speed 0 and lowers the average.
        NodesProperties.push_back({n, speed});
        sum += speed;
    }
    if (NodesProperties.empty()) return;
    const float average = sum / static_cast<float>(NodesProperties.size());
    auto set = [&](float threshold, float rotation) {
        NodeThreshold = threshold;
        RotationSpeed = rotation;
    };
    // Upper limits are exclusive. Speeds 60, 80 and 100 average 80, which gives a turn rate of 120
    // and a threshold of 1.35 on the first build or 1.55 on a recalculation.
    if (average < 12)
        set(0.35f, 30);
    else if (average < 20)
        return;  // this band keeps the values it has
    else if (average < 50)
        set(0.95f, 100);
    else if (average < 100)
        set(recalculation ? 1.55f : 1.35f, 120);
    else if (average < 200)
        set(recalculation ? 1.95f : 1.55f, 150);
    else if (average < 300)
        set(2.75f, 250);
    else
        set(2.5f, 350);
}

void CarPath::BuildPoints() {
    points.clear();
    pointNode_.clear();
    if (Nodes.size() < 2) {
        Log::Warning("CarPath", "Too few nodes to follow");
        return;
    }
    for (size_t i = 0; i < Nodes.size(); ++i) {
        auto* s = Nodes[i]->GetComponent<NodeScript>();
        Vector3 node = Nodes[i]->transform()->position();
        // At least two samples are needed because the divisor below is the count minus one.
        if (s && s->CurvePoint && NumberOfTurnPoints >= 2 && s->UpdateCurvePoints()) {
            for (int k = 0; k < NumberOfTurnPoints; ++k) {
                float t = static_cast<float>(k) / static_cast<float>(NumberOfTurnPoints - 1);
                // A quadratic Bezier with the node as its control point: halfway, the weights are
                // 0.25, 0.5 and 0.25, so the path rounds the node instead of passing through it.
                points.push_back(s->CurveStartPoint * ((1 - t) * (1 - t)) + node * (2 * t * (1 - t)) +
                                 s->CurveEndPoint * (t * t));
                pointNode_.push_back(static_cast<int>(i));
            }
        } else {
            points.push_back(node);
            pointNode_.push_back(static_cast<int>(i));
        }
    }
    // Both lists are reversed together to keep each point matched to its node.
    if (ReverseDirections) {
        std::reverse(points.begin(), points.end());
        std::reverse(pointNode_.begin(), pointNode_.end());
    }
    current_ = 0;
    following_ = true;
    StartCoroutine("IEFollow", IEFollow());
}

Coroutine CarPath::IEFollow() {
    float speed = 0;
    bool leavingStop = false;
    Vector3 segmentStart = transform()->position();
    while (!points.empty()) {
        const Vector3 target = points[static_cast<size_t>(current_)];
        const NodeListClass& props = NodesProperties[static_cast<size_t>(pointNode_[static_cast<size_t>(current_)])];
        auto* node = props.node ? props.node->GetComponent<NodeScript>() : nullptr;
        const float nodeSpeed = SingleSpeedForAllNodes ? SingleSpeed : props.speed;
        // The lower bound avoids a division by zero when the object already stands on the target.
        const float segment = std::max(Vector3::Distance(segmentStart, target), 1e-3f);
        const float covered = Mathf::Clamp01(1 - Vector3::Distance(transform()->position(), target) / segment);
        // OriginalSpeed holds the last cruising speed. At 10, with 5 of 20 units left, covered is
        // 0.75: pulling away gives 8, braking gives 2.5.
        if (leavingStop) {
            speed = Mathf::Lerp(2, OriginalSpeed, covered);
        } else if (node && node->StopPoint && node->SmoothStopping) {
            speed = std::max(Mathf::Lerp(OriginalSpeed, 0, covered), 0.5f);  // never stalls short of it
        } else {
            speed = nodeSpeed;
            OriginalSpeed = nodeSpeed;
        }
        Vector3 here = transform()->position();
        Vector3 next = Vector3::MoveTowards(here, target, speed * Time::deltaTime());
        Vector3 travel = next - here;
        transform()->SetPosition(next);
        // Without movement there is no direction to face, so the rotation is left alone.
        if (travel.sqrMagnitude() > 1e-10f) {
            Quaternion want = Quaternion::LookRotation(travel);
            float angle = Quaternion::Angle(transform()->rotation(), want);
            // Turns the rate into a share of the remaining angle: 100 degrees per second over 0.02
            // s is 2 degrees, so t is 0.05 for an angle of 40.
            float t = angle > 0 ? std::min(1.0f, RotationSpeed * Time::deltaTime() / angle) : 1.0f;
            SampledRotation = Quaternion::Slerp(transform()->rotation(), want, t);
            transform()->SetRotation(SampledRotation);
        }
        if (Vector3::Distance(next, target) <= NodeThreshold) {
            leavingStop = false;
            if (node && node->StopPoint) {
                co_await WaitForSeconds(node->StopTime);
                leavingStop = node->SmoothStopping;
            }
            // The object is not snapped to the target; it heads on from wherever it came within
            // the threshold.
            segmentStart = target;
            if (++current_ >= static_cast<int>(points.size())) {
                if (!Repeat) break;
                current_ = 0;
            }
        }
        co_await NextFrame();
    }
    following_ = false;
}
