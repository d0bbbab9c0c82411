#pragma once
// "Road/<name>": the road surface laid along the race's smoothed centre line,
// with its kerbs, edge and lane lines, verges, the start/finish line and gantry
// at distance 0, and guard rails where the road's look asks for them. Shapes
// come from resources/Looks/Roads.json, colours from the scene's theme.
#include <string>
#include <vector>

#include "platform/math/Color.h"

class GameObject;
class RoadPathManager;
class Transform;

struct RoadLook {
    float halfWidth = 24;  // asphalt, each side of the centre line
    float kerbWidth = 3;
    float kerbLength = 3;  // one colour block
    float vergeWidth = 7;
    float railOffset = 31;  // guard rails, each side
    float sectionStep = 2.5f;
    std::vector<float> laneLines{-13.5f, -4.5f, 4.5f, 13.5f};
    float dash = 6, gap = 6;
    bool guardRails = false;  // the theme may also ask for them

    static RoadLook For(const std::string& roadModelName);
    // Outer edge of everything the road model lays down, from the centre line.
    float OuterEdge() const { return halfWidth + kerbWidth + vergeWidth; }
};

namespace RoadModelBuilder {
// The road of `road` (or, when null, of the road builder above `parent`, else
// RoadPathManager::Instance). Without a built centre line the model is empty.
GameObject* Build(const std::string& modelName, Transform* parent, const RoadPathManager* road = nullptr);
}  // namespace RoadModelBuilder
