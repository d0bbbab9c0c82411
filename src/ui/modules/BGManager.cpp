/*
 * Spawns the menu background once in Start and from then on only toggles it. When the pool or its
 * template is missing, tranMainBg stays null and Show and Hide do nothing.
 */
#include "ui/modules/BGManager.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/pools/SpawnPool.h"

void BGManager::Start() {
    SpawnPool* pool = PoolManager::Get("UIModulesPool");
    if (!pool || !pool->HasTemplate("MainBg")) {
        Log::Warning("UI", "no MainBg in UIModulesPool: the menu has no background");
        return;
    }
    tranMainBg = pool->Spawn("MainBg", transform());
    if (tranMainBg) tranMainBg->gameObject()->SetActive(true);
}

void BGManager::Show() {
    if (tranMainBg) tranMainBg->gameObject()->SetActive(true);
}

void BGManager::Hide() {
    if (tranMainBg) tranMainBg->gameObject()->SetActive(false);
}

void BGManager::OnDestroy() {
    if (Instance == this) Instance = nullptr;
}
