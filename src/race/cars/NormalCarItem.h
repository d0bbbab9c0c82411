#pragma once
// A traffic car: an obstacle on the road that pays coins when blasted.
// (The pick-up item base it shares with the other road items joins it with the
// pick-ups; here it carries what the movement model calls.)
#include "platform/core/Component.h"

class CarMove;

class NormalCarItem : public Component {
public:
    int id = 0;       // prop table row of the coins paid; 0: none
    CarMove* carMove = nullptr;
    int addCoin = 0;  // coins paid when blasted

    void Init();
    // Places the car on the road and starts it.
    void InitNormalCarPos(float moveLen, float xOffset);
    void AddCoinByID();
};
