/*
 * Looks up the car's CarMove afresh each time it is enabled.
 */
#include "race/cars/NormalCarControl.h"

#include "race/cars/CarMove.h"

void NormalCarControl::OnEnable() {
    carMove = GetComponent<CarMove>();
}
