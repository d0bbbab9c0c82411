#pragma once
// A speed pad: stays on the road and boosts every car that drives over it.
#include "props/pickups/PropsBase.h"

class SpeedUpProp : public PropsBase {
public:
    static constexpr float kBoostSeconds = 1.0f;
    SpeedUpProp() { isCanBeAbsorb = false; }
    void Reset() override {
        PropsBase::Reset();
        isCanBeAbsorb = false;
    }
    void GetItem(PropControl* propCon) override;
};
