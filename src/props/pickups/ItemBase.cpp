/*
 * Holds the defaults for road objects: a touch does nothing, and Init switches the object on and
 * finds its pool once.
 */
#include "props/pickups/ItemBase.h"

#include "platform/core/GameObject.h"
#include "platform/pools/SpawnPool.h"

void ItemBase::GetItem(PropControl*) {}

void ItemBase::TakePool() {
    if (!pool) pool = Ref<SpawnPool>(PoolManager::Get("ItemPool"));
}

void ItemBase::Init() {
    if (!gameObject()->activeSelf()) gameObject()->SetActive(true);
    TakePool();
}
