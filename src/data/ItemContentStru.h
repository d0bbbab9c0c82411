#pragma once
// One object of an item group: what to spawn and where, relative to the group's
// start (x lateral, z along the road). The table fills the template, placement and
// extra information; the spawners fill the rest.
#include <string>

#include "data/EditItemType.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"

struct ItemContentStru {
    int id = 0;
    std::string editName;
    std::string prefabName;  // the template spawned from "ItemPool"
    EditItemType itemType = EditItemType::PickupProp;
    Vector3 pos;
    Quaternion rotate;  // identity when the table gives none
    Vector3 scale{1, 1, 1};
    std::string otherInfo;
    float pathZ = 0;            // absolute distance along the road, set when the group is laid
    Ref<GameObject> parent;     // the group's node
    Ref<GameObject> selfTrans;  // the spawned object
    bool isCar = false;
};
