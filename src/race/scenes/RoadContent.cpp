/*
 * Lays a race's pick-ups by filling the item pool with templates before creating the spawner that
 * is handed that pool, and resets their static state between sessions.
 */
#include "race/scenes/RoadContent.h"

#include "platform/core/GameObject.h"
#include "platform/pools/SpawnPool.h"
#include "props/PropItems.h"
#include "props/pickups/CreatePropManager.h"
#include "props/pickups/DropItemManage.h"
#include "props/pickups/GuideItem.h"
#include "props/pickups/LiBaoProp.h"
#include "props/pickups/PickupTemplates.h"
#include "race/scenes/RaceScenes.h"

namespace RoadContent {
void Lay(Transform*) {
    if (!layPickups) return;
    SpawnPool* pool = PropItems::EnsureItemPool();
    // withLooks is only passed on to the templates; the spawner below is added either way.
    if (pool) PickupTemplates::Fill(*pool, RaceScenes::withLooks);
    GameObject* manager = GameObject::Create("PropManager");
    manager->AddComponent<DropItemManage>();
    manager->AddComponent<CreatePropManager>()->itemPool = Ref<SpawnPool>(pool);
}

// Turns laying back on too, so a run that switched it off does not affect the next.
void ResetGlobals() {
    layPickups = true;
    CreatePropManager::Instance = nullptr;
    DropItemManage::Instance = nullptr;
    LiBaoProp::isShow = false;
    LiBaoProp::showLevelGift = nullptr;
    GuideItem::onReached = nullptr;
    DropItemManage::ResetHooks();
}
}  // namespace RoadContent
