#pragma once
// A first-run guide marker on the road: when the player's car reaches it, the
// guide is told its step (the guide module installs `onReached`).
#include <functional>

#include "props/pickups/ItemBase.h"

class GuideItem : public ItemBase {
public:
    int curStep = 0;
    static inline std::function<void(int step)> onReached;
    void ResetForSpawn() override {
        ItemBase::ResetForSpawn();
        curStep = 0;
    }
    void GetItem(PropControl* propCon) override;
};
