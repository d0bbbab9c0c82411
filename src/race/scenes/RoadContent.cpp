#include "race/scenes/RoadContent.h"

#include <algorithm>
#include <string>

#include "race/cars/CarMove.h"
#include "race/presentation/looks/RaceLooks.h"
#include "race/road/RoadPathManager.h"
#include "race/scenes/RaceScenes.h"

namespace RoadContent {
// Slow traffic in the outer and inner lanes ahead of the grid.
void Lay(Transform* parent) {
    RoadPathManager* road = RoadPathManager::Instance;
    if (!road || road->pathLen <= 0 || RaceScenes::trafficCars <= 0) return;
    static const char* kNames[] = {"NormalCar1",    "NormalNPCCar1", "NormalCar2",
                                   "NormalNPCCar2", "NormalCar3",    "NormalNPCCar3",
                                   "NormalCar4",    "NormalNPCCar4", "NormalCar5"};
    static const float kLanes[] = {13.5f, -13.5f, 4.5f, -4.5f};
    const float first = 90;
    const float spacing =
        std::max(40.0f, (road->pathLen - first - 40) / static_cast<float>(RaceScenes::trafficCars));
    for (int i = 0; i < RaceScenes::trafficCars; ++i) {
        const float at = first + spacing * static_cast<float>(i);
        if (at > road->pathLen - 40) break;
        CarMove* car = RaceLooks::BuildTrafficCar(kNames[i % 9], parent);
        car->startPosLen = at;
        car->xOffset = kLanes[i % 4];
        car->StartRun();
    }
}
}  // namespace RoadContent
