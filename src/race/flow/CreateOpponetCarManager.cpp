/*
 * Spawns the objects of an item group, sets them on the road and starts them as opponents through
 * OpponenetCarControl::Init. They are not entered on CarManager's roster here.
 */
#include "race/flow/CreateOpponetCarManager.h"

#include "data/ItemGroupData.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/pools/SpawnPool.h"
#include "race/cars/CarMove.h"
#include "race/cars/OpponenetCarControl.h"
#include "race/road/RoadPathManager.h"

void CreateOpponetCarManager::Start() {
    itemPool = PoolManager::Get("ItemPool");
    CreateGroup(carGroupID);
}

void CreateOpponetCarManager::CreateGroup(int groupId) {
    if (!itemPool) {
        Log::Warning("Race", "no pool \"ItemPool\": the extra opponents of group " + std::to_string(groupId) +
                                 " are not created");
        return;
    }
    RoadPathManager* road = RoadPathManager::Instance;
    for (const ItemContentStru& item : ItemGroupData::Instance().GetContentList(groupId)) {
        Transform* t = itemPool->Spawn(item.prefabName, transform());
        if (!t) continue;
        const float z = item.pos.z, x = item.pos.x;
        if (road) {
            // The item's z is the distance along the road and x the offset across it. Looking at
            // the point one unit farther on, at the same x, turns the car along the road.
            t->SetPosition(road->GetPointByLen(z, x));
            t->LookAt(road->GetPointByLen(z + 1, x));
        }
        if (auto* car = t->gameObject()->GetComponent<CarMove>()) {
            // Both distances are set before Init below, because Init calls StartRun.
            car->startPosLen = car->moveLen = z;
            car->xOffset = x;
        }
        if (auto* control = t->gameObject()->GetComponent<OpponenetCarControl>()) control->Init();
    }
}
