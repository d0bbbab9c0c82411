/*
 * Fills the group with randomly chosen traffic cars on a grid of five columns by colCount rows
 * whenever isExecute is set; itemList remembers the placed cars so that they can be moved out of
 * the group and back.
 */
#include "race/cars/GroupCar.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/pools/SpawnPool.h"

void GroupCar::Update() {
    if (!isExecute) return;
    isExecute = false;
    Rebuild();
}

void GroupCar::Rebuild() {
    // Only present children are destroyed: cars that PutItemOutGroup moved out stay in the scene
    // and merely drop off itemList.
    for (auto& child : gameObject()->children()) GameObject::Destroy(child.get());
    itemList.clear();
    GameObject* poolObject = GameObject::Find("ItemPool");
    SpawnPool* collection = poolObject ? poolObject->GetComponent<SpawnPool>() : nullptr;
    if (!collection) {
        Log::Warning("Race", "no PrefabsCollection here, please new one ");
        return;
    }
    int placed = 0;
    for (int r = 0; r < colCount; ++r) {
        int inRow = 0;
        for (int c = -2; c <= 2; ++c) {
            if (placed >= carCount || inRow >= 3) break;
            // About three cells in ten get a car, so a block may end with fewer than carCount.
            if (Random::value() <= 0.7f) continue;
            const std::string& name = carPrefabName[static_cast<size_t>(Random::Range(0, 9))];
            GameObject* car = collection->InstantiateTemplate(name, transform());
            if (!car) continue;
            // With lenX 7 the columns run from x -14 to 14.
            car->transform()->SetLocalPosition(
                Vector3{lenX * static_cast<float>(c), 0, lenZ * static_cast<float>(r)});
            itemList.push_back(car);
            ++placed;
            ++inRow;
        }
    }
}

void GroupCar::PutItemInGroup() {
    for (GameObject* car : itemList) car->transform()->SetParent(transform(), true);
}

void GroupCar::PutItemOutGroup() {
    for (GameObject* car : itemList) car->transform()->SetParent(nullptr, true);
}
