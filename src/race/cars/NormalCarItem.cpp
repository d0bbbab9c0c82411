/*
 * Puts a traffic car on the road, starts it and pays out its coins, the amount coming from the
 * prop table.
 */
#include "race/cars/NormalCarItem.h"

#include "data/PropConfigData.h"
#include "platform/core/GameObject.h"
#include "race/cars/CarMove.h"
#include "race/flow/GameData.h"
#include "race/scenes/RaceHooks.h"

void NormalCarItem::Init() {
    carMove = GetComponent<CarMove>();
    if (id != 0) addCoin = PropConfigData::Instance().GetAddCoin(id);
}

void NormalCarItem::InitNormalCarPos(float moveLen, float xOffset) {
    // Looked up here as well, so placing also works before Init.
    if (!carMove) carMove = GetComponent<CarMove>();
    if (!carMove) return;
    carMove->startPosLen = moveLen;
    carMove->xOffset = xOffset;
    carMove->StartRun();
    gameObject()->SetActive(true);
}

void NormalCarItem::AddCoinByID() {
    // With curMulti 2 and addCoin 50 the total grows by 100, while DropCoin is given 50.
    if (GameData* data = GameData::Instance) data->SetCurCoin(data->curCoin() + data->curMulti * addCoin);
    RaceHooks::DropCoin(addCoin, transform()->position());
}
