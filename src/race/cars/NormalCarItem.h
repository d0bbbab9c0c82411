#pragma once
// A traffic car: an obstacle on the road that pays coins when blasted. Its
// road-item base lets the spawner place, reset and recycle it like a pick-up.
#include "props/pickups/ItemBase.h"

class CarMove;

class NormalCarItem : public ItemBase {
public:
    CarMove* carMove = nullptr;
    int addCoin = 0;  // coins paid when blasted

    void Init() override;
    void Prepare() override;
    // A recycled car drives off like a fresh one: no speed, push, flip, spin,
    // stun or finish left, its body kinematic again after a blast.
    void ResetForSpawn() override;
    // Places the car on the road and starts it.
    void InitNormalCarPos(float moveLen, float xOffset);
    void AddCoinByID();
};
