/*
 * Both calls pass straight through without keeping state here, and a null prop drops the request.
 */
#include "props/InterimPropTimers.h"

#include "props/PropControl.h"

void InterimPropTimers::StartSpeedUp(PropControl* prop, float seconds) {
    if (prop) prop->StartSpeedUp(seconds);
}

void InterimPropTimers::StartShapeShift(PropControl* prop, float seconds) {
    if (prop) prop->StartShapeShift(seconds);
}
