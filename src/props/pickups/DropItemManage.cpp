/*
 * Draws prop ids from chance columns read at Awake, and passes coins and labels on to the
 * callbacks that are set, counting them first. The lap and racer-out labels arrive through
 * RaceHooks, which look up Instance at each call.
 */
#include "props/pickups/DropItemManage.h"

#include <cmath>

#include "data/ModelData.h"
#include "data/PropConfigData.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/pools/SpawnPool.h"
#include "race/scenes/RaceHooks.h"

void DropItemManage::Awake() {
    Instance = this;
    LoadRates();
    RaceHooks::showCircleCount = [](int lap) {
        if (Instance) Instance->ShowCircleCount(lap);
    };
    RaceHooks::showWeedOut = [](int carId) {
        if (Instance) Instance->ShowWeedOut(carId);
    };
}

void DropItemManage::OnDestroy() {
    // When another instance has taken over, the hooks belong to it and must stay.
    if (Instance != this) return;
    Instance = nullptr;
    RaceHooks::showCircleCount = nullptr;
    RaceHooks::showWeedOut = nullptr;
}

void DropItemManage::LoadRates() {
    try {
        const PropConfigData& props = PropConfigData::Instance();
        for (int id = kFirstDrawnProp; id <= kLastDrawnProp; ++id) {
            // Chances are written in hundredths: counting in whole hundredths
            // keeps a column that sums to 1 reaching the draw of 100 exactly.
            const size_t i = static_cast<size_t>(id - kFirstDrawnProp);
            // Rounded, not cut: a product of 28.9999 becomes 29, where a cast would give 28 and
            // leave the sum short.
            playerRates_[i] = static_cast<int>(std::lround(props.GetPropRate(id) * 100));
            npcRates_[i] = static_cast<int>(std::lround(props.GetNPCPropRate(id) * 100));
        }
    } catch (const std::exception& e) {
        // Rates read before the failure stay and the rest keep their old values, zero on a first
        // load, so high draws end at kFallbackPropId.
        Log::Error("Items", std::string("prop box chances: ") + e.what());
    }
}

int DropItemManage::PropIdForDraw(int r, bool isPlayer) const {
    const auto& rates = isPlayer ? playerRates_ : npcRates_;
    int sum = 0;
    for (size_t i = 0; i < kDrawn; ++i) {
        sum += rates[i];
        // Rates of 10, 0, 20 give the first prop for draws 1 to 10 and the third for 11 to 30; a
        // zero rate is passed over, because it does not raise the sum.
        if (sum >= r) return kFirstDrawnProp + static_cast<int>(i);
    }
    return kFallbackPropId;
}

int DropItemManage::GetRandomPropId(bool isPlayer) {
    return PropIdForDraw(Random::Range(1, 101), isPlayer);
}

Vector3 DropItemManage::GetUIPos(Vector3 worldPos) const {
    return worldToUI ? worldToUI(worldPos) : worldPos;
}

void DropItemManage::DropCoin(Vector3 worldPos, int Count) {
    if (Count <= 0) return;
    droppedCoins += Count;
    if (showDropCoins) showDropCoins(GetUIPos(worldPos), Count);
}

void DropItemManage::Label(const std::string& text) {
    ++labelsShown;
    if (showLabel) showLabel(text);
}

void DropItemManage::ShowWeedOut(int playerID) {
    std::string name;
    try {
        name = ModelData::Instance().GetName(ModelData::GetValidId(playerID));
    } catch (const std::exception& e) {
        // The label still appears, with an empty name.
        Log::Error("Items", std::string("racer name: ") + e.what());
    }
    Label("Passed " + name);
}

void DropItemManage::ShowCircleCount(int count) {
    Label(std::to_string(count));
}

void DropItemManage::ShowGetColorEgg() {
    Label("Egg treasure");
}

void DropItemManage::Recycle(Transform* item) {
    if (!item) return;
    if (SpawnPool* pool = PoolManager::Get("DropItemPool"))
        pool->Despawn(item);
    else
        item->gameObject()->SetActive(false);
}
