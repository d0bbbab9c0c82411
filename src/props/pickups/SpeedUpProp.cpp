/*
 * Boosts the touching car without calling TakeOff, so the pad stays active.
 */
#include "props/pickups/SpeedUpProp.h"

#include "props/PropControl.h"

void SpeedUpProp::GetItem(PropControl* propCon) {
    if (!propCon) return;
    propCon->item = this;
    propCon->StartSpeedAdd(kBoostSeconds);
}
